// The road from the title's Start to the first usable screen: the start-up jobs in their fixed
// order, the first launch running on into chapter 1 of the built-in book, a later launch
// stopping on the main screen, and Firebase failing without holding the road up.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/headless/ScreenView.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/UIMainScreen.h"
#include "game/scenes/GameScenes.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "platform/cloud/AppDependencies.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace startupflow_test {
namespace {

using engine::Prefs;
using Tavrek::Story::UI::GameAndEndHandler;

// The helpers are static so that the captureless lambdas handed to RunUntil can call them. Each
// looks its singleton or scene up afresh on every call, so a poll follows the scene changes and a
// second BootGame.
class StartUpFlow : public GameSceneFixture {
protected:
    static int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex(); }
    // Reads the controller without a null check, so it may be called only once a boot has created
    // it.
    static bool Loading() { return SceneController::instance->GetLoadingState(); }
    static MainGameFlow& flow() { return *MainGameFlow::instance; }
};

// The checks follow the road in time order: each RunUntil stops at a moment when the next step has
// not happened yet, so moving a wait changes what the checks after it prove.
TEST_F(StartUpFlow, AFirstLaunchOpensTheJobsInOrderAndRunsOnIntoChapterOne) {
    BootGame();
    PressStart();
    auto& f = flow();
    // A job's place in this list is the ID it must have. The literals 1, 2 and 3 hold the places
    // between login (0) and the consent job (4), and StoryHandlerJobID, the eighteenth entry, must
    // be 17.
    const std::vector<int> ids{f.loginJobID,
                               1,
                               2,
                               3,
                               f.adMobConsentJobID,
                               f.eventPackImageDownloadJobID,
                               f.mainScreenLoadSceneJobID,
                               f.mainScreenInitJobID,
                               f.closetAssestsDownloadJobID,
                               f.affectionDisplayerSideStoriesAssestsDownloadJobID,
                               f.stagesManagerAssetsDownloadJobID,
                               f.chatListAssetsDownloadJobID,
                               f.eventSideStoriesAssetsDownloadJobID,
                               f.firstPlayManagerJobID,
                               f.BookDetailsJobID,
                               f.StoryListJobID,
                               f.CurrencyBarJobID,
                               f.StoryHandlerJobID};
    for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], static_cast<int>(i));
    // The story downloads carry on where the list above stops: seven jobs, 18 to 24, which leaves
    // the controller's counter at 25, one past the last.
    EXPECT_EQ(f.StoryDownloadAssetsJobID, (std::vector<int>{18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(SceneController::instance->jobID, 25);

    // The first-launch flags are written while the main screen is still loading.
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::MainScreenIndex; }, 20));
    RunFrames(2);
    // The load job still being open is what shows that the flags below were written during loading
    // and not after it.
    EXPECT_TRUE(SceneController::instance->IsJobExist(f.mainScreenLoadSceneJobID));
    EXPECT_EQ(Prefs::GetInt("ISFIRSTPLAY"), 1);
    EXPECT_EQ(Prefs::GetInt("AdReward"), 4);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("FinishChapter1Once", -1), 0);
    EXPECT_EQ(Prefs::GetInt("EnableMusic"), 1);

    // The chapter-1 book details show, and Play is pressed about half a second later.
    ASSERT_TRUE(RunUntil([] { return engine::Popups::IsVisible("UIPopupStoryStageBookDetails"); }, 20));
    EXPECT_TRUE(Loading());
    // 0.3 seconds is short of the half-second delay, so the missing key shows that the popup is up
    // but Play has not been pressed yet.
    RunFor(0.3);
    EXPECT_FALSE(Prefs::HasKey("Offline1_Watching_Chapter1"));
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::StorySceneIndex && !Loading(); }, 10));
    EXPECT_EQ(Prefs::GetInt("Offline1_Watching_Chapter1"), 1);
    EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), 1);
    // The player starts with 10 energy and the chapter takes 5.
    EXPECT_EQ(PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_energy"), 5);
    auto& story = *SystemController::instance;
    EXPECT_EQ(story.GetBookID(), "Offline1");
    EXPECT_EQ(story.GetChapterID(), 1);
    EXPECT_EQ(story.GetMaxChapterID(), 12);
    EXPECT_EQ(story.GetStoryStageID(), "stage_story_main_001");
    EXPECT_TRUE(logs().Contains(">>>>>>>>>>第一次開故事玩<<<<<<<<<<"));  // chapter 1 started from its first row
    EXPECT_FALSE(logs().Contains("Loading job"));  // no job was closed twice or unknown
}

// Two launches in one test: the first writes the finished flag through the real end popup, and the
// second must find it in the prefs that outlive the reboot.
TEST_F(StartUpFlow, OnceChapterOneWasFinishedTheRoadEndsOnTheMainScreen) {
    BootGame();
    PressStart();
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::StorySceneIndex && !Loading(); }, 30));
    // The chapter ends and its popup's continue returns home: the main screen of the next scene
    // counts chapter 1 as finished.
    SystemController::instance->_doneStory = true;
    // The end is raised directly instead of reading the chapter through, and the popup's own
    // handler is called in place of a tap.
    GameAndEndHandler::instance->ShowEndChapter();
    GameAndEndHandler::instance->uIPopupEndChapter->OnClick_ContinueButton();
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::MainScreenIndex; }, 10));
    EXPECT_EQ(Prefs::GetInt("FinishChapter1Once"), 1);

    // Drops what the first launch logged, so that the StartStory check below speaks for the second
    // launch alone.
    logs().Clear();
    BootGame();
    PressStart();
    // Loading begins straight from Start, with no language choice in between, unlike the first
    // launch.
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(MultiLanguageManager::instance->langSettingCanvas->activeSelf());
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::MainScreenIndex && !Loading(); }, 30));
    // In a first launch Play follows the details by about half a second, so one more second leaves
    // time for a late popup or story start to show itself.
    RunFor(1);
    EXPECT_EQ(ActiveScene(), game::MainScreenIndex);
    EXPECT_FALSE(engine::Popups::IsVisible("UIPopupStoryStageBookDetails"));
    EXPECT_FALSE(logs().Contains("StartStory"));
    // Still the 5 left by the first launch: this one spent nothing.
    EXPECT_EQ(PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_energy"), 5);

    // The home screen shows the backend balances on its top bar, its tabs and the home page.
    const auto view = engine::ScreenView::Describe();
    const int diamonds = PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_diamonds");
    // Every entry is spelled as a std::string because the braced list needs one element type. The
    // diamonds figure is read from the player data, so the expected label follows the balance.
    for (const std::string& text : {"Diamonds " + std::to_string(diamonds), std::string("Energy 5"), std::string("Home ●"),
                                    std::string("Rewards ○"), std::string("Story map")})
        EXPECT_TRUE(engine::ScreenView::Shows(engine::ScreenView::Capture(), text)) << text << "\n" << view;
}

// The energy is lowered before Start, because the first launch presses Play by itself. 10 - 8
// leaves 2, below the 5 that the chapter takes.
TEST_F(StartUpFlow, WithoutTheEnergyForChapterOneTheLoadingScreenStillClosesOnTheMainScreen) {
    BootGame();
    // Login and the data fetch run on the title without Start being pressed; the balance is
    // changed only after they finish, so that the fetch cannot come in over it.
    ASSERT_TRUE(RunUntil([] { return PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; }, 10));
    auto spend = PlayFabUserDataManager::instance->ModifyRewardItem("currency_energy", -8, false, "Debug");
    ASSERT_TRUE(RunUntil([&] { return spend.IsCompleted(); }));
    PressStart();
    // Waiting for the details first proves that the road got as far as the chapter's Play, so the
    // loading screen closes after the refusal and not before it.
    ASSERT_TRUE(RunUntil([] { return engine::Popups::IsVisible("UIPopupStoryStageBookDetails"); }, 20));
    ASSERT_TRUE(RunUntil([] { return !Loading(); }, 10));
    EXPECT_EQ(ActiveScene(), game::MainScreenIndex);
    EXPECT_FALSE(Prefs::HasKey("Offline1_Watching_Chapter1"));
    // The refused chapter took nothing: 2 before, 2 after.
    EXPECT_EQ(PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_energy"), 2);
}

TEST_F(StartUpFlow, FirebaseFailingClosesItsJobsWithoutWaitingForTheEventPackImages) {
    // The boot is spelled out here in place of BootGame so that the failing status is set before
    // the title scene starts.
    Boot({}, -1);
    platform::cloud::AppDependencies::Instance().SetStatus(platform::cloud::DependencyStatus::UnavailableMissing);
    game::RegisterGameScenes();
    engine().Start(game::TitleSceneIndex);
    RunFrames(1);
    PressStart();
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::StorySceneIndex && !Loading(); }, 30));
    // This line shows that the failure was really met; without it, the absence of the waiting
    // message below would prove nothing.
    EXPECT_TRUE(logs().Contains("Could not resolve all Firebase dependencies"));
    EXPECT_FALSE(logs().Contains("Loading screen waiting for Firebase finish downloading Event Pack images"));
}

}  // namespace
}  // namespace startupflow_test
