#include "game/services/FirebaseManager.h"

#include "engine/core/TimeSpan.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "platform/cloud/AppDependencies.h"

FirebaseManager* FirebaseManager::instance = nullptr;

namespace {

const char* StatusName(platform::cloud::FetchStatus status) {
    switch (status) {
        case platform::cloud::FetchStatus::Success: return "Success";
        case platform::cloud::FetchStatus::Failure: return "Failure";
        case platform::cloud::FetchStatus::Pending: return "Pending";
    }
    return "";
}

}  // namespace

void FirebaseManager::Awake() {
    if (!ClaimPersistentInstance(instance, *this)) return;
    isInitialized_ = false;
    defaults_ = {
        {"Min_Version_Android", std::string("1.0.0")},
    };
    SetRemoteConfigDefaults();
}

void FirebaseManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

engine::Task<> FirebaseManager::SetRemoteConfigDefaults() {
    co_await platform::cloud::RemoteConfig::Instance().SetDefaultsAsync(defaults_);
    StartRoutine(FinishRemoteConfigInit());
}

engine::Routine FirebaseManager::FinishRemoteConfigInit() {
    remoteConfig = &platform::cloud::RemoteConfig::Instance();
    co_await FetchAndActivateRemoteConfigAsync();
    if (onRemoteConfigFirstActivateFinish.HasSubscribers()) onRemoteConfigFirstActivateFinish.Invoke();
    InitializeFirebase();
}

engine::Task<> FirebaseManager::InitializeFirebase() {
    auto status = platform::cloud::DependencyStatus::UnavailableOther;
    std::string failure;
    try {
        status = co_await platform::cloud::AppDependencies::Instance().CheckAndFixDependenciesAsync();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty() && status == platform::cloud::DependencyStatus::Available) {
        isInitialized_ = true;
        for (auto& [name, parameters] : std::exchange(queuedEvents_, {})) LogEvent(name, std::move(parameters));
        engine::Debug::Log("Firebase initialized");
        StartRoutine(DownloadEventPackImages());
        co_return;
    }
    initializeFailed_ = true;
    engine::Debug::LogError("Could not resolve all Firebase dependencies: " +
                            (failure.empty() ? std::string(platform::cloud::ToString(status)) : failure));
}

// No event pack is configured yet: every download is done on the next frame.
engine::Routine FirebaseManager::DownloadEventPackImages() {
    co_await engine::NextFrame{};
    eventPackBannerImageDownloadProgress = 1;
    eventPackStageMapBannerImageDownloadProgress = 1;
    eventPackIAPImageDownloadProgress = 1;
    eventPackPopupImageDownloadProgress = 1;
}

engine::Task<> FirebaseManager::FetchAndActivateRemoteConfigAsync() {
    engine::Debug::Log("Fetching data...");
    while (!InternetManager::instance || !InternetManager::instance->internetConnected())
        co_await engine::Delay(kNetworkPollMs);
    co_await remoteConfig->FetchAsync(engine::TimeSpan());
    const auto& info = remoteConfig->Info();
    if (info.LastFetchStatus != platform::cloud::FetchStatus::Success) {
        engine::Debug::LogError(engine::Format("Remote data retrieval was unsuccessful\n{0}: {1}", "LastFetchStatus",
                                               StatusName(info.LastFetchStatus)));
        co_return;
    }
    engine::Debug::Log("Remote data retrieval was successful. Now activate retrieved data.");
    co_await remoteConfig->ActivateAsync();
    engine::Debug::Log(
        engine::Format("Remote data loaded and ready for use. Last fetch time {0}.", info.FetchTime.ToString()));
}

bool FirebaseManager::LogEvent(const std::string& name, std::vector<platform::cloud::AnalyticsParameter> parameters) {
    if (!isInitialized_) {
        engine::Debug::LogWarning("Firebase Event " + name +
                                  " cannot be logged now because Firebase is initializing. It is cached and will be "
                                  "logged once initialization finish.");
        queuedEvents_.emplace_back(name, std::move(parameters));
        return false;
    }
    platform::cloud::Analytics::Instance().LogEvent(name, std::move(parameters));
    engine::Debug::Log("Firebase Event " + name + " logged");
    return true;
}
