/*
 * Drives the title as a set of routines that meet only through flags, job ids and the static
 * instances of other managers. Start checks the network and launches the login flow, which signs
 * in without waiting for the button. A press then launches a second routine, which opens the
 * loading jobs in one go and closes its own in turn as login, downloads and Firebase finish. It
 * finds the login through a flag on the login manager, so the press may come before or after the
 * sign-in completes. Jobs it does not close wait for whoever uses the stored ids.
 */
#include "game/foundation/startup/MainGameFlow.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/tween/UiTweens.h"
#include "game/catalogue/BookCoverManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/MiscAssetsBundleManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/startup/SceneController.h"
#include "game/services/AdMobManager.h"
#include "game/services/FacebookAnalyticsManager.h"
#include "game/services/FirebaseManager.h"
#include "game/story/engine/dispatch/StoryHandler.h"

using engine::Debug;
using Tavrek::Story::StoryHandler;

MainGameFlow* MainGameFlow::instance = nullptr;

void MainGameFlow::Awake() {
    // A copy leaves here, before the reset below: pressedStart_ is static, so clearing it from a
    // copy would set the kept instance blinking again.
    if (!ClaimPersistentInstance(instance, *this, "Main game flow already exists, destory object")) return;
    pressedStart_ = false;  // a relaunch is a new run
    engine::Application::SetMultiTouchEnabled(false);
    if (startBtn) startBtn->onClick.Add([this] { ButtonPressToStart(); }, this);
    StartRoutine(IEStartTextBlink());
}

void MainGameFlow::OnDestroy() {
    // The handler added in IELoginFlow captures this, so it must go before the object does. A copy
    // being destroyed removes only what it owns, and the release below leaves the kept instance in
    // place.
    if (PlayFabUserDataManager::instance) PlayFabUserDataManager::instance->onAccountInfoUpdated.RemoveOwner(this);
    ReleasePersistentInstance(instance, *this);
}

engine::Routine MainGameFlow::IEStartTextBlink() {
    if (!startText) co_return;
    startText->color.a = 0.f;
    // The flag is read once per cycle, so after a press the caption can go on fading for up to two
    // fades, 3 seconds.
    while (!pressedStart_) {
        // Tested again after every wait: this component outlives the title scene, and the caption
        // may not.
        if (startText) engine::TweenFade(*startText, 1.f, kCaptionFadeSeconds);
        co_await engine::WaitForSeconds(kCaptionFadeSeconds);
        if (startText) engine::TweenFade(*startText, 0.2f, kCaptionFadeSeconds);
        co_await engine::WaitForSeconds(kCaptionFadeSeconds);
    }
}

void MainGameFlow::Start() {
    if (AudioManager::instance) AudioManager::instance->PlayHomePageBGM();
    // Comes before the login flow, which polls the stored connection flag and does not test the
    // network itself.
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(true);
    StartRoutine(IELoginFlow());
    if (SceneController::instance) SceneController::instance->PlayCompanyGameLogo();
    // 0 stands for a first start not yet recorded. The value is kept in the field, so the logo
    // event here and the click event in ButtonPressToStart go by the same reading.
    recordedFirstPlayyAnalytics = engine::Prefs::GetInt("recordedFirstPlayyAnalytics", 0);
    if (recordedFirstPlayyAnalytics == 0) FacebookAnalyticsManager::GameLogoLogin();
    if (MiscAssetsBundleManager::instance) MiscAssetsBundleManager::instance->StartDownload();
    if (BookCoverManager::instance) BookCoverManager::instance->StartDownload();
}

// ---- login ----

engine::Routine MainGameFlow::IELoginFlow() {
    // Goes round every half second until the stored flag turns true, so a device that starts
    // offline logs in once a later check succeeds.
    while (!InternetManager::instance || !InternetManager::instance->internetConnected())
        co_await engine::WaitForSeconds(kLoginPollSeconds);
    co_await engine::WaitUntil([] { return PlayFabLogInManager::instance && PlayFabUserDataManager::instance; });
    // Subscribed before Login is called, so an account update raised during the login still
    // reaches the user id text.
    PlayFabUserDataManager::instance->onAccountInfoUpdated.Add([this] { UpdateStartPageUserIDText(); }, this);
    PlayFabLogInManager::instance->Login();
}

void MainGameFlow::UpdateStartPageUserIDText() {
    if (startPageUserIDText && PlayFabUserDataManager::instance)
        startPageUserIDText->text = "User ID: " + PlayFabUserDataManager::instance->playFabID;
}

// ---- start ----

void MainGameFlow::ButtonPressToStart() {
    AudioManager::PlayClick();
    // Offline, the press ends here with the button still enabled and no flag set, so the player
    // can press again. The check itself shows the popup and arms the restart.
    if (InternetManager::instance && !InternetManager::instance->CheckInternetConnection(true)) return;
    // Keeps a second press from opening a second set of jobs, even if the handler is called while
    // the button is disabled.
    if (pressToStartStarted_) return;
    if (startBtn) startBtn->interactable = false;
    pressedStart_ = true;
    pressToStartStarted_ = true;
    pressToStartRoutine_ = StartRoutine(IEPressToStart());
    if (recordedFirstPlayyAnalytics == 0) {
        FacebookAnalyticsManager::GameStartClick();
        // Written only on the first recorded start. Without the user data manager nothing is
        // stored, and the next launch reads 0 again.
        if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetInt("recordedFirstPlayyAnalytics", 1);
    }
}

engine::Routine MainGameFlow::IEFollowHolder(int job, std::function<bool()> done, std::function<float()> progress) {
    // done() is asked before progress() on every pass. The callers rely on this: their done() is
    // true when the manager is missing, so progress() never follows a null instance.
    while (!done()) {
        if (SceneController::instance) SceneController::instance->UpdateJobProgress(job, progress());
        co_await engine::NextFrame{};
    }
    CloseJob(job);
}

// A progress of 1 makes the scene controller remove the job. Closing an id that is not open, such
// as the initial -1, only logs a warning there.
void MainGameFlow::CloseJob(int id) {
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(id, 1.f);
}

engine::Routine MainGameFlow::IEPressToStart() {
    // On a first run the routine stops here until a language is stored; no job is open yet, so the
    // loading screen does not cover the panel.
    if (!engine::Prefs::HasKey("SelectedLanguage")) {
        if (MultiLanguageManager::instance) MultiLanguageManager::instance->EnableLanguageSelectionPanel(true);
        co_await engine::WaitUntil([] { return engine::Prefs::HasKey("SelectedLanguage"); });
    }
    auto* controller = SceneController::instance;
    if (!controller) {
        Debug::LogError("Start-up needs the scene controller in the title scene");
        co_return;
    }
    // All jobs are opened before the first is closed. The loading screen ends and restarts its ids
    // at 0 once no job is open, and its total is a share of the jobs opened so far, so opening
    // them one by one would make the bar fall back.
    loginJobID = controller->StartNewLoadingJob();
    // The ids kept in locals are closed by this routine alone; those in fields can be closed by
    // other components.
    const int miscDataJobID = controller->StartNewLoadingJob();
    const int coverJobID = controller->StartNewLoadingJob();
    const int firebaseJobID = controller->StartNewLoadingJob();
    adMobConsentJobID = controller->StartNewLoadingJob();
    eventPackImageDownloadJobID = controller->StartNewLoadingJob();
    mainScreenLoadSceneJobID = controller->StartNewLoadingJob();
    mainScreenInitJobID = controller->StartNewLoadingJob();
    closetAssestsDownloadJobID = controller->StartNewLoadingJob();
    affectionDisplayerSideStoriesAssestsDownloadJobID = controller->StartNewLoadingJob();
    stagesManagerAssetsDownloadJobID = controller->StartNewLoadingJob();
    chatListAssetsDownloadJobID = controller->StartNewLoadingJob();
    eventSideStoriesAssetsDownloadJobID = controller->StartNewLoadingJob();
    firstPlayManagerJobID = controller->StartNewLoadingJob();
    BookDetailsJobID = controller->StartNewLoadingJob();
    SetIntoStoryLoadingJobID();
    if (PlayFabLogInManager::instance) PlayFabLogInManager::instance->loginJobID = loginJobID;

    if (AdMobManager::instance) AdMobManager::instance->InitializeConsent();

    co_await engine::WaitUntil(
        [] { return PlayFabLogInManager::instance && PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; });
    CloseJob(loginJobID);

    co_await IEFollowHolder(
        miscDataJobID, [] { auto* misc = MiscAssetsBundleManager::instance; return !misc || misc->isDataReady; },
        [] { return MiscAssetsBundleManager::instance->downloadProgress; });
    co_await IEFollowHolder(
        coverJobID, [] { auto* covers = BookCoverManager::instance; return !covers || covers->isLoadDone; },
        [] { return BookCoverManager::instance->downloadProgress; });

    // A missing or failed Firebase counts as settled, so it cannot hold up the start.
    auto firebaseSettled = [] {
        auto* firebase = FirebaseManager::instance;
        return !firebase || firebase->isInitialized() || firebase->initializeFailed();
    };
    if (!firebaseSettled()) {
        Debug::Log("Loading screen waiting for Firebase finish initialize");
        co_await engine::WaitUntil(firebaseSettled);
        Debug::Log("Loading screen Firebase finished initialize");
    }
    CloseJob(firebaseJobID);

    if (FirebaseManager::instance && FirebaseManager::instance->isInitialized()) {
        Debug::Log("Loading screen waiting for Firebase finish downloading Event Pack images");
        while (FirebaseManager::instance && FirebaseManager::instance->EventPackImageProgressSum() < 4.f) {
            // The sum is complete at 4, so a quarter of it fits the job's 0 to 1 range: 2.5
            // becomes 0.625.
            const float mean = FirebaseManager::instance->EventPackImageProgressSum() * 0.25f;
            if (auto* controller = SceneController::instance)
                controller->UpdateJobProgress(eventPackImageDownloadJobID, mean);
            co_await engine::NextFrame{};
        }
        Debug::Log("Loading screen Firebase finished downloading Event Pack images");
    }
    // Reached with or without Firebase, so the image job never stays open when the download is
    // skipped.
    CloseJob(eventPackImageDownloadJobID);

    // The scene load closes its own job when it ends.
    if (SceneController::instance) SceneController::instance->LoadNextScene(mainScreenLoadSceneJobID);
}

// ---- story entry ----

void MainGameFlow::SetIntoStoryLoadingJobID() {
    auto* controller = SceneController::instance;
    if (!controller) return;
    StoryListJobID = controller->StartNewLoadingJob();
    CurrencyBarJobID = controller->StartNewLoadingJob();
    StoryHandlerJobID = controller->StartNewLoadingJob();
    // Ids start again from 0 after the loading screen closes, so an id left from an earlier entry
    // could name an unrelated new job.
    StoryDownloadAssetsJobID.clear();
    for (int i = 0; i < StoryHandler::requireDownloadAssetsHandlerCount(); ++i)
        StoryDownloadAssetsJobID.push_back(controller->StartNewLoadingJob());
}

void MainGameFlow::StopStoryLoadingJobID() {
    CloseJob(StoryListJobID);
    CloseJob(CurrencyBarJobID);
    CloseJob(StoryHandlerJobID);
    const auto count = static_cast<size_t>(StoryHandler::requireDownloadAssetsHandlerCount());
    // Bounded by the list as well as the count, since the list is empty until
    // SetIntoStoryLoadingJobID has run with a scene controller.
    for (size_t i = 0; i < count && i < StoryDownloadAssetsJobID.size(); ++i) CloseJob(StoryDownloadAssetsJobID[i]);
}
