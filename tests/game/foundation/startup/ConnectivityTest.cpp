// The reachability test, the no-internet popup and its retry, and the restart it leads to.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/home/PopupError.h"
#include "tests/support/EngineFixture.h"

namespace connectivity_test {
namespace {

// Puts both popups in one "Title" scene, because the tests move between them: a retry on the
// no-internet popup can end in a relaunch, and PopupError decides between its own popup and the
// no-internet one by testing the network.
class Connectivity : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title", [](engine::Scene& scene) {
                   auto& internetObject = scene.CreateObject("InternetManager");
                   auto& internet = internetObject.AddComponent<InternetManager>();
                   internet.noInternetPopupWindow = &internetObject.CreateChild("Window");
                   auto& errorObject = scene.CreateObject("PopupError");
                   auto& error = errorObject.AddComponent<PopupError>();
                   error.generalErrorPopupContainer = &errorObject.CreateChild("Container");
                   error.generalErrorPopupContainer->SetActive(false);
               }}});
        RunFrames(1);
    }
    // Dereferences the static instance without a check, so it can be used only after SetUp has
    // booted the scene.
    InternetManager& net() { return *InternetManager::instance; }
    bool windowShown() { return net().noInternetPopupWindow->activeSelf(); }
    int relaunches() { return engine::Application::relaunchCount(); }
    // Presses retry and lets its test run.
    void Retry() {
        // ButtonRetry doesn't test the network at once. The first test sees the window still
        // hidden after 0.4 s and back after 0.55 s, so 0.55 s of frames is enough for the delayed
        // test to run.
        net().ButtonRetry();
        RunFor(0.55);
    }
};

TEST_F(Connectivity, OfflineStartRelaunchesOnTheFirstRetryBackOnline) {
    SetReachable(false);
    EXPECT_FALSE(net().CheckInternetConnection(true));
    EXPECT_TRUE(logs().Contains("No internet connection!!"));
    EXPECT_TRUE(net().isPopupShown());
    EXPECT_TRUE(windowShown());
    EXPECT_TRUE(net().needRestartGame);
    // The count is compared with this baseline, so the test doesn't rely on it starting at zero.
    const int before = relaunches();

    // Still offline: the window hides while the test waits, then the popup is back.
    net().ButtonRetry();
    EXPECT_FALSE(windowShown());
    RunFor(0.4);
    EXPECT_FALSE(windowShown());
    RunFor(0.15);
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(relaunches(), before);

    SetReachable(true);
    Retry();
    EXPECT_FALSE(net().isPopupShown());
    EXPECT_TRUE(engine::Application::relaunchRequested());
    EXPECT_EQ(relaunches(), before + 1);
    // The restart request uses up the flag, so a later retry doesn't relaunch because of this
    // episode.
    EXPECT_FALSE(net().needRestartGame);
}

TEST_F(Connectivity, RetryWithoutRestartModeOnlyHidesThePopup) {
    SetReachable(false);
    // With false no restart becomes pending, so the same retry that relaunched above only takes
    // the popup down here.
    net().CheckInternetConnection(false);
    SetReachable(true);
    Retry();
    EXPECT_FALSE(net().isPopupShown());
    EXPECT_TRUE(net().ReadInternetStatus());
    EXPECT_FALSE(engine::Application::relaunchRequested());
}

TEST_F(Connectivity, PendingRestartOutlivesAnOnlineTestFromElsewhere) {
    SetReachable(false);
    net().CheckInternetConnection(true);
    SetReachable(true);
    // Going back online closes the popup, but only the retry path turns the flag into a restart.
    // Clearing it here would lose the restart that the first caller asked for.
    EXPECT_TRUE(net().CheckInternetConnection(false));
    EXPECT_FALSE(net().isPopupShown());
    EXPECT_TRUE(net().needRestartGame);

    // A later offline episode, tested without restart mode, still ends in the restart.
    SetReachable(false);
    // Passing false adds no restart and doesn't cancel the one already pending.
    net().CheckInternetConnection(false);
    SetReachable(true);
    Retry();
    EXPECT_TRUE(engine::Application::relaunchRequested());
}

TEST_F(Connectivity, ErrorAfterAFailedDownloadDependsOnTheNetwork) {
    auto& error = *PopupError::instance;
    SetReachable(false);
    // Offline, the request goes to the no-internet popup in restart mode, and the general error
    // stays hidden so that the two don't stack.
    error.ShowNoInternetConnectionOrGeneralErrorPopup();
    EXPECT_TRUE(logs().Contains("PopupError check internet then show any error popup"));
    EXPECT_TRUE(net().isPopupShown());
    EXPECT_TRUE(net().needRestartGame);
    EXPECT_FALSE(error.isPopupShown());

    // The same call now takes the other branch, which shows that the network state alone picks the
    // popup.
    SetReachable(true);
    error.ShowNoInternetConnectionOrGeneralErrorPopup();
    EXPECT_TRUE(logs().Contains("PopupError has internet, show general error popup"));
    EXPECT_TRUE(error.isPopupShown());
    EXPECT_TRUE(error.generalErrorPopupContainer->activeSelf());
    error.EnableGeneralErrorPopup(false);
    EXPECT_FALSE(error.isPopupShown());
    EXPECT_FALSE(error.generalErrorPopupContainer->activeSelf());
}

TEST_F(Connectivity, RestartDoesNothingInTheEditor) {
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsEditor);
    PopupError::instance->RestartGame();
    EXPECT_FALSE(engine::Application::relaunchRequested());
    // The second half repeats the call on another platform, so the missing relaunch above can only
    // come from the editor check.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    PopupError::instance->RestartGame();
    EXPECT_TRUE(engine::Application::relaunchRequested());
}

}  // namespace
}  // namespace connectivity_test
