#include "game/services/AdMobManager.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/startup/SceneController.h"

AdMobManager* AdMobManager::instance = nullptr;

void AdMobManager::Awake() { ClaimPersistentInstance(instance, *this); }

void AdMobManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void AdMobManager::InitializeConsent() { StartRoutine(IEInitializeConsent()); }

engine::Routine AdMobManager::IEInitializeConsent() {
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(true);
    co_await engine::WaitUntil(
        [] { return InternetManager::instance && InternetManager::instance->internetConnected(); });
    const int job = MainGameFlow::instance ? MainGameFlow::instance->adMobConsentJobID : -1;
    auto progress = [job](float value) {
        if (SceneController::instance && job >= 0) SceneController::instance->UpdateJobProgress(job, value);
    };
    progress(0.25f);
    // The local consent service answers at once: no consent form is required on this device.
    co_await engine::NextFrame{};
    engine::Debug::Log("Consent information updated");
    progress(0.75f);
    progress(1.f);
}

bool AdMobManager::IsInterstitialAdReady(int) const { return false; }

bool AdMobManager::PlayInterstitialAD(int placement) {
    if (IsInterstitialAdReady(placement)) return true;
    engine::Debug::LogWarning(engine::Format("Interstitial ad placement {0} not loaded", placement));
    CreateAndLoadInterstitialAd(placement);
    return false;
}

bool AdMobManager::PlayRewardedAD(int callbackID) {
    engine::Debug::LogWarning(engine::Format("Rewarded ad for callback {0} not loaded", callbackID));
    return false;
}

void AdMobManager::CreateAndLoadInterstitialAd(int placement) {
    engine::Debug::Log(engine::Format("Start loading interstitial ad placement {0}", placement));
    if (!loadingInterstitials_.insert(placement).second)
        engine::Debug::LogWarning(engine::Format("Interstitial ad placement {0} is already loading", placement));
}
