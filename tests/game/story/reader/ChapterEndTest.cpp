// The chapter-end road: the popup's texts, and continue choosing star, rate-us, interstitial or
// home; the star and bonus popups; the in-story settings page; both restarts.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/home/UIMainScreen.h"
#include "game/home/UIPopupRateUs.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "game/story/reader/popups/UIGameSettingPage.h"
#include "game/story/reader/popups/UIPopupRestartBook.h"
#include "game/story/reader/popups/UIPopupRewardStar.h"
#include "tests/game/catalogue/BookFixture.h"

namespace chapterend_test {
namespace {

using engine::Prefs;
using platform::backend::BackendCall;
using Tavrek::Story::UI::GameAndEndHandler;
using Tavrek::Story::UI::UIGameSettingPage;
using Tavrek::Story::UI::UIPopupEndChapter;
using Tavrek::Story::UI::UIPopupRestartBook;
using Tavrek::Story::UI::UIPopupRewardStar;

// Walks the road from the end of a chapter to the home screen, and checks the pages beside it:
// star and bonus popups, in-story settings and both restarts. Each test sets the preferences that
// steer a decision, enters the story scene directly, calls the popup's handlers as a click would,
// and then compares the active scene, the popups, the log and the stored keys. Preferences and
// static flags outlive a scene, so tests that go round several cases write or delete every key
// they depend on before each round. References into a scene are fetched again after each
// EnterStory, because it loads a new one.
class ChapterEndRoad : public BookFixture {
protected:
    // The story scene of a chapter, entered directly.
    void EnterStory(const std::string& book, int chapter, const std::string& stage) {
        system().AssignBookID(book);
        system().AssignChapterID(chapter);
        system().AssignStoryStageID(stage);
        engine::SceneManager::LoadScene("Story");
        RunFrames(2);
        // The method returns nothing because gtest's ASSERT macros can only be used in functions
        // without a result.
        ASSERT_NE(GameAndEndHandler::instance, nullptr);
    }
    static UIPopupEndChapter& endPopup() { return *GameAndEndHandler::instance->uIPopupEndChapter; }
    static std::string Shown(engine::Text* text) { return text->text; }
    // Runs the clock for up to ten seconds until the home scene is the active one; false means
    // that it never came.
    bool WentHome() {
        return RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Home"; }, 10);
    }
};

TEST_F(ChapterEndRoad, ThePopupSaysChapterOrBookCompleted) {
    struct Case {
        const char* stage;
        bool storyEnded;
        const char* title;
        const char* button;
    };
    // The stage chooses the text, together with the story-end key. Stage 003 is an ordinary
    // chapter end. Stage 025 with the key set is the first of two endings and offers the second.
    // Stage 012 with the key set ends the book. Stage 031 does so without the key, because it is
    // in the list of ending stages, and so does an empty stage.
    const Case cases[] = {
        {"stage_story_main_003", false, "Chapter Completed", "Next Chapter"},
        {"stage_story_main_025", true, "Choice A Ending Completed", "Choice B"},
        {"stage_story_main_012", true, "Book Completed", "Home"},
        {"stage_story_main_031", false, "Book Completed", "Home"},
        {"", false, "Book Completed", "Home"},
    };
    EnterStory("Offline1", 3, "stage_story_main_003");
    // The list is replaced by hand so that stage 031 counts as an ending whatever the catalogue
    // holds.
    StagesManager::instance->endingStagesID = {"stage_story_main_030", "stage_story_main_031"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // The key is deleted where a case does not want it, since the value written for an earlier
        // case would otherwise still count.
        if (c.storyEnded) Prefs::SetInt("HalvgardStoryEnd", 1);
        else Prefs::DeleteKey("HalvgardStoryEnd");
        system().AssignStoryStageID(c.stage);
        // The scene is entered once for all cases; the popup has to read stage and key afresh each
        // time it is shown.
        GameAndEndHandler::instance->ShowEndChapter();
        EXPECT_TRUE(endPopup().gameObject().activeSelf());
        EXPECT_EQ(Shown(endPopup().titleText.get()), c.title);
        EXPECT_EQ(Shown(endPopup().btnText.get()), c.button);
    }
    EXPECT_TRUE(logs().Contains("ShowEndChapter"));
}

TEST_F(ChapterEndRoad, ContinueChoosesStarRateUsInterstitialOrHome) {
    // HomeAfterAdTry and Home both end on the home screen. They differ in whether an interstitial
    // was asked for on the way, which the log shows.
    enum Outcome { Home, HomeAfterAdTry, RateUs, Star };
    struct Case {
        const char* book;
        int chapter, maxFinished;
        bool rateUsShown, rated, starTaken;
        Outcome outcome;
    };
    // Read the rows in pairs that differ in little. Chapter 2 with a maximum of 1 brings the
    // rate-us prompt, and the same with the prompt already shown goes straight home. Offline1
    // tries an ad with a maximum of 2 or more, not with 0 or 1, even when chapter 1 is read again.
    // Chapter 6 gives the star, or an ad try once it is taken. The book7 rows prompt or try an ad
    // although the stored maximum of Offline1 is 0.
    const Case cases[] = {
        {"Offline1", 1, 0, false, false, false, Home},
        {"Offline1", 2, 1, false, false, false, RateUs},
        {"Offline1", 2, 1, true, false, false, Home},
        {"Offline1", 3, 2, true, false, false, HomeAfterAdTry},
        {"Offline1", 1, 3, false, false, false, HomeAfterAdTry},
        {"Offline1", 6, 5, true, false, false, Star},
        {"Offline1", 6, 6, true, false, true, HomeAfterAdTry},
        {"book7", 2, 0, false, false, false, RateUs},
        {"book7", 1, 0, false, true, false, HomeAfterAdTry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " chapter " + std::to_string(c.chapter));
        Prefs::SetInt("Offline1_MaximumFinishedChapter", c.maxFinished);
        // Both flags are set to 1 or removed in each round, so nothing written by an earlier row,
        // such as the prompt's own key, leaks into this one.
        for (auto [key, on] : {std::pair{"FirstShowRateUs", c.rateUsShown}, {"RateUsDiamondClaimed", c.rated}})
            on ? Prefs::SetInt(key, 1) : Prefs::DeleteKey(key);
        const std::string star = "StarRewardGot_Chapter" + std::to_string(c.chapter);
        c.starTaken ? Prefs::SetInt(star, 1) : Prefs::DeleteKey(star);
        // The stage number is padded with two fixed zeros, which is right for chapters of one
        // digit: chapter 6 gives stage_story_main_006.
        EnterStory(c.book, c.chapter, "stage_story_main_00" + std::to_string(c.chapter));
        // Cleared after the scene has loaded, so that an ad line found below comes from this
        // round's continue and not from an earlier row.
        logs().Clear();
        GameAndEndHandler::instance->ShowEndChapter();
        endPopup().OnClick_ContinueButton();
        RunFrames(2);
        EXPECT_FALSE(endPopup().gameObject().activeSelf());
        // No ad is loaded in the tests, so an attempt leaves just this log line and the road goes
        // on home.
        EXPECT_EQ(logs().Contains("Interstitial ad placement 1 not loaded"), c.outcome == HomeAfterAdTry);
        EXPECT_EQ(endPopup().rewardStarPopup->activeSelf(), c.outcome == Star);
        EXPECT_EQ(engine::Popups::IsVisible("UIPopupRateUs"), c.outcome == RateUs);
        if (c.outcome == RateUs) {
            // The prompt marks itself as shown when it opens, not when it is answered.
            EXPECT_EQ(Prefs::GetInt("FirstShowRateUs"), 1);
            // The road waits behind the prompt; closing it is what lets the scene change that is
            // checked next happen.
            engine::Popups::Find("UIPopupRateUs")->GetComponent<UIPopupRateUs>()->OnClick_Close();
        }
        if (c.outcome != Star) {
            EXPECT_TRUE(WentHome());
        }
        // Showing the star popup must not yet write the key. The condition looks only at rows that
        // show the star and did not start with the key set.
        EXPECT_FALSE(Prefs::HasKey(star) && !c.starTaken && c.outcome == Star) << "written only once granted";
        RunFor(1);
    }
}

// The flag outlives the story scene: the next main screen writes "FinishChapter1Once" = 1 from it.
TEST_F(ChapterEndRoad, ContinueMarksTheFirstWayHomeOnlyWhileNoChapterWasFinished) {
    // Here -1 stands for no key at all. Of the three, only a stored 0 marks the way home; a
    // missing key and a stored 1 leave the flag down.
    const std::pair<int, bool> cases[] = {{-1, false}, {0, true}, {1, false}};
    for (auto [finishedOnce, marked] : cases) {
        SCOPED_TRACE(finishedOnce);
        finishedOnce < 0 ? Prefs::DeleteKey("FinishChapter1Once") : Prefs::SetInt("FinishChapter1Once", finishedOnce);
        // The flag is static and survives the change of scene, so each round lowers it itself.
        UIMainScreen::firstTimeToHome = false;
        EnterStory("Offline1", 1, "stage_story_main_001");
        GameAndEndHandler::instance->ShowEndChapter();
        endPopup().OnClick_ContinueButton();
        EXPECT_TRUE(WentHome());
        EXPECT_EQ(UIMainScreen::firstTimeToHome, marked);
    }
    // Lowered once more, because the round with 1 is not the only one that could leave it raised
    // for a later test in the same process.
    UIMainScreen::firstTimeToHome = false;
}

TEST_F(ChapterEndRoad, TheStarKeyIsWrittenOnlyOnceTheShardIsGranted) {
    // With the prompt recorded as shown, rate-us cannot take the place of the star popup.
    Prefs::SetInt("FirstShowRateUs", 1);
    Prefs::SetInt("Offline1_MaximumFinishedChapter", 6);
    // The refused round has to come first: a granted star writes its key, and with the key there
    // chapter 6 shows no star popup any more.
    for (bool fail : {true, false}) {
        SCOPED_TRACE(fail ? "refused" : "granted");
        EnterStory("Offline1", 6, "stage_story_main_006");
        // Fails exactly the next call that adds currency, so the grant reaches the backend and
        // comes back refused.
        if (fail) backend().FailNext(BackendCall::AddUserVirtualCurrency, 1, {500, "Error", {}, "backend down"});
        // The amount is read before the click, so the comparison below holds whatever balance the
        // player starts with.
        const int shards = PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_shards");
        GameAndEndHandler::instance->ShowEndChapter();
        endPopup().OnClick_ContinueButton();
        ASSERT_TRUE(endPopup().rewardStarPopup->activeSelf());
        endPopup().rewardStarPopup->GetComponent<UIPopupRewardStar>()->OnClickGetStar();
        ASSERT_TRUE(WentHome()) << "the road goes home either way";
        RunFor(1);
        // Key and shard go together: after a refusal neither is there, so the star can still be
        // earned on a later reading.
        EXPECT_EQ(Prefs::HasKey("StarRewardGot_Chapter6"), !fail);
        EXPECT_EQ(PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_shards"), shards + (fail ? 0 : 1));
    }
}

TEST_F(ChapterEndRoad, TheBonusGrantsEightDiamondsThenRateUsOrHome) {
    EnterStory("Offline1", 4, "stage_story_main_004");
    auto& bonus = *GameAndEndHandler::instance->uIPopupRewardBonus;
    GameAndEndHandler::instance->ShowEndChapterRewardBonus();
    EXPECT_TRUE(bonus.gameObject().activeSelf());
    // No rewarded ad is loaded, so this click must neither grant anything nor close the popup.
    bonus.OnClick_RewardAdsGem();
    EXPECT_TRUE(bonus.gameObject().activeSelf()) << "no ad: the popup stays";
    const int diamonds = PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_diamonds");
    // Calls directly what a finished ad would call, since no ad can run here. The count was taken
    // just before, so the eight diamonds can only come from this call.
    auto callback = bonus.AdCallBack();
    // The prompt has not been shown in this test yet, so it follows the bonus. Opening it records
    // that, and the second half of the test relies on the record.
    ASSERT_TRUE(RunUntil([] { return engine::Popups::IsVisible("UIPopupRateUs"); }, 5));
    EXPECT_EQ(PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_diamonds"), diamonds + 8);
    EXPECT_FALSE(bonus.gameObject().activeSelf());

    // With the prompt shown once, no thanks goes straight home without an interstitial.
    EnterStory("Offline1", 4, "stage_story_main_004");
    // Starts the log anew, so that an ad attempt during the first half cannot be mistaken for one
    // made by the refusal.
    logs().Clear();
    GameAndEndHandler::instance->uIPopupRewardBonus->OnClick_NoThanks();
    EXPECT_TRUE(WentHome());
    EXPECT_FALSE(logs().Contains("Interstitial ad placement"));
}

TEST_F(ChapterEndRoad, TheSettingsPageSwitchesSoundAndGoesHomeOnceAChapterIsFinished) {
    EnterStory("Offline1", 2, "stage_story_main_002");
    auto& page = *engine::SceneManager::GetActiveScene().Find("StoryPopupCanvas/GameSettingPage")->GetComponent<UIGameSettingPage>();
    page.OnClick_SettingButton();
    // The page gets a frame to settle before its home button is read.
    RunFrames(1);
    EXPECT_FALSE(page.backToHomeBtn->interactable) << "no chapter finished yet";
    page.ButtonToggleMusic(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("EnableMusic", -1), 0);
    // The two buttons take turns: with the music off, the one that turns it on is visible and the
    // other is hidden.
    EXPECT_TRUE(page.enableMusicBtn->gameObject().activeSelf());
    EXPECT_FALSE(page.disableMusicBtn->gameObject().activeSelf());
    page.ButtonToggleSFX(true);
    EXPECT_EQ(Prefs::GetInt("EnableSound", -1), 1);
    page.OnClick_OkBtn();
    EXPECT_FALSE(page.gameObject().activeSelf());

    // One finished chapter is enough to open the way home. The scene is loaded again, and the page
    // looked up in it, so that the page meets the new value from the start.
    Prefs::SetInt("Offline1_MaximumFinishedChapter", 1);
    EnterStory("Offline1", 2, "stage_story_main_002");
    auto& again = *engine::SceneManager::GetActiveScene().Find("StoryPopupCanvas/GameSettingPage")->GetComponent<UIGameSettingPage>();
    again.OnClick_SettingButton();
    RunFrames(1);
    EXPECT_TRUE(again.backToHomeBtn->interactable);
    // Raised beforehand so that the check after the way home sees the button lower it, not a flag
    // that was down all along.
    system().ShowBackHomeStagePageStoryMap = true;
    again.OnClick_BackToHome();
    EXPECT_TRUE(WentHome());
    EXPECT_FALSE(system().ShowBackHomeStagePageStoryMap);
}

TEST_F(ChapterEndRoad, RestartingAChapterOrTheBookClearsItsRowsAndClosesOrRefillsThePage) {
    // A reader in the middle of chapter 3, at row 9, with row 4 left over in chapter 2 and the end
    // of the story already reached.
    Prefs::SetInt("Offline1_ChapterIndex", 3);
    Prefs::SetInt("Offline1_Plot_Chapter_3", 9);
    Prefs::SetInt("Offline1_Plot_Chapter_2", 4);
    Prefs::SetInt("HalvgardStoryEnd", 1);
    auto& page = OpenBook("Offline1", 12);
    ASSERT_TRUE(page.isContinueStory);
    // With true the popup opens directly on the confirmation for the chapter. With false, further
    // down, the whole book is picked by a button of its own first.
    page.OnClick_RestartBtn(true);
    auto& restart = *engine::Popups::Find("UIPopupRestartBook")->GetComponent<UIPopupRestartBook>();
    EXPECT_TRUE(restart.isRestartChapter);
    EXPECT_EQ(Shown(restart.confirmTitle.get()), "Restart Chapter");
    EXPECT_TRUE(restart.resetConfirmObj->activeSelf());
    restart.OnClick_ConfirmYesBtn();
    // Restarting a chapter resets its row, its watching mark and the story-end key, and the open
    // page changes from continuing to starting.
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_3"), 0);
    EXPECT_FALSE(Prefs::HasKey("Offline1_Watching_Chapter3"));
    EXPECT_FALSE(Prefs::HasKey("HalvgardStoryEnd"));
    EXPECT_FALSE(page.isContinueStory) << "the catalogue page is filled again";
    EXPECT_EQ(Shown(page.playText.get()), "Start Chapter");

    page.OnClick_RestartBtn(false);
    auto& whole = *engine::Popups::Find("UIPopupRestartBook")->GetComponent<UIPopupRestartBook>();
    whole.OnClick_RestartBookBtn();
    EXPECT_EQ(Shown(whole.confirmTitle.get()), "Restart Whole Book");
    whole.OnClick_ConfirmYesBtn();
    // Restarting the book also takes the chapter index back from 3 to 1 and clears the row of
    // chapter 2, which was not the current chapter.
    EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), 1);
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_2"), 0);
    EXPECT_EQ(page.m_chapterIndex, 1);

    // On a story-stage page the restart closes that page.
    auto& stage = NewPage<UIStoryStageBookDetail>("UIPopupStoryStageBookDetails");
    stage.Init("Offline1", "stage_story_main_002", 5, false, {});
    stage.GetComponent<engine::UIPopup>()->Show();
    stage.OnClick_RestartBtn(true);
    engine::Popups::Find("UIPopupRestartBook")->GetComponent<UIPopupRestartBook>()->OnClick_ConfirmYesBtn();
    // The page hides over some time, so the clock runs for a second before its visibility is read.
    RunFor(1);
    EXPECT_FALSE(stage.GetComponent<engine::UIPopup>()->IsVisible());
}

}  // namespace
}  // namespace chapterend_test
