// Loading jobs, the loading screen's progress and stuck detector, tips, and scene loads.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/home/PopupDeviceTimeInvalid.h"
#include "game/home/PopupError.h"
#include "tests/game/foundation/startup/LoadingTestScene.h"
#include "tests/support/EngineFixture.h"

namespace scenecontroller_test {
namespace {

using engine::LogLevel;

// The loading screen with the popups its stuck detector reads.
void BuildLoading(engine::Scene& scene) {
    // The rotation test walks through the three tips of the first list and wraps back to "tip A".
    AddLoadingScreenAndErrorPopups(scene).tipTextContent = {{{"tip A", "tip B", "tip C"}}, {{"astuce"}}};

    auto& timeObject = scene.CreateObject("PopupDeviceTimeInvalid");
    auto& deviceTime = timeObject.AddComponent<PopupDeviceTimeInvalid>();
    auto& timeContainer = timeObject.CreateChild("Container");
    timeContainer.SetActive(false);
    deviceTime.container = &timeContainer;
}

// Boots the title scene with two more scenes in the build list, so that the tests can load by
// name, by index and by "next".
class Loading : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The order sets the build indices: Title 0, Next 1, Main.v2 2. The dot in the last name
        // checks that it isn't cut off like a file extension.
        Boot({{"Title", BuildLoading}, {"Next", [](engine::Scene& s) { s.CreateObject("NextRoot"); }},
              {"Main.v2", [](engine::Scene&) {}}});
        RunFrames(1);
    }
    SceneController& sc() { return *SceneController::instance; }
    bool screenShown() { return sc().loadingScreen->activeSelf(); }
    bool errorShown() { return PopupError::instance->isPopupShown(); }
};

TEST_F(Loading, OverallProgressCountsEveryJobOfTheShowing) {
    const int a = sc().StartNewLoadingJob();
    EXPECT_TRUE(screenShown());  // up before the call returns
    const int b = sc().StartNewLoadingJob();
    const int c = sc().StartNewLoadingJob();
    // The ids count up from 0 within a showing, which lets other tests write job 0 as a literal.
    EXPECT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{0, 1, 2}));

    sc().UpdateJobProgress(a, 1.f);
    sc().UpdateJobProgress(b, 0.5f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(sc().currentTotalProgress, 0.5f);  // (3 - 2 + 0.5 + 0) / 3
    EXPECT_FLOAT_EQ(sc().ReadJobProgress(b), 0.5f);
    EXPECT_FLOAT_EQ(sc().ReadJobProgress(a), 1.f);
    // An id that was never given out reads as 1, just like a closed job, so code waiting for a job
    // to reach 1 doesn't wait forever on one that is gone.
    EXPECT_FLOAT_EQ(sc().ReadJobProgress(99), 1.f);
    EXPECT_FALSE(sc().IsJobExist(a));
    EXPECT_TRUE(sc().IsJobExist(c));

    sc().UpdateJobProgress(b, 1.f);
    // A value above 1 closes the job as 1 does. It was the last open job, so the screen hides on
    // the next frame.
    sc().UpdateJobProgress(c, 2.f);
    RunFrames(1);
    EXPECT_FALSE(screenShown());
    EXPECT_FALSE(sc().GetLoadingState());
    EXPECT_EQ(sc().StartNewLoadingJob(), 0);  // ids start again with the next showing
}

TEST_F(Loading, ClosedJobIsOnlyWarnedAbout) {
    const int id = sc().StartNewLoadingJob();
    // The second job keeps the showing going, so job 0 is a closed job within it when the late
    // update arrives.
    sc().StartNewLoadingJob();
    sc().UpdateJobProgress(id, 1.f);
    sc().UpdateJobProgress(id, 0.3f);
    EXPECT_EQ(logs().Count("Loading job 0 not exist!"), 1);
    EXPECT_FALSE(sc().IsJobExist(id));
}

TEST_F(Loading, ProgressOutsideTheRangeIsLoggedAndNotShown) {
    const int id = sc().StartNewLoadingJob();
    sc().UpdateJobProgress(id, 0.4f);
    RunFrames(1);
    // The only job now stands at -3, so the total falls outside 0 to 1. The screen keeps the last
    // good value, 0.4.
    sc().UpdateJobProgress(id, -3.f);
    RunFrames(1);
    EXPECT_TRUE(logs().Contains("SceneController UpdateLoadingProgress, mismatch value"));
    EXPECT_FLOAT_EQ(sc().currentTotalProgress, 0.4f);
    // The stuck timer asks whether progress changed, not whether the value made sense, so the bad
    // value resets it.
    EXPECT_LT(sc().progressStuckTimer, 0.1f);  // a change all the same
}

TEST_F(Loading, UnchangedProgressNeitherRefreshesNorResetsTheStuckTimer) {
    const int id = sc().StartNewLoadingJob();
    sc().UpdateJobProgress(id, 0.5f);
    RunFor(10);
    // Repeating the same value must not count as progress, or a job that reports 0.5 over and over
    // would never be found stuck.
    sc().UpdateJobProgress(id, 0.5f);
    EXPECT_FALSE(sc().needUpdateLoadingScreen);
    RunFrames(1);
    // The timer has run for about 10 s; 9 leaves room for frame steps.
    EXPECT_GT(sc().progressStuckTimer, 9.f);
    sc().UpdateJobProgress(id, 0.6f);
    RunFrames(1);
    EXPECT_LT(sc().progressStuckTimer, 0.1f);
}

TEST_F(Loading, StalledProgressRaisesTheGeneralErrorAfterNinetySeconds) {
    sc().StartNewLoadingJob();
    RunFor(89);
    EXPECT_FALSE(errorShown());
    // 89 + 1.1 = 90.1 s, just over the limit.
    RunFor(1.1);
    EXPECT_TRUE(errorShown());
    // Closed while the progress still stands: open again on the next frame.
    PopupError::instance->EnableGeneralErrorPopup(false);
    // Closing the popup doesn't reset the timer. It stays above the limit, so the detector raises
    // the error again until the progress moves.
    RunFrames(1);
    EXPECT_TRUE(errorShown());
}

// Popups that already tell the player what blocks progress hold the general error back until
// they hide.
TEST_F(Loading, StuckDetectorWaitsForTheBlockingPopups) {
    struct Case {
        const char* name;
        std::function<void(bool)> show;
    };
    const std::vector<Case> cases{
        {"no internet", [this](bool show) {
             // Showing means going offline and testing, which opens the popup. Hiding means going
             // back online and testing again, which closes it.
             SetReachable(!show);
             InternetManager::instance->CheckInternetConnection(false);
         }},
        {"device time", [](bool show) { PopupDeviceTimeInvalid::instance->EnableContainer(show); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = sc().StartNewLoadingJob();
        c.show(true);
        // 95 s is past the limit of 90. The timer keeps running while a popup holds the error
        // back, so the error appears on the first frame after that popup hides.
        RunFor(95);
        EXPECT_FALSE(errorShown());
        c.show(false);
        RunFrames(1);
        EXPECT_TRUE(errorShown());
        // The job is finished and a frame run before the error is dismissed. With the job still
        // stalled, the next frame would open the error again and spoil the following case.
        sc().UpdateJobProgress(id, 1.f);
        RunFrames(1);
        PopupError::instance->EnableGeneralErrorPopup(false);
    }
}

TEST_F(Loading, TipsRotateEveryFourSecondsAndCarryOverToTheNextShowing) {
    const int id = sc().StartNewLoadingJob();
    // The index points to the tip that comes next, so it is already 1 while tip A shows.
    EXPECT_EQ(sc().tipsIndex, 1);  // the first tip shows with the screen
    RunFor(4.05);
    EXPECT_EQ(sc().tipsIndex, 2);
    sc().UpdateJobProgress(id, 1.f);
    RunFrames(1);
    // Reopened within the wait: one rotation, picking up after tip B.
    sc().StartNewLoadingJob();
    // Tip C was shown on reopening. Index 3 is one past the end of the three tips and wraps at the
    // next rotation.
    EXPECT_EQ(sc().tipsIndex, 3);
    RunFor(4.05);
    EXPECT_EQ(sc().tipsIndex, 1);  // wrapped to tip A
    // Only 2 of the 4 seconds have passed, so no rotation is due.
    RunFor(2);
    EXPECT_EQ(sc().tipsIndex, 1);
}

TEST_F(Loading, DebugDescriptionListsJobsAndDownloads) {
    const int a = sc().StartNewLoadingJob();
    const int b = sc().StartNewLoadingJob();
    sc().SetTotalDownloadSize(a, 20.f);
    sc().SetTotalDownloadSize(b, 4.f);
    EXPECT_TRUE(logs().Contains("Download Job 0 download size: 20MB"));
    sc().UpdateJobProgress(a, 0.25f);
    sc().UpdateJobProgress(b, 1.f);
    RunFrames(1);
    // The total is (0.25 + 1) / 2 = 0.625. The downloaded part comes from the job's progress: 0.25
    // of 20 MB is 5 MB, and the finished job has all of its 4 MB.
    EXPECT_EQ(sc().GetAllJobsProgressDetails(),
              "Loading jobs (0.625):\n0: [Download]0.25%\nDownload Size:\n0: 5MB / 20MB\n1: [Done]4MB / 4MB");
    // A finished job's size stays readable as long as another job keeps the screen up, so the list
    // can still show it as done.
    EXPECT_FLOAT_EQ(sc().ReadTotalDownloadSize(b), 4.f);
    sc().UpdateJobProgress(a, 1.f);
    RunFrames(1);
    EXPECT_EQ(sc().ReadTotalDownloadSize(b), 0.f);  // dropped with the showing
    EXPECT_EQ(sc().GetAllJobsProgressDetails(), "");
}

TEST_F(Loading, SceneLoadKeepsTheScreenUpForAtLeastThreeSeconds) {
    int raised = 0;
    sc().onSceneLoad.Add([&] { ++raised; });
    // With -1 the controller opens a job of its own, here job 0.
    sc().LoadScene("Next", -1);
    // The event is raised before LoadScene returns, so listeners run while the old scene is still
    // there.
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(sc().IsJobExist(0));
    EXPECT_TRUE(screenShown());

    const double start = engine::Time::timeAsDouble();
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Next"; }, 5));
    // At least 1 s passes before the scene changes, and the job closes about 2 s after that, which
    // gives the 3 s in all.
    EXPECT_GE(engine::Time::timeAsDouble() - start, 1.0);
    EXPECT_TRUE(logs().Contains("Start load scene Next"));
    const double loaded = engine::Time::timeAsDouble();
    ASSERT_TRUE(RunUntil([&] { return !sc().IsJobExist(0); }, 5));
    EXPECT_NEAR(engine::Time::timeAsDouble() - loaded, 2.0, 0.1);
    RunFrames(1);
    EXPECT_FALSE(screenShown());
}

TEST_F(Loading, SceneLoadUnderAGivenJobClosesThatJob) {
    sc().StartNewLoadingJob();
    const int job = sc().StartNewLoadingJob();
    sc().LoadScene(1, job);
    // jobID is the next id to hand out. It is still 2 after jobs 0 and 1, so the load took the
    // given job and opened none.
    EXPECT_EQ(sc().jobID, 2);  // no job of its own
    ASSERT_TRUE(RunUntil([&] { return !sc().IsJobExist(job); }, 5));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Next");
    // Only the given job was closed. The other one is untouched and keeps the screen up.
    EXPECT_TRUE(sc().IsJobExist(0));
}

TEST_F(Loading, NextSceneAndNamesFromTheBuildList) {
    EXPECT_EQ(SceneController::NameFromIndex(1), "Next");
    EXPECT_EQ(SceneController::NameFromIndex(2), "Main.v2");
    // The active scene is Title at index 0, so the next one is index 1.
    sc().LoadNextScene(-1);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Next"; }, 5));
}

TEST_F(Loading, ASecondControllerDestroysItself) {
    auto& copy = engine::CreateGameObject("copy");
    copy.AddComponent<SceneController>();
    // The copy needs a frame to find the existing controller and be destroyed, so the count is
    // taken after it. Two controllers would each keep jobs of their own, and the static instance
    // could stand for only one of them.
    RunFrames(1);
    EXPECT_TRUE(logs().Contains("SceneLoader already exists, destory object"));
    EXPECT_EQ(engine::FindObjectsOfType<SceneController>().size(), 1u);
}

}  // namespace
}  // namespace scenecontroller_test
