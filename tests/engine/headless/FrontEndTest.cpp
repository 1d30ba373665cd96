/*
 * Drives the text front end as a player or a script would: the screen is described as text, and
 * commands tap, type, drag and wait on a small UI scene. Commands reach the engine through
 * CommandReader, which advances frames with a callback supplied by the test and prints to a string
 * stream. ScreenView gives the numbers that tap commands accept, so its listing and the commands
 * have to agree. The tests also cover refused input, scripts that stop early and a stop request in
 * the middle of a wait.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <sstream>

#include "engine/core/StopSignal.h"
#include "engine/headless/CommandReader.h"
#include "engine/headless/ScreenView.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

// Scene with a title, an enabled Start button that counts its taps, a disabled Settings button,
// and a popup on a higher canvas that starts hidden. The popup fills the screen, so activating it
// covers all the others.
class FrontEnd : public UiTest {
protected:
    int taps = 0;
    engine::GameObject* popup = nullptr;
    std::ostringstream out;

    // The object is named after the label plus "Button", while the label itself is the text of a
    // child. A tap by label therefore matches what is shown, not the object's name.
    engine::GameObject& LabelledButton(engine::GameObject& parent, const std::string& label, engine::Rect r) {
        auto& go = Box(parent, label + "Button", r);
        go.AddComponent<engine::Button>();
        auto& text = Box(go, "Label", {0, 0, r.width, r.height}, false).AddComponent<engine::Text>();
        text.text = label;
        return go;
    }

    void SetUp() override {
        UiTest::SetUp();
        Box(*canvas, "Title", {0, 1700, 1080, 100}, false).AddComponent<engine::Text>().text = "<b>Tavrek</b>";
        LabelledButton(*canvas, "Start", {340, 800, 400, 120})
            .GetComponent<engine::Button>()->onClick.Add([this] { ++taps; });
        LabelledButton(*canvas, "Settings", {340, 600, 400, 120}).GetComponent<engine::Button>()->interactable = false;
        auto& over = engine::CreateCanvas(engine().activeScene(), "PopupCanvas", 10);
        popup = &Box(over, "Popup", {0, 0, 1080, 1920});
        Box(*popup, "Message", {0, 1000, 1080, 100}, false).AddComponent<engine::Text>().text = "No internet connection";
        LabelledButton(*popup, "Retry", {340, 300, 400, 120});
        popup->SetActive(false);
        RunFrames(1);
    }

    // The callback steps the real engine, and fixedDeltaTime tells the reader how much time one
    // step is worth. All readers of a test print to the same stream.
    engine::CommandReader Reader() {
        return engine::CommandReader([this] { engine().Step(); return true; }, config.fixedDeltaTime, out);
    }
};

TEST_F(FrontEnd, ScreenTextListsTextsAndNumberedControlsTopToBottomPopupsLast) {
    // Vertical positions grow upwards, so Start at 800 comes before Settings at 600. Markup is
    // stripped from the title, and the inactive popup is absent.
    EXPECT_EQ(engine::ScreenView::Describe(),
              "=== Test (1080x1920) ===\n"
              "-- Canvas --\n"
              "  Tavrek\n"
              "  [1] Start\n"
              "  [2] Settings  (disabled)\n");
    popup->SetActive(true);
    std::string screen = engine::ScreenView::Describe();
    // Numbering runs on across canvases, and covered or disabled controls keep their numbers.
    EXPECT_NE(screen.find("-- PopupCanvas --\n  No internet connection\n  [3] Retry\n"), std::string::npos) << screen;
    EXPECT_NE(screen.find("[1] Start  (covered)"), std::string::npos) << screen;
}

TEST_F(FrontEnd, CommandsTapByLabelOrNumberAndAPopupTakesTheTap) {
    auto reader = Reader();
    EXPECT_TRUE(reader.Execute("tap Start").ok);
    EXPECT_TRUE(reader.Execute("tap 1").ok);
    EXPECT_EQ(taps, 2);
    popup->SetActive(true);
    // Labels match without regard to case. The command still succeeds: ok means the tap was made,
    // not that the button received it.
    EXPECT_TRUE(reader.Execute("tap \"start\"").ok);
    EXPECT_EQ(taps, 2);  // the popup covers it
    auto missing = reader.Execute("tap Nowhere");
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(reader.Execute("frobnicate").ok);
}

TEST_F(FrontEnd, NumbersThatAreNotFiniteAreRefused) {
    auto reader = Reader();
    for (const char* line : {"wait nan", "wait inf", "waitfor Nowhere nan", "tapat nan 100", "drag 0 0 0 inf"})
        EXPECT_FALSE(reader.Execute(line).ok) << line;
}

TEST_F(FrontEnd, AScriptStopsAtTheFirstFailedExpectationWithTheScreenPrinted) {
    auto reader = Reader();
    std::istringstream script(
        "# a comment\n"
        "expect Tavrek\n"
        "wait 0.5\n"
        "waitfor \"No internet\" 0.2\n"
        "expect never-reached\n");
    EXPECT_EQ(reader.RunScript(script), 1);
    EXPECT_NE(out.str().find("FAILED at line 4"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("[1] Start"), std::string::npos);
    // quit ends the script with success, before an expectation that would fail.
    std::istringstream ok("expect Tavrek\nexpectnot Retry\nquit\nexpect unreachable\n");
    EXPECT_EQ(Reader().RunScript(ok), 0);
}

TEST_F(FrontEnd, TypingWithNoFieldBeingEditedSaysSo) {
    auto& field = Box(*canvas, "NameField", {100, 1200, 880, 100}).AddComponent<engine::InputField>();
    field.textComponent = &Box(field.gameObject(), "Text", {0, 0, 880, 100}, false).AddComponent<engine::Text>();
    RunFrames(1);
    auto reader = Reader();
    auto refused = reader.Execute("type Mara");
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.message, "type: no field is being edited (tap one first)");
    // This target is an object path, as the field has no label of its own. The tap puts the field
    // into editing, which type requires.
    EXPECT_TRUE(reader.Execute("tap Canvas/NameField").ok);
    EXPECT_TRUE(reader.Execute("type Mara").ok);
    EXPECT_EQ(field.text(), "Mara");
}

TEST_F(FrontEnd, AbsurdWaitsAndDragsAreRefusedWithTheirBound) {
    auto reader = Reader();
    // Without the bounds a mistyped number could keep the reader stepping frames practically for
    // ever. Each message has to state the limit that was broken.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 3601", "at most 3600"},
        {"wait 1e300", "at most 3600"},
        {"waitfor Nowhere 1e9", "at most 3600"},
        {"wait -1", "0 or more"},
        {"drag 0 0 1 1 2147483647", "from 1 to 600"},
        {"drag 0 0 1 1 601", "from 1 to 600"},
        {"drag 0 0 1 1 0", "from 1 to 600"},
    };
    for (auto [line, says] : cases) {
        auto r = reader.Execute(line);
        EXPECT_FALSE(r.ok) << line;
        EXPECT_NE(r.message.find(says), std::string::npos) << line << ": " << r.message;
    }
    // The upper bound itself is allowed.
    EXPECT_TRUE(reader.Execute("drag 0 0 1 1 600").ok);
}

TEST_F(FrontEnd, AStopRequestEndsAWaitAndEveryLaterCommandQuits) {
    for (const char* line : {"wait 3000", "waitfor Nowhere 3000"}) {
        SCOPED_TRACE(line);
        int frames = 0;
        engine::CommandReader reader(
            [&] {
                // The request arrives during frame 30, far from the end of a 3000 second wait. The
                // count staying at 30 shows that the reader checks after each step.
                if (++frames == 30) engine::StopSignal::Raise(SIGINT);
                engine().Step();
                return true;
            },
            config.fixedDeltaTime, out);
        auto r = reader.Execute(line);
        // Being stopped is not an error: the command reports success and asks to quit.
        EXPECT_TRUE(r.ok) << r.message;
        EXPECT_TRUE(r.quit);
        EXPECT_EQ(frames, 30);
        // The signal stays raised until cleared, so a later command quits without acting.
        EXPECT_TRUE(reader.Execute("tap Start").quit);
        EXPECT_EQ(taps, 0);
        // The stop flag is global, so leaving it raised would end the next pass and later tests at
        // once.
        engine::StopSignal::Clear();
    }
}

TEST_F(FrontEnd, TheFirstScreenSaysHowToBeginAndHelpWhatTargetsKeysAndTimeAre) {
    // The tap after quit is there to show that it is not carried out.
    std::istringstream input("help\nquit\ntap Start\n");
    EXPECT_EQ(Reader().RunInteractive(input), 0);
    const std::string text = out.str();
    for (const char* says : {"Type a command and press Enter", "\"tap 1\"", "[1] Start", "its number ([3])",
                             "its label", "object path", "Escape", "UpArrow", "a letter A-Z",
                             "Time moves only when a command lets it"})
        EXPECT_NE(text.find(says), std::string::npos) << says << " in\n" << text;
    EXPECT_EQ(taps, 0);  // nothing after quit runs
}

}  // namespace
