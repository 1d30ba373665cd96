// Auto-play: each window kind pressed at its delays once complete, forced steps, the hold while
// another screen is over the story, the locks, and no second press of a continued tip or message.
#include <gtest/gtest.h>

#include "engine/ui/widgets/Image.h"
#include "game/economy/UIShop.h"
#include "game/home/UIUserCurrencyBar.h"
#include "game/story/engine/dialogue/DialogHandler.h"
#include "game/story/reader/popups/UIGameSettingPage.h"
#include "game/story/reader/choices/UIMessenger.h"
#include "game/story/reader/dialogue/UIMsgDialog.h"
#include "game/story/reader/choices/UIPhoneCall.h"
#include "game/scenes/story/StoryPhoneScreens.h"
#include "game/scenes/story/StoryPanels.h"
#include "game/economy/IAPPackPopup.h"
#include "game/story/engine/phone/MessengerHandler.h"
#include "engine/ui/popups/Popups.h"
#include "tests/game/story/engine/PanelsFixture.h"

namespace story_test {
namespace {

using Tavrek::Story::UI::UICharDialogWindow;
using Tavrek::Story::UI::UINarratorDialogWindow;

// Plays short chapters with auto-play on, off or forced, and measures in engine time when the
// story leaves each row. Play writes the rows, boots the panels, starts the story and waits for
// the first row; SecondsOn then times the row the test names. Row numbers are positions in the
// list of rows given to the chapter. The chat and call tests boot their own scene, because they
// also need the phone screens. Delays count from the moment a window is complete, so tests first
// wait for animFinished where they want the delay alone.
class AutoPlay : public PanelsFixture {
protected:
    void Play(const std::vector<Row>& rows) {
        // Cleared before the boot: the measured delays mean something only if nothing but
        // auto-play presses the windows.
        windowsTap = false;
        WriteChapter(rows);
        BootPanels();  // the scene's own windows, not wired
        Start();
        // ASSERT needs a void function, and a failure here leaves Play, not the test that called
        // it.
        ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
    }
    // Seconds until the story leaves row `row` (at most `limit`).
    double SecondsOn(int row, double limit = 10) {
        // Counts from this call, not from the row's first frame. A row that never ends gives about
        // `limit`, so the caller's EXPECT_NEAR fails instead of the test hanging; a row already
        // left gives about 0.
        const double start = engine::Time::timeAsDouble();
        RunUntil([row] { return story().plotIndex() != row; }, limit);
        return engine::Time::timeAsDouble() - start;
    }
};

TEST_F(AutoPlay, EachWindowIsPressedOnceCompleteAndAContinuedTipIsNotPressedAgain) {
    Play({
        Say("narrator", "Before"),                            // 0
        Say("Jun", "A line that takes a while to reveal"),    // 1
        Say("narrator", "Second"),                            // 2
        Cmd("@tips", "0 A tip"),                              // 3
        Cmd("@hold", "4"),                                    // 4: a wait after a tip
        Say("Jun", "Last"),                                   // 5
        Cmd("@hold", "WaitForInput"),
    });
    EXPECT_FALSE(autoPlay().autoPlayEnabled) << "off when the scene starts";
    // Three times the 1 s delay measured below, so row 0 would be gone if the switch were on. It
    // also lets the line finish, which is why the next delay starts at the click.
    RunFor(3);
    EXPECT_EQ(story().plotIndex(), 0) << "nothing moves while it is off";
    EXPECT_TRUE(tips().nextPlotButton->enabled());

    autoPlay().OnClick_AutoPlayDialogButton();
    EXPECT_EQ(autoPlay().btnImg->sprite.get(), autoPlay().enabledImg);
    EXPECT_NEAR(SecondsOn(0), 1.0, 0.05) << "a line already shown: 1 s";
    EXPECT_FALSE(tips().nextPlotButton->enabled()) << "the manual continue controls are off";
    // Restarted on row 1 to time the reveal by itself: 35 characters at 0.07 s make about 2.45 s,
    // hence the bound of 2.0 below.
    const double start = engine::Time::timeAsDouble();
    ASSERT_TRUE(RunUntil([] { return UICharDialogWindow::Instance()->animFinished(); }, 5));
    EXPECT_GT(engine::Time::timeAsDouble() - start, 2.0) << "revealed at 0.07 s a character";
    EXPECT_EQ(story().plotIndex(), 1) << "a line still being revealed is not skipped";
    // The line has only just completed, so this is the delay without the reveal.
    EXPECT_NEAR(SecondsOn(1), 1.0, 0.05) << "a character line: 1 s after it is complete";
    RunUntil([] { return UINarratorDialogWindow::Instance()->animFinished(); }, 2);
    EXPECT_NEAR(SecondsOn(2), 1.0, 0.05) << "a narrator line";
    EXPECT_NEAR(SecondsOn(3), 2.5, 0.1) << "a tip: its 0.5 s fade-in, then 1 s and 1 s more";
    // If the tip were still the current window, the next press would land in the hold of row 4 and
    // cut it short.
    EXPECT_EQ(autoPlay().currentWindow, 0);
    EXPECT_NEAR(SecondsOn(4), 4.0, 0.05) << "the hold after the tip runs its full length";
    EXPECT_EQ(story().plotIndex(), 5);

    autoPlay().OnClick_AutoPlayDialogButton();
    EXPECT_EQ(autoPlay().btnImg->sprite.get(), autoPlay().disabledImg);
    // The switch is given one frame to take effect before the wait and the button are checked.
    RunFrames(1);
    EXPECT_FALSE(autoPlay().isAdvancing()) << "switching off stops the wait";
    EXPECT_TRUE(tips().nextPlotButton->enabled());
    // "Last" would be revealed in about 0.3 s and pressed 1 s later, so three seconds would show a
    // press that survived the switch.
    RunFor(3);
    EXPECT_EQ(story().plotIndex(), 5);
}

TEST_F(AutoPlay, AForcedStepAdvancesOneLineAfterItsWaitEvenWithTheSwitchOff) {
    // The number in brackets at the head of the line is its wait in seconds. Auto-play is never
    // switched on in this test, so any step comes from that wait.
    Play({Say("Jun", "[2.5]Forced"), Say("Jun", "Plain"), Cmd("@hold", "WaitForInput")});
    EXPECT_TRUE(autoPlay().forceAutoPlay) << "the window arms it for a line with a wait";
    // Waits out the reveal first, so that the 2.5 s below is the forced wait alone.
    ASSERT_TRUE(RunUntil([] { return UICharDialogWindow::Instance()->animFinished(); }, 1));
    EXPECT_NEAR(SecondsOn(0), 2.5, 0.05) << "2.5 s once the line is complete";
    EXPECT_FALSE(autoPlay().forceAutoPlay) << "a forced step covers one line";
    // "Plain" needs about 0.35 s to appear; with force still on it would be gone well within these
    // three seconds.
    RunFor(3);
    EXPECT_EQ(story().plotIndex(), 1) << "the next line without a wait waits for the player";
}

TEST_F(AutoPlay, TheSettingsPageOrTheShopOverTheStoryHoldsTheStep) {
    Play({Say("narrator", "Held"), Say("narrator", "Held too"), Say("narrator", "Last"), Cmd("@hold", "WaitForInput")});
    auto& page = engine::CreateGameObject("GameSettingPage").AddComponent<Tavrek::Story::UI::UIGameSettingPage>();
    // Starts hidden, so the settings click below is what puts the page over the story.
    page.gameObject().SetActive(false);
    auto& bar = engine::CreateGameObject("Bar").AddComponent<UIUserCurrencyBar>();
    auto& shop = engine::CreateGameObject("Shop").AddComponent<UIShop>();
    // The container is an object of its own, and IsContainerActive reports on it, so it must be
    // set before the shop is opened.
    shop.container = &engine::CreateGameObject("ShopContainer");
    bar.uiShop = &shop;
    ASSERT_TRUE(RunUntil([] { return UINarratorDialogWindow::Instance()->animFinished(); }, 1));
    // Opened before auto-play is switched on, so the very first step already meets the hold.
    page.OnClick_SettingButton();
    autoPlay().OnClick_AutoPlayDialogButton();
    RunFor(5);
    EXPECT_EQ(story().plotIndex(), 0) << "held while the settings page is open";
    // The step is held, not dropped: it stays in progress, so closing the page is enough for the
    // story to go on without another click.
    EXPECT_TRUE(autoPlay().isAdvancing());
    page.OnClick_OkBtn();
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 1; }, 2)) << "the page closed: it moves on";

    ASSERT_TRUE(RunUntil([] { return UINarratorDialogWindow::Instance()->animFinished(); }, 2));
    // Same hold through the other screen. The shop opens as soon as the line is complete, before
    // its 1 s delay has run out.
    bar.OnClick_ShowShopUI(0);
    EXPECT_TRUE(shop.IsContainerActive());
    RunFor(5);
    EXPECT_EQ(story().plotIndex(), 1) << "held while the shop is open";
    bar.OnClick_PopupCloseBtn();
    EXPECT_FALSE(shop.IsContainerActive());
    EXPECT_TRUE(RunUntil([] { return story().plotIndex() == 2; }, 4)) << "the shop closed: it moves on";
}

TEST_F(AutoPlay, AWindowMadeAfterFramesWithoutOneIsStillFound) {
    Play({Say("narrator", "Held"), Cmd("@hold", "WaitForInput")});
    autoPlay().OnClick_AutoPlayDialogButton();
    engine::Destroy(&UICharDialogWindow::Instance()->gameObject());
    // Frames in which a search for the window finds nothing. If auto-play kept that result, it
    // would never reach the window made below.
    RunFrames(3);
    ASSERT_FALSE(UICharDialogWindow::Exists());
    auto& window = engine::CreateGameObject("Late window").AddComponent<UICharDialogWindow>();
    auto& button = engine::CreateGameObject("Late button").AddComponent<engine::Button>();
    // Wired before the next frame runs, since that single frame is all auto-play gets to find the
    // window and its button.
    window.nextPlotBtn = &button;
    // Shows the button starts enabled, so its being off one frame later is auto-play's doing.
    ASSERT_TRUE(button.enabled());
    RunFrames(1);
    EXPECT_FALSE(button.enabled()) << "auto-play turned the new window's tap off";
}

TEST_F(AutoPlay, OnceChapter1IsFinishedTheSwitchShowsAndAForcedStepLocksItTheGemsAndSettings) {
    Play({Cmd("@hold", "WaitForInput")});
    // Both keys are written while the first scene runs; the switch is checked only after Restart,
    // in a scene that starts with them present.
    engine::Prefs::SetInt("Offline1_MaximumFinishedChapter", 1);
    engine::Prefs::SetInt("FinishChapter1Once", 1);
    RunFrames(1);
    Restart();  // the next story scene
    RunFrames(1);
    EXPECT_TRUE(Shown(&autoPlay().autoPlayBtn->gameObject()));
    // Made after Restart, so that the bar and the buttons belong to the scene whose locks are
    // tested.
    auto& bar = engine::CreateGameObject("Bar").AddComponent<UIUserCurrencyBar>();
    bar.m_gemBtn = &engine::CreateGameObject("Gems").AddComponent<engine::Button>();
    autoPlay().settingBtn = &engine::CreateGameObject("Settings").AddComponent<engine::Button>();
    // Called directly and checked without running a frame: the three locks change inside the call,
    // and the call with false releases them the same way.
    autoPlay().SetForceAutoPlay(true, 1.f);
    EXPECT_FALSE(autoPlay().autoPlayBtn->interactable);
    EXPECT_FALSE(bar.m_gemBtn->interactable);
    EXPECT_FALSE(autoPlay().settingBtn->interactable);
    autoPlay().SetForceAutoPlay(false, 1.f);
    EXPECT_TRUE(autoPlay().autoPlayBtn->interactable);
    EXPECT_TRUE(bar.m_gemBtn->interactable);
    EXPECT_TRUE(autoPlay().settingBtn->interactable);
}

TEST_F(AutoPlay, TheSwitchIsHiddenUntilChapter1HasBeenFinished) {
    // Counterpart of the test above: the same chapter, but neither of the finished-chapter keys is
    // written.
    Play({Cmd("@hold", "WaitForInput")});
    EXPECT_FALSE(Shown(&autoPlay().autoPlayBtn->gameObject()));
}

TEST_F(AutoPlay, AChatMessageIsPressedOnlyOnceItHasFinishedTypingAndNotAgainAfterwards) {
    windowsTap = false;
    const std::string line(160, 'a');  // four seconds of typing
    // Rows: 0 opens the chat, 1 is the message, 2 is the timed hold that a second press would
    // shorten, 3 stops the story.
    WriteChapter({Cmd("@messenger", "texts Jun"), Say("Jun", line), Cmd("@hold", "4"), Cmd("@hold", "WaitForInput")});
    BootStory(1, [](engine::Scene& s) {
        auto& canvas = engine::CreateCanvas(s, "StoryCanvas", 0);
        game::BuildStoryPanels(*s.Find("StoryHandler"), canvas);
        game::BuildStoryPhoneScreens(canvas);
        game::RegisterStoryPopups();
        s.CreateObject("IAPPackPopup").AddComponent<IAPPackPopup>();
    });
    autoPlay().OnClick_AutoPlayDialogButton();
    Start();
    ASSERT_TRUE(RunUntil([this] { return story().plotIndex() == 1; }, 5));
    // Taken as the message row begins, so the total checked below covers typing, writing and the
    // delay.
    const double start = engine::Time::timeAsDouble();
    // Shorter than the four seconds of typing, so the message must still be unfinished here.
    RunFor(3);
    // 3 while the chat is the window to press; the first test sees 0 once its tip has been
    // continued.
    EXPECT_EQ(autoPlay().currentWindow, 3);
    EXPECT_EQ(story().plotIndex(), 1) << "a message still typing is not skipped";
    EXPECT_FALSE(Tavrek::Story::UI::UIMessenger::Instance()->m_proceedButton->enabled());
    ASSERT_TRUE(RunUntil([this] { return story().plotIndex() != 1; }, 15));
    // Built from the dialog's own timing, so the expected total follows a change of typing speed.
    const double typed = Tavrek::Story::UI::UIMsgDialog::TypingSeconds(line) + Tavrek::Story::UI::UIMsgDialog::kWriteSeconds;
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, typed + 1.0, 0.15) << "pressed a second after it is written";
    EXPECT_NEAR(SecondsOn(2), 4.0, 0.05) << "the wait after the message is not cut short";
}

TEST_F(AutoPlay, ALineDuringACallIsLeftToThePlayerWhoseTapStillTakesIt) {
    windowsTap = false;
    // Rows: 0 the call comes in, 1 a line during it, 2 the call ends, 3 a line after it, 4 stops
    // the story.
    WriteChapter({Cmd("@phone call", "from Ronin"), Say("Ronin", "On the line"), Cmd("@phone call", "ends"),
                  Say("Jun", "After the call"), Cmd("@hold", "WaitForInput")});
    BootStory(1, [](engine::Scene& s) {
        auto& canvas = engine::CreateCanvas(s, "StoryCanvas", 0);
        game::BuildStoryPanels(*s.Find("StoryHandler"), canvas);
        game::BuildStoryPhoneScreens(canvas);
    });
    auto& next = engine::CreateGameObject("Next").AddComponent<engine::Button>();
    // A button of the test's own, whose enabled state shows whether auto-play has taken over the
    // window.
    UICharDialogWindow::Instance()->nextPlotBtn = &next;
    autoPlay().OnClick_AutoPlayDialogButton();
    Start();
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<Tavrek::Story::UI::UIPhoneCall>() != nullptr; }, 5));
    // The call has to be answered before the story reaches its line.
    engine::FindObjectOfType<Tavrek::Story::UI::UIPhoneCall>()->OnAnswerButtonClicked();
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 1 && UICharDialogWindow::Instance()->animFinished(); }, 5));
    // Well past the 1 s a complete character line gets outside a call.
    RunFor(3);
    EXPECT_EQ(story().plotIndex(), 1) << "auto-play does not press a line of the call";
    EXPECT_TRUE(next.enabled()) << "so the player's tap stays on";
    UICharDialogWindow::Instance()->OnClick();
    // One tap leads from row 1 to row 3, as the row that ends the call needs no press.
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 3; }, 2));
    RunFrames(1);
    EXPECT_FALSE(next.enabled()) << "after the call auto-play presses the lines again";
    // Nobody taps here, so reaching row 4 proves that auto-play pressed row 3.
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 4; }, 10));
}

}  // namespace
}  // namespace story_test
