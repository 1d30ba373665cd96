// The story scene's real reader windows on chapters of their own: the typewriter on the virtual
// clock, taps, markers, choices and the name entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#if defined(__SANITIZE_ADDRESS__)
// Drives the real reader windows through short chapters and compares what is on screen with the
// row the story stands on. Read writes the chapter, boots a story scene, runs a hook for
// preferences or log-in, and starts. From then on Finish completes a line and a tap steps to the
// next row, with time passing only through the RunFor, RunFrames and RunUntil calls. One test
// measures memory, which is why the file first finds out whether the address sanitizer is built
// in, since that decides how live bytes are counted.
#define TAVREK_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature. The test is nested because a preprocessor
// without that feature could not parse the call on the same line as the check for it.
#define TAVREK_TEST_ASAN 1
#endif
#endif
#ifdef TAVREK_TEST_ASAN
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's runtime
#else
#include <malloc.h>
#endif

#include "engine/headless/ScreenView.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/window/Screenshot.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/scenes/story/StoryReaderScene.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/engine/dialogue/DialogHandler.h"
#include "game/story/reader/DebugSkipBtn.h"
#include "game/story/reader/dialogue/UIAnimatedWord.h"
#include "game/story/reader/dialogue/UICharDialogWindow.h"
#include "game/story/reader/choices/UIChoiceWindow.h"
#include "game/story/reader/dialogue/UIEnterName.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"
#include "tests/game/story/engine/StoryFixture.h"

namespace reader_test {
namespace {

// Bytes the process holds allocated now (freed blocks waiting in the sanitizer's quarantine excluded).
size_t LiveBytes() {
#ifdef TAVREK_TEST_ASAN
    // The sanitizer replaces malloc with its own allocator, so glibc's statistics would not see
    // these blocks.
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto info = mallinfo2();
    // glibc serves large requests by mapping pages directly and counts them apart from the arenas.
    // A buffer of a megabyte can fall in either figure, so both are added.
    return info.uordblks + info.hblkhd;
#endif
}

using engine::Prefs;
using Tavrek::Story::AutoPlayDialog;
using story_test::Cmd;
using story_test::Row;
using story_test::Say;
using namespace Tavrek::Story::UI;

// Builds a scene with the managers, the story engine and the reader's windows, and offers helpers
// that read what is visible: text, rectangles and pixels.
class Reader : public story_test::StoryFixture {
protected:
    // The hook runs when scene and ids are in place but no row has played, so it can use the
    // scene's singletons, and what it stores already holds for the first row. The method returns
    // once a row has played.
    void Read(const std::vector<Row>& rows, const std::function<void()>& before = {}) {
        WriteChapter(rows);
        if (withPlayerData)
            for (const char* folder : {"title-data", "backend"})
                std::filesystem::create_directory_symlink(std::string(TAVREK_SOURCE_DIR) + "/content/" + folder,
                                                          content_.Path() + "/" + folder);
        Boot({{"Story", [this](engine::Scene& s) {
                   if (withPlayerData) PlayerScene::BuildPlayerScene(s);
                   auto& managers = s.CreateObject("Managers");
                   managers.AddComponent<SceneController>();
                   managers.AddComponent<MainGameFlow>();
                   managers.AddComponent<SystemController>();
                   managers.AddComponent<StagesManager>();
                   game::BuildStoryEngine(s);
                   game::BuildStoryReader(s);
                   // The timing handler needs a button to show during a hold, so one is made here,
                   // wired up and left hidden.
                   auto& button = s.CreateObject("ButtonNext");
                   s.Find("StoryHandler")->GetComponent<Tavrek::Story::TimingHandler>()->buttonNext =
                       &button.AddComponent<engine::Button>();
                   button.SetActive(false);
               }}});
        RunFrames(1);
        system().AssignBookID("Offline1");
        system().AssignChapterID(1);
        system().AssignMaxChapterID(12);
        if (before) before();
        Start();
        ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
    }
    // The player's backend data on the local backend, logged in before the chapter starts.
    bool withPlayerData = false;
    // Derives from the other fixture just to make its scene builder reachable; no object of this
    // type is created.
    struct PlayerScene : PlayerDataFixture {
        using PlayerDataFixture::BuildPlayerScene;
    };
    static UICharDialogWindow& character() { return *UICharDialogWindow::Instance(); }
    static UINarratorDialogWindow& narrator() { return *UINarratorDialogWindow::Instance(); }
    static UIChoiceWindow& menu() { return *UIChoiceWindow::Instance(); }
    template <class W>
    static std::string Shows(W& window) {
        // The visual text is what a player sees, with tags taken out and right-to-left text in
        // display order, whereas the label's own text still holds the markup.
        return window.m_dialogLabel->visualText();
    }
    static engine::Rect ScreenRect(engine::GameObject& go) {
        // Corners 0 and 2 lie opposite each other, so their difference gives width and height.
        const auto corners = engine::RectTransformOf(go)->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }
    // Pixels of an object's rectangle far from the colour at its corner (its text's ink).
    static int StandingOut(const engine::ScreenPixels& px, engine::GameObject& go) {
        const engine::Rect r = ScreenRect(go);
        // The pixel one step inside the corner is taken as the background, so the rectangle must
        // be larger than its text there.
        const auto back = px.At(static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1);
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const auto p = px.At(x, y);
                // One channel far enough off is sufficient, so coloured ink counts as well as
                // white. With a background of 30, a pixel of 240 counts and a faint edge of 120
                // does not.
                if (std::max({std::abs(p.r - back.r), std::abs(p.g - back.g), std::abs(p.b - back.b)}) > 100) ++count;
            }
        return count;
    }
    static engine::ScreenPixels::Rgba Centre(const engine::ScreenPixels& px, engine::GameObject& go) {
        const engine::Rect r = ScreenRect(go);
        return px.At(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    }
    template <class W>
    static bool Visible(W& window) {
        // Windows are hidden by fading their group, so the alpha decides, and a window in mid-fade
        // still counts as visible.
        return window.m_canvasGroup->alpha() > 0.f;
    }
};

TEST_F(Reader, TheTypewriterFadesVisibleCharactersInTurnTagsHiddenAndATapCompletesThenSteps) {
    Read({Say("narrator", "<b>Hi</b> there, reader"), Say("narrator", "Next"), Cmd("@story", "ends")});
    auto& window = narrator();
    EXPECT_FALSE(window.animFinished());
    // The reveal keeps an entry for each character of the markup: 3 for the opening tag, 2 for
    // "Hi", 4 for the closing tag and 14 for the rest make 23. So 0 to 2 and 5 to 8 are tag
    // characters, and H is number 3.
    ASSERT_EQ(window.m_reveal.size(), 23u);
    EXPECT_TRUE(window.m_reveal.InTag(0));
    EXPECT_FALSE(window.m_reveal.InTag(3));
    EXPECT_TRUE(window.m_reveal.InTag(5)) << "the closing tag";
    EXPECT_FALSE(window.m_reveal.InTag(9)) << "the character after a tag";
    // Sixteen characters are visible, so the last one starts after 15 x 0.011 = 0.165 s, well
    // after this 0.05 s; tag characters take no turn of their own.
    RunFor(0.05);
    EXPECT_GT(window.m_reveal.Alpha(3), 0.f) << "H fades first";
    EXPECT_EQ(window.m_reveal.Alpha(22), 0.f) << "the last waits 0.011 s for each of the 15 before it";
    EXPECT_FALSE(engine::Contains(Shows(window), "<")) << "tags never show";

    window.nextPlotBtn->onClick.Invoke();
    EXPECT_TRUE(window.animFinished());
    EXPECT_EQ(Shows(window), "Hi there, reader");
    EXPECT_EQ(story().plotIndex(), 0) << "the first tap only completes the line";
    window.nextPlotBtn->onClick.Invoke();
    EXPECT_EQ(story().plotIndex(), 1);

    // Untouched, a line is on screen once its last character has faded in.
    RunFor(0.011 * 3 + 0.1 + 0.05);
    EXPECT_TRUE(window.animFinished());
    EXPECT_EQ(window.m_dialogLabel->text.get(), "Next");
}

TEST_F(Reader, AMegabyteLineIsRevealedWithinSixtyFourMegabytesMore) {
    // Each round adds 18 bytes in UTF-8, with two tags and two accented letters of two bytes, so
    // that tags and character borders occur throughout the line.
    std::string line;
    while (line.size() < (1u << 20)) line += "<b>word</b> \u00e9t\u00e9 ";
    size_t before = 0;
    // The first figure is taken in the hook, just before the start, so booting the scene is not
    // counted, while loading the chapter and showing its line are.
    Read({Say("narrator", line), Cmd("@story", "ends")}, [&] { before = LiveBytes(); });
    size_t peak = LiveBytes();
    // The highest of the samples counts, because a buffer built anew in every frame may be gone
    // again by the end.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        peak = std::max(peak, LiveBytes());
    }
    EXPECT_LT(peak - before, size_t{64} << 20);
    auto& window = narrator();
    EXPECT_FALSE(window.animFinished());
    const std::string shown = window.m_dialogLabel->text.get();
    EXPECT_EQ(shown.substr(0, 12), line.substr(0, 12)) << "the start is opaque as written";
    EXPECT_TRUE(engine::Contains(shown, "<alpha=#00>")) << "the rest waits";
    // The bound allows a fixed thousand bytes of added tags. A tag for every waiting character
    // would grow with the line and break it.
    EXPECT_LT(shown.size(), line.size() + 1000);
    window.nextPlotBtn->onClick.Invoke();
    EXPECT_TRUE(window.animFinished());
    // Once complete, the label holds the line exactly as written, without any alpha tags.
    EXPECT_EQ(window.m_dialogLabel->text.get(), line);
}

TEST_F(Reader, WithAutoPlayTheEleventhCharacterStartsSevenTenthsOfASecondAfterTheFirst) {
    Read({Cmd("@hold", "WaitForInput"), Say("narrator", "abcdefghijklmnop"), Cmd("@story", "ends")});
    // Switched on while the hold in row 0 still waits, so the line in row 1 starts out with the
    // slower pace.
    AutoPlayDialog::instance->autoPlayEnabled = true;
    buttonNext().onClick.Invoke();
    // With auto-play each character waits 0.07 s for the one before, so number 10 starts at 0.7 s:
    // nothing yet at 0.69 s, something at 0.73 s. At the usual 0.011 s it would have started at
    // 0.11 s.
    RunFor(0.69);
    EXPECT_EQ(narrator().m_reveal.Alpha(10), 0.f);
    RunFor(0.04);
    EXPECT_GT(narrator().m_reveal.Alpha(10), 0.f);
    // A page over the story freezes the fade.
    AutoPlayDialog::instance->SetCheckCanMoveOn(false);
    const float frozen = narrator().m_reveal.Alpha(10);
    RunFor(0.5);
    // Compared exactly, since a frozen fade must not move at all in half a second.
    EXPECT_EQ(narrator().m_reveal.Alpha(10), frozen);
}

TEST_F(Reader, ACharacterLineLosesItsMarkersShowsTheNameTagAndTheForcedWait) {
    // The first line carries a wait in brackets, a marker and the player's name. The second begins
    // with a dollar sign, which makes it a thought. The third has brackets without a number.
    Read({Say("Jun", "[2.5]*ML*Hello, @Player!"), Say("Player", "$\"I \"wonder\"..."), Say("Jun", "x [s] Plain *ML*"),
          Cmd("@story", "ends")},
         [] { Prefs::SetString("PlayerName", "Mara"); });
    auto& window = character();
    // Completes the typewriter, so that the whole line can be compared without waiting for it.
    window.Finish();
    EXPECT_EQ(Shows(window), "Hello, Mara!");
    EXPECT_EQ(window.m_actorNameLabel->text.get(), "Jun");
    EXPECT_TRUE(AutoPlayDialog::instance->forceAutoPlay);
    EXPECT_FLOAT_EQ(AutoPlayDialog::instance->forceWaitTime, 2.5f);
    EXPECT_TRUE(logs().Contains("Dialog Force Auto-play wait for 2.5 seconds"));

    window.OnClick();
    RunFor(0.6);  // Jun leaves the stage before the player's line
    window.Finish();
    EXPECT_EQ(Shows(window), "I wonder...") << "a thought loses the dollar and every quote";
    // A line spoken by "Player" shows the saved name on the name tag, not the word from the
    // script.
    EXPECT_EQ(window.m_actorNameLabel->text.get(), "Mara");
    EXPECT_TRUE(window.m_think->activeSelf());
    EXPECT_FALSE(AutoPlayDialog::instance->forceAutoPlay) << "a line without brackets ends it";

    // Set before the tap, because the next line is cleaned of its markers according to the dialog
    // type that holds when it is shown.
    Tavrek::Story::DialogHandler::Instance()->dialogType = Tavrek::Story::DialogHandler::DialogType::PHONE_CALL;
    window.OnClick();
    window.Finish();
    EXPECT_EQ(Shows(window), " Plain *ML*") << "text before the group goes; on the phone markers stay";
    // Brackets that hold no number still force auto-play, with a wait of one second.
    EXPECT_FLOAT_EQ(AutoPlayDialog::instance->forceWaitTime, 1.f);
    EXPECT_FALSE(window.m_think->activeSelf());
}

TEST_F(Reader, ABoxShakeRunsWithTheNextLineAndABoxRowInTheMessengerStepsOn) {
    Read({Cmd("@hold", "WaitForInput"), Cmd("@dialog box", "shakes strongly for 2 seconds"), Cmd("@dialog box", "sets box top"),
          Say("Jun", "Careful!"), Cmd("@dialog box", "shakes"), Cmd("@tag", "after"), Cmd("@story", "ends")});
    buttonNext().onClick.Invoke();
    // One click passes the hold and both box rows and lands on the spoken line in row 3: box rows
    // set something up for that line and do not wait.
    EXPECT_EQ(story().plotIndex(), 3);
    auto& window = character();
    EXPECT_EQ(window.position, UICharDialogWindow::Position::TOP);
    EXPECT_TRUE(window.m_shakeAction) << "pending until one frame after the line shows";
    // One frame is not enough to check both sides, so two are run: the pending action must be gone
    // and the tween started from it must be alive.
    RunFrames(2);
    EXPECT_FALSE(window.m_shakeAction);
    EXPECT_TRUE(window.m_shakeTweener.IsActive());
    RunFor(1.0);
    EXPECT_TRUE(window.m_shakeTweener.IsActive()) << "it lasts 2 s";

    Tavrek::Story::DialogHandler::Instance()->dialogType = Tavrek::Story::DialogHandler::DialogType::MESSENGER;
    // In the messenger no box is on screen, so the shake in row 4 has nothing to wait for; the tap
    // runs on through rows 4 and 5 to the last row.
    window.Finish();
    window.OnClick();
    EXPECT_EQ(story().plotIndex(), 6) << "the box row passes in the messenger";
    EXPECT_FALSE(Visible(window));
}

TEST_F(Reader, InARightToLeftLanguageALineShowsAtOnceShapedAndReordered) {
    const std::string logical = "\u0645\u0631\u062D\u0628\u0627 @Player";
    const std::vector<Row> rows = {Say("narrator", logical), Cmd("@story", "ends")};
    // The chapter in the language's own folder.
    engine::FileUtil::CreateDirectory(content_.Path() + "/resources/Offline1/14");
    // The same rows are written twice, here for language 14 and by Read in the usual place, so the
    // text is the same whichever folder is read.
    engine::FileUtil::WriteAllText(content_.Path() + "/resources/Offline1/14/1.json", story_test::ScriptJson(rows));
    Read(rows, [] {
        Prefs::SetString("PlayerName", "Mara");
        // The language manager is created in the hook, before the start, so that the first line is
        // already treated as right to left.
        engine::CreateGameObject("Languages").AddComponent<MultiLanguageManager>().langIndex = 14;
    });
    auto& window = narrator();
    EXPECT_TRUE(window.animFinished()) << "no typewriter";
    // No reveal state is built at all, as there is no fade to follow.
    EXPECT_EQ(window.m_reveal.size(), 0u);
    EXPECT_TRUE(window.m_dialogLabel->isRightToLeftText.get());
    // The label keeps the logical order with the name filled in; the shaping shows only in the
    // visual text.
    EXPECT_EQ(window.m_dialogLabel->text.get(), "\u0645\u0631\u062D\u0628\u0627 Mara");
    EXPECT_NE(Shows(window), window.m_dialogLabel->text.get()) << "joined and put in display order";
    window.OnClick();
    EXPECT_EQ(story().plotIndex(), 1) << "a shown line steps at the first tap";
}

TEST_F(Reader, ChoicesPriceLockAndJumpAndAShortfallOrAMissingLabelChangesNothing) {
    // Options are created under ids that share the letter p, and row 5 shows that group. Label
    // rows stand at 6, 9 and 12 for pa, pb and pc; pd has none on purpose.
    Read({Say("narrator", "Pick"), Cmd("@choice", "creates pa 0 Free"), Cmd("@choice", "creates pb 20 Paid"),
          {"command", "@choice", "creates pc 0 Locked"}, Cmd("@choice", "creates pd 0 Lost"), Cmd("@choice", "shows p"),
          Cmd("@Choice", "pa"), Say("narrator", "A"), Cmd("@story", "ends"), Cmd("@Choice", "pb"), Say("narrator", "B"),
          Cmd("@story", "ends"), Cmd("@Choice", "pc"), Cmd("@story", "ends")},
         [] { Prefs::SetInt("ch1_affection_jun", 40); });
    auto& plots = *story().m_story()->plots;
    // The condition is put on row 3 while row 0 still waits, before the option is created. It asks
    // for 50 and the saved affection is 40, so the option comes up locked.
    plots[3].Expression = "Jun 50";
    narrator().Finish();
    narrator().OnClick();
    ASSERT_EQ(story().plotIndex(), 5);
    ASSERT_EQ(menu().instantiatedChoices.size(), 4u);
    EXPECT_TRUE(menu().isShown());
    auto& paid = *menu().instantiatedChoices[1];
    EXPECT_TRUE(paid.isPremiumChoice);
    EXPECT_EQ(paid.gemCostText->text.get(), "20");
    RunFor(0.3);  // faded in
    const std::string view = engine::ScreenView::Describe();
    EXPECT_NE(view.find("Paid 20 Diamonds"), std::string::npos) << "the option, then its price\n" << view;
    // Reads the drawn pixels too, because a text can be in the scene description and still be
    // hidden or too faint to read.
    const auto pixels = engine::Screenshot::Capture();
    EXPECT_GT(StandingOut(pixels, paid.gemCostText->gameObject()), 100) << "the window draws the price legibly";
    // High blue with low red at the centre of the icon tells the diamond from an empty or white
    // square.
    const auto icon = Centre(pixels, paid.gemBg->transform().Find("Icon")->gameObject());
    EXPECT_TRUE(icon.b > 200 && icon.r < 160) << "and the diamond beside it";
    auto& locked = *menu().instantiatedChoices[2];
    EXPECT_FALSE(locked.buyBtn->interactable);
    EXPECT_TRUE(locked.affectionLock->activeSelf());

    // Given another value first, so that the 0 below must have been written by the click.
    IAPPackPopup::notEnoughType = 2;
    paid.buyBtn->onClick.Invoke();
    RunFrames(2);
    EXPECT_TRUE(IAPPackPopup::instance->isShown);
    EXPECT_EQ(IAPPackPopup::notEnoughType, 0);
    // A click that cannot be paid leaves the menu as it was: no record of the choice, the story
    // still on row 5, and the options as open or locked as before.
    EXPECT_FALSE(Prefs::HasKey("Offline1/Choice_pb"));
    EXPECT_EQ(story().plotIndex(), 5);
    EXPECT_TRUE(paid.buyBtn->interactable) << "input as before the click";
    EXPECT_FALSE(locked.buyBtn->interactable) << "a locked option stays locked";

    // An option without a label row has nowhere to jump to. It logs the error, records no choice,
    // closes the options and takes a plain step from row 5 to 6.
    menu().instantiatedChoices[3]->buyBtn->onClick.Invoke();
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "No label row \"@Choice pd\""));
    EXPECT_FALSE(Prefs::HasKey("Offline1/Choice_pd"));
    EXPECT_EQ(story().plotIndex(), 6) << "the story steps on";
    EXPECT_TRUE(menu().instantiatedChoices.empty());
}

TEST_F(Reader, APaidOptionWhoseDiamondsAreRefusedStaysClosedWithTheErrorPopupThenOpensOnceTaken) {
    using platform::backend::BackendCall;
    withPlayerData = true;
    Read({Say("narrator", "Pick"), Cmd("@choice", "creates ga 0 Free"), Cmd("@choice", "creates gb 20 Gate"),
          Cmd("@choice", "shows g"), Cmd("@Choice", "ga"), Cmd("@story", "ends"), Cmd("@Choice", "gb"),
          Say("narrator", "Open"), Cmd("@story", "ends")},
         [this] {
             // The order matters: connection first, then log-in, then the grant of 25 diamonds,
             // each awaited where it takes time, so the balance is known before the first row
             // plays.
             InternetManager::instance->CheckInternetConnection(false);
             PlayFabLogInManager::instance->Login();
             ASSERT_TRUE(RunUntil([] { return PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; }, 10));
             auto grant = PlayFabUserDataManager::instance->ModifyRewardItem("currency_diamonds", 25, false, "Debug");
             ASSERT_TRUE(RunUntil([&] { return grant.IsCompleted(); }, 5));
         });
    narrator().Finish();
    narrator().OnClick();
    auto& gate = *menu().instantiatedChoices[1];
    // Fails just the next withdrawal, so the first click is refused and the second, with nothing
    // else changed, goes through.
    platform::backend::BackendClient::Instance().FailNext(BackendCall::SubtractUserVirtualCurrency, 1,
                     platform::backend::PlayFabError::Make(platform::backend::PlayFabErrorCode::InternalServerError, "down"));
    gate.buyBtn->onClick.Invoke();
    EXPECT_FALSE(gate.buyBtn->interactable) << "no second click while the diamonds are taken";
    ASSERT_TRUE(RunUntil([] { return PopupError::instance->isPopupShown(); }, 5));
    // The choice is recorded once the diamonds are taken, not at the click, so a refusal leaves
    // nothing to undo and the option can be tried again.
    EXPECT_FALSE(Prefs::HasKey("Offline1/Choice_gb"));
    EXPECT_EQ(story().plotIndex(), 3) << "the menu stays";
    EXPECT_TRUE(gate.buyBtn->interactable);
    EXPECT_FALSE(IAPPackPopup::instance->isShown) << "the balance was enough: not a shortage";

    gate.buyBtn->onClick.Invoke();
    // The jump goes to the label of gb in row 6 and on to the line in row 7. Of the 25 diamonds
    // granted, the price of 20 leaves 5.
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 7; }, 5));
    EXPECT_EQ(PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_diamonds"), 5);
    EXPECT_EQ(Prefs::GetInt("Offline1/Choice_gb"), 1);
}

TEST_F(Reader, ATakenOptionIsMarkedHidesTheWindowsAndTheMenuClosesAfterASecond) {
    Read({Say("Jun", "!CHOICE!Which one?"), Cmd("@choice", "creates qa 0 One"), Cmd("@choice", "creates qb 0 Two"),
          Cmd("@choice", "shows q"), Cmd("@Choice", "qa"), Cmd("@story", "ends"), Cmd("@Choice", "qb"),
          Say("narrator", "Two it is"), Cmd("@story", "ends")});
    character().Finish();
    character().OnClick();
    // The line carries the choice marker, so its window stays up behind the options, but it no
    // longer takes taps that would step the story past them.
    EXPECT_TRUE(Visible(character())) << "a line before a choice stays";
    EXPECT_FALSE(character().m_canvasGroup->interactable);
    menu().AlignChoiceBox(true);
    // Aligning moves the area that holds the options under another parent, so the parent is what
    // shows the change.
    EXPECT_EQ(menu().m_instantiateArea->parent(), menu().alignPos_Narrator.get());
    menu().instantiatedChoices[1]->buyBtn->onClick.Invoke();
    // The choice is stored under book and option id, and the story goes from the label in row 6 to
    // the line after it; the question's window goes away at once.
    EXPECT_EQ(Prefs::GetInt("Offline1/Choice_qb"), 1);
    EXPECT_EQ(story().plotIndex(), 7);
    EXPECT_FALSE(Visible(character()));
    // The menu itself takes about a second to close, longer than the window behind it.
    RunFor(1.1);
    EXPECT_FALSE(menu().isShown());
}

TEST_F(Reader, TheNameEntrySavesATrimmedLatinNameOrTheSuggestionAndRejectsTheRest) {
    // Three letters are enough and two are too few, thirteen are too many, and a space between
    // words is allowed. Digits and letters with accents are refused.
    for (const auto& [name, accepted] : std::vector<std::pair<std::string, bool>>{
             {"Ann", true}, {"Mary Ann", true}, {"Al", false}, {"Abcdefghijklm", false}, {"R2D2", false}, {"Zoë", false}}) {
        EXPECT_EQ(UIEnterName::IsAcceptedName(name), accepted) << name;
    }
    Read({Cmd("@story", "asks"), Say("narrator", "Hello @Player"), Cmd("@story", "ends")});
    auto& entry = *UIEnterName::Instance();
    ASSERT_TRUE(entry.isShown());
    entry.m_inputfield->SetText("R2");
    entry.OnConfirmButtonPressed();
    EXPECT_TRUE(entry.incorrectInputToast->activeSelf());
    EXPECT_TRUE(entry.isShown());
    // The notice about a wrong name goes away by itself after five seconds, while the entry stays
    // open for another try.
    RunFor(5.1);
    EXPECT_FALSE(entry.incorrectInputToast->activeSelf());

    const std::string suggested = entry.defaultPlayerName;
    entry.ButtonRandomizeName();
    EXPECT_NE(entry.defaultPlayerName, suggested);
    // Spaces alone are trimmed to nothing, and an empty entry takes the current suggestion, here
    // the new one from the randomize button, instead of being refused.
    entry.m_inputfield->SetText("   ");
    entry.OnConfirmButtonPressed();
    EXPECT_EQ(Prefs::GetString("PlayerName"), entry.defaultPlayerName);
    EXPECT_FALSE(entry.isShown());
    narrator().Finish();
    // The next line already uses the name just saved, so it must be stored before the story steps
    // on.
    EXPECT_EQ(Shows(narrator()), "Hello " + entry.defaultPlayerName);
}

TEST_F(Reader, TheDebugButtonsSetTheRowIndexWithoutSteppingAndSkipToTheLastRow) {
    Read({Say("narrator", "One"), Say("narrator", "Two"), Say("narrator", "Three"), Say("narrator", "Four"),
          Cmd("@story", "ends")});
    auto& go = engine::CreateGameObject("DebugButtons");
    auto& buttons = go.AddComponent<DebugSkipBtn>();
    buttons.m_skipBtn = &go.CreateChild("Skip").AddComponent<engine::Button>();
    buttons.m_JumpBtn = &go.CreateChild("Jump").AddComponent<engine::Button>();
    buttons.inputNum = &go.CreateChild("Row").AddComponent<engine::InputField>();
    // The buttons get one frame to come alive before the first click.
    RunFrames(1);
    // Input that is not a whole number leaves the index alone. The refused texts come first, while
    // the index is still 0, so a wrong jump would show.
    for (const auto& [typed, index] : std::vector<std::pair<std::string, int>>{{"two", 0}, {"2.5", 0}, {"2", 2}}) {
        buttons.inputNum->SetText(typed);
        buttons.m_JumpBtn->onClick.Invoke();
        EXPECT_EQ(story().plotIndex(), index) << typed;
    }
    EXPECT_EQ(Played(), std::vector<int>{0}) << "nothing played by the jump";
    narrator().Finish();
    // The window still shows row 0 after the jump, and the tap steps from the new index 2 to row
    // 3, passing over rows 1 and 2.
    narrator().OnClick();
    EXPECT_EQ(story().plotIndex(), 3);
    buttons.m_skipBtn->onClick.Invoke();
    narrator().Finish();
    narrator().OnClick();
    EXPECT_EQ(story().plotIndex(), 4) << "the next step lands on the last row";
}

// Values exactly between two integers go to the even one: 0.5 gives 00, where rounding half up
// would give 01, and 1.5 gives 02. A leading zero keeps the result at two digits.
TEST(UIAnimatedWordTest, AlphaIsTwoUpperCaseHexDigitsRoundedHalfToEven) {
    EXPECT_EQ(UIAnimatedWord::ChangeTextAlpha(127.f), "#7F");
    EXPECT_EQ(UIAnimatedWord::ChangeTextAlpha(0.5f), "#00");
    EXPECT_EQ(UIAnimatedWord::ChangeTextAlpha(1.5f), "#02");
    EXPECT_EQ(UIAnimatedWord::ChangeTextAlpha(255.f), "#FF");
}

}  // namespace
}  // namespace reader_test
