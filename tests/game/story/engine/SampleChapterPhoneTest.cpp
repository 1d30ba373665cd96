// The sample chapter's phone scenes, read tap by tap from its icon rows: an incoming call
// answered, a call dialled and answered, a chat read bubble by bubble, and the comic and
// headphone boxes, up to the next character row.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Prefs.h"
#include "engine/io/FileUtil.h"
#include "game/story/reader/choices/UIMessenger.h"
#include "game/story/reader/dialogue/UIMsgDialog.h"
#include "tests/game/story/engine/PhoneSceneFixture.h"
#include "tests/support/PngBytes.h"

namespace story_test {
namespace {

using Tavrek::Story::UI::UIMessenger;

// Plays the chapter file unshortened, so the row numbers in the test are those of the chapter
// itself and move if rows are added or removed before them.
class SampleChapterPhone : public PhoneSceneFixture {
protected:
    void SetUp() override {
        PhoneSceneFixture::SetUp();
        const std::string folder = content_.Path() + "/resources/Offline1/0";
        engine::FileUtil::CreateDirectory(folder);
        // value() throws if the chapter cannot be read, so the set-up fails here instead of
        // booting an empty story.
        engine::FileUtil::WriteAllText(folder + "/1.json",
                                       engine::FileUtil::ReadAllText(TAVREK_SOURCE_DIR "/content/resources/Offline1/0/1.json").value());
        // The callers' pictures.
        const std::string media = content_.Path() + "/addressables";
        engine::FileUtil::CreateDirectory(media + "/icons");
        std::string entries;
        for (const char* icon : {"icon_ronin", "icon_player", "icon_aizen", "icon_jun"}) {
            engine::FileUtil::WriteAllText(media + "/icons/" + icon + ".png", testing_support::PngBytes(2, 2, 10));
            // The comma goes before every entry but the first, which keeps the joined list valid
            // JSON.
            entries += std::string(entries.empty() ? "" : ",") + R"({"key": ")" + icon +
                       R"(", "kind": "sprite", "bundle": "icons", "file": "icons/)" + icon + R"(.png"})";
        }
        engine::FileUtil::WriteAllText(media + "/catalogue.json", R"({"bundles": {"icons": {"hash": "00000000", "size": 0, "local": true}},
  "entries": [)" + entries + "]}");
        BootStory();
        // Set between BootStory and Start, so the story begins close to the phone scenes instead
        // of at row 0.
        engine::Prefs::SetInt("Offline1_Plot_Chapter_1", 68);
    }
    // Taps the control until the story reaches the row.
    void TapUntil(const std::string& path, int row) {
        // A control can exist before it can be tapped, for example while it is hidden or covered,
        // so its reach is checked first.
        ASSERT_TRUE(RunUntil([&] { return engine::InputSimulator::WouldReach(Find(path)); }, 5)) << path;
        ASSERT_TRUE(RunUntil(
            [&] {
                // Looked at before tapping, so no tap is sent once the row is reached. The >= also
                // ends the wait if the story has already run past the row.
                if (story().plotIndex() >= row) return true;
                // A new tap starts only when the simulator has finished the last one. As many taps
                // follow as the row needs, which is how a chat of several bubbles is read through
                // with one call.
                if (engine::InputSimulator::idle()) engine::InputSimulator::Tap(Find(path));
                return false;
            },
            10))
            << path << " to row " << row;
    }
};

// Goes through rows 70 to 86 in order, each part relying on the one before. The text checks follow
// the step they belong to, because the next screen replaces what was visible.
TEST_F(SampleChapterPhone, TheCallsTheChatAndTheBoxesPlayTapByTap) {
    Start();
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 70; }, 5));
    RunFrames(2);
    EXPECT_TRUE(Shows("Ronin")) << engine::ScreenView::Describe();
    EXPECT_TRUE(Shows("incoming call..."));
    EXPECT_TRUE(Shows("icon_ronin")) << "each caller with their own picture";
    TapUntil("StoryCanvas/PhoneCall/AnswerButton", 71);
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 75; }, 5));
    EXPECT_TRUE(Shows("is online")) << engine::ScreenView::Describe();
    EXPECT_TRUE(Shows("icon_aizen"));
    // The second call reuses the same screen, so the first caller's picture must be gone as well
    // as the new one present.
    EXPECT_FALSE(Shows("icon_ronin"));
    RunFor(2.1);
    TapUntil("StoryCanvas/PhoneCall/AnswerButton", 76);
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 80; }, 5));
    // These are the lines spoken in the two calls, and at row 80 nothing else has been shown.
    EXPECT_EQ(shown, (std::vector<std::string>{"Ronin: You found the letter. Do not show it to anyone.",
                                               "Player: Who are you?",
                                               "Aizen: At this hour? Meet me at the gate tomorrow."}));
    TapUntil("UIPopupMessenger/Proceed", 81);
    // Arriving at the row is not enough: the current bubble must report itself finished before its
    // words are looked for.
    ASSERT_TRUE(RunUntil([] { return UIMessenger::Instance()->m_currentMsg()->isFinished(); }, 3));
    EXPECT_TRUE(Shows("Are you still awake?")) << engine::ScreenView::Describe();
    EXPECT_TRUE(Shows("Someone called me about the letter."));
    EXPECT_TRUE(Shows("icon_jun")) << engine::ScreenView::Describe();
    TapUntil("UIPopupMessenger/Proceed", 83);
    EXPECT_TRUE(Shows("Over here, by the fountain!")) << engine::ScreenView::Describe();
    TapUntil("StoryCanvas/ComicTextBox/NextPlotButton", 84);
    EXPECT_TRUE(Shows("The square is empty again."));
    TapUntil("StoryCanvas/ComicTextBox/NextPlotButton", 85);
    EXPECT_TRUE(Shows("Can anyone hear me?")) << engine::ScreenView::Describe();
    TapUntil("StoryCanvas/HeadphoneTextBox/NextPlotButton", 86);
    // Row 86 ("@Ronin enters") starts at once and makes moves of its own.
    const std::vector<std::string> moves(stage().moves.begin(), stage().moves.begin() + std::min<size_t>(5, stage().moves.size()));
    // The two blanks after Player come from an empty expression between the name and the move.
    EXPECT_EQ(moves, (std::vector<std::string>{"hide", "hide", "show Jun smile enters", "hide", "show Player  enters"}))
        << "each chat bubble first takes the character on stage off it";
}

}  // namespace
}  // namespace story_test
