/*
 * Brings up remote config, messaging, crash reporting and analytics, and downloads the video key
 * files and videos. Startup is a chain: Awake sets the config defaults, FinishRemoteConfigInit
 * fetches and activates the values, and InitializeFirebase checks the dependencies and sets
 * isInitialized_. Until that flag is set, LogEvent and SetUserProperty cache their input and
 * LoadVideo refuses. Cached input is sent once the player has logged in. Downloads go to a scratch
 * folder and are moved into place only when complete.
 */
#include "game/services/FirebaseManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/time/TimeSpan.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/core/Application.h"
#include "engine/io/ConfinedFolder.h"
#include "engine/io/FileUtil.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/home/PopupError.h"
#include "game/services/EncryptFile.h"
#include "platform/cloud/CloudStorage.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "platform/cloud/AppDependencies.h"
#include "platform/cloud/CrashReporting.h"
#include "platform/device/Device.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "platform/backend/BackendClient.h"

FirebaseManager* FirebaseManager::instance = nullptr;

namespace {

const char* StatusName(platform::cloud::FetchStatus status) {
    switch (status) {
        case platform::cloud::FetchStatus::Success: return "Success";
        case platform::cloud::FetchStatus::Failure: return "Failure";
        case platform::cloud::FetchStatus::Pending: return "Pending";
    }
    // Reached only by a value outside the enum; it keeps the result a valid string for the log.
    return "";
}

}  // namespace

void FirebaseManager::Awake() {
    // A later copy stops here, so it starts no second chain of config, messaging and downloads.
    if (!ClaimPersistentInstance(instance, *this)) return;
    isInitialized_ = false;
    // Values in force until a fetch has been activated. The explicit int64_t and std::string fix
    // the kind of each value, as a bare 5 is an int and a bare literal is a character array.
    defaults_ = {
        {"AIChat_Service_Available", false},
        {"Min_Version_Android", std::string("1.0.0")},
        {"Min_Version_Nutaku", std::string("1.0.0")},
        {"Min_Version_IOS", std::string("1.0.0")},
        {"RewardedAdInShop_Diamonds_Enabled", true},
        {"RewardedAdInShop_Tickets_Enabled", true},
        {"RewardedAdInShop_Stars_Enabled", true},
        {"RewardedAdInDaily_Bonus_Enabled", true},
        {"RewardedAdInShop_Diamonds_Amount", int64_t{5}},
        {"RewardedAdInShop_Tickets_Amount", int64_t{1}},
        {"RewardedAdInShop_Stars_Amount", int64_t{1}},
        {"RewardedAdInShop_Diamonds_CDMinutes", int64_t{0}},
        {"RewardedAdInShop_Tickets_CDMinutes", int64_t{0}},
        {"RewardedAdInShop_Stars_CDMinutes", int64_t{2}},
        {"RewardedAdInShop_Diamonds_DailyLimit", int64_t{5}},
        {"RewardedAdInShop_Tickets_DailyLimit", int64_t{3}},
    };
    // Started but not awaited, so the notification channel is registered without waiting for the
    // network.
    SetRemoteConfigDefaults();
    RegisterNotificationChannel();
}

void FirebaseManager::OnDestroy() {
    // The callbacks capture this, so they must be removed before the object goes. The test comes
    // before the release because it needs instance to point here still. An unset handle means that
    // startup never got as far as subscribing.
    if (instance == this) {
        if (configListener_) platform::cloud::RemoteConfig::Instance().OnConfigUpdateListener.Remove(configListener_);
        auto& messaging = platform::cloud::Messaging::Instance();
        if (tokenSubscription_) messaging.Unsubscribe(tokenSubscription_);
        if (messageSubscription_) messaging.Unsubscribe(messageSubscription_);
    }
    ReleasePersistentInstance(instance, *this);
}

void FirebaseManager::RegisterNotificationChannel() {
    platform::device::NotificationChannel channel;
    channel.Id = "notification";
    channel.Name = "Notification";
    channel.Description = "Reminder Notification";
    channel.Importance = 4;
    channel.CanBypassDnd = true;
    channel.CanShowBadge = true;
    channel.EnableLights = true;
    channel.EnableVibration = true;
    channel.LockScreenVisibility = 1;
    platform::device::Notifications::Instance().RegisterNotificationChannel(std::move(channel));
}

engine::Task<> FirebaseManager::SetRemoteConfigDefaults() {
    // The defaults go in before the first fetch, so a key the server does not supply still has a
    // value.
    co_await platform::cloud::RemoteConfig::Instance().SetDefaultsAsync(defaults_);
    StartRoutine(FinishRemoteConfigInit());
}

engine::Routine FirebaseManager::FinishRemoteConfigInit() {
    // Must come before the fetch, which works through this pointer, as does ActivateUpdatedKeys
    // later.
    remoteConfig = &platform::cloud::RemoteConfig::Instance();
    co_await FetchAndActivateRemoteConfigAsync();
    // Also fires after an unsuccessful fetch status, since the fetch method then returns normally.
    // Subscribers read the values in force at that point, which may still be the defaults.
    if (onRemoteConfigFirstActivateFinish.HasSubscribers()) onRemoteConfigFirstActivateFinish.Invoke();
    // Changes one field of the current settings and writes them all back, so the other settings
    // keep their values.
    auto settings = remoteConfig->Settings();
    settings.MinimumFetchIntervalInMilliseconds = kMinimumFetchIntervalMs;
    co_await remoteConfig->SetConfigSettingsAsync(settings);
    // The handle is kept for OnDestroy. Listening starts after the first activation, so an update
    // cannot arrive here before remoteConfig is set.
    configListener_ = remoteConfig->OnConfigUpdateListener.Add(
        [this](const platform::cloud::ConfigUpdateEventArgs& args) { ConfigUpdateListenerEventHandler(args); }, this);
    // This comes last, and the fetch above waits for a connection, so a start without internet
    // leaves isInitialized_ false and events are cached until the network is back.
    InitializeFirebase();
}

void FirebaseManager::ConfigUpdateListenerEventHandler(const platform::cloud::ConfigUpdateEventArgs& args) {
    if (args.Error) {
        engine::Debug::Log(engine::Format("Error occurred while listening: {0}", *args.Error));
        return;
    }
    std::string keys;
    // The parentheses are needed so that the separator is chosen before key is added. Keys "a" and
    // "b" give "a, b", with no comma in front.
    for (const auto& key : args.UpdatedKeys) keys += (keys.empty() ? "" : ", ") + key;
    engine::Debug::Log("Updated keys: " + keys);
    // A pushed update has been fetched but is not yet in force; reads return the old values until
    // it is activated.
    ActivateUpdatedKeys();
}

engine::Task<> FirebaseManager::ActivateUpdatedKeys() {
    co_await remoteConfig->ActivateAsync();
    engine::Debug::Log(engine::Format("Remote data loaded and ready for use. Last fetch time {0}.",
                                      remoteConfig->Info().FetchTime.ToString()));
}

// The token is left out of the log; only its arrival is noted.
void FirebaseManager::OnTokenReceived(const std::string&) { engine::Debug::Log("Registration token received"); }

void FirebaseManager::OnMessageReceived(const platform::cloud::MessagingMessage& message) {
    engine::Debug::Log("Received a new message from: " + message.From);
}

engine::Task<> FirebaseManager::InitializeFirebase() {
    engine::Debug::Log("Firebase start init");
    // Starts as unavailable, so an exception with an empty message still ends in the failure
    // branch: failure would be empty, but the status would not be Available.
    auto status = platform::cloud::DependencyStatus::UnavailableOther;
    std::string failure;
    try {
        status = co_await platform::cloud::AppDependencies::Instance().CheckAndFixDependenciesAsync();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (failure.empty() && status == platform::cloud::DependencyStatus::Available) {
        platform::cloud::CrashReporting::Instance().SetReportUncaughtExceptionsAsFatal(true);
        auto& messaging = platform::cloud::Messaging::Instance();
        tokenSubscription_ = messaging.SubscribeTokenReceived([this](const std::string& token) { OnTokenReceived(token); });
        messageSubscription_ = messaging.SubscribeMessageReceived(
            [this](const platform::cloud::MessagingMessage& message) { OnMessageReceived(message); });
        // Set after the subscriptions and before the work below. From here LogEvent and
        // SetUserProperty send at once, while input cached earlier waits for the login.
        isInitialized_ = true;
        engine::Debug::Log("Firebase is initialized");
        initializeFailed_ = false;
        // This and the two calls below are started without being awaited, so the downloads do not
        // wait for the login.
        StartRoutine(DownloadEventPackImages());
        LoadENCKey();
        SetUserIDAndLogCachedEventsProperties();
        co_return;
    }
    // isInitialized_ stays false on this path, so events go on being cached and video downloads
    // are refused.
    initializeFailed_ = true;
    if (!failure.empty()) engine::Debug::LogError("Firebase Init Fail" + failure);
    else engine::Debug::LogError(engine::Format("Could not resolve all Firebase dependencies: {0}", platform::cloud::ToString(status)));
}

// No event pack is configured yet: every download is done on the next frame.
engine::Routine FirebaseManager::DownloadEventPackImages() {
    co_await engine::NextFrame{};
    eventPackBannerImageDownloadProgress = 1;
    eventPackStageMapBannerImageDownloadProgress = 1;
    eventPackIAPImageDownloadProgress = 1;
    eventPackPopupImageDownloadProgress = 1;
}

// Fetches the values and then activates them, because fetched values do not take effect by
// themselves. After an unsuccessful status it logs and returns, leaving the active values as they
// were.
engine::Task<> FirebaseManager::FetchAndActivateRemoteConfigAsync() {
    engine::Debug::Log("Fetching data...");
    // There is no time limit: a missing InternetManager counts as no connection, and the test
    // repeats after each delay. Everything later in the startup chain waits here too.
    while (!InternetManager::instance || !InternetManager::instance->internetConnected())
        co_await engine::Delay(kNetworkPollMs);
    // The default TimeSpan stands for a cache age of zero, which asks the server for current
    // values instead of accepting stored ones.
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

// Returns true when the event was handed to analytics and false when it was only cached. A false
// result needs no retry from the caller, which would make the event count twice.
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

bool FirebaseManager::SetUserProperty(const std::string& name, const std::string& property) {
    if (!isInitialized_) {
        engine::Debug::LogWarning(name + property +
                                  " cannot be set now because Firebase is initializing. It is cached and will be set "
                                  "once initialization finish.");
        // Only the last value of a property is kept, unlike events, which are all queued. Setting
        // "level" to "1" and then to "2" before startup ends leaves one entry holding "2".
        auto cached = std::find_if(cachedProperties_.begin(), cachedProperties_.end(),
                                   [&](const auto& entry) { return entry.first == name; });
        if (cached != cachedProperties_.end()) cached->second = property;
        else cachedProperties_.emplace_back(name, property);
        return false;
    }
    platform::cloud::Analytics::Instance().SetUserProperty(name, property);
    engine::Debug::Log(name + property + " set");
    return true;
}

// Sends what was cached during startup, once the player id is known. It polls without a time
// limit, so for a player who never logs in the cached input stays in memory.
engine::Task<> FirebaseManager::SetUserIDAndLogCachedEventsProperties() {
    engine::Debug::Log("Firebase Analytics start set user id");
    // The player id arrives with the account information, right after the login.
    auto playerId = [] {
        const bool loggedIn = platform::backend::BackendClient::Instance().IsClientLoggedIn();
        return loggedIn && PlayFabUserDataManager::instance ? PlayFabUserDataManager::instance->playFabID
                                                            : std::string();
    };
    while (playerId().empty()) co_await engine::Delay(kLoginPollMs);
    // The id is set first, then the properties, then the events, so that the cached events are
    // logged under the player's id and with the properties in place.
    const std::string id = playerId();
    auto& analytics = platform::cloud::Analytics::Instance();
    analytics.SetUserId(id);
    engine::Debug::Log("Firebase Analytics user id set: " + id);
    // The exchange empties the member before the loop starts, so each cached property is sent once
    // and the loop walks a list that nothing else can change.
    for (auto& [name, value] : std::exchange(cachedProperties_, {})) {
        analytics.SetUserProperty(name, value);
        engine::Debug::Log(name + value + " set");
    }
    // Oldest first. Each event is taken out of the queue before it is sent, and the queue is
    // tested again on every round.
    while (!queuedEvents_.empty()) {
        auto [name, parameters] = std::move(queuedEvents_.front());
        queuedEvents_.erase(queuedEvents_.begin());
        analytics.LogEvent(name, std::move(parameters));
        engine::Debug::Log("Firebase Event " + name + " logged");
    }
}

namespace {

constexpr const char* kKeyFolder = "ENCKeyIV";
constexpr const char* kVideoFolder = "Video";

constexpr const char* kDownloadFolder = "Downloading";

// The data folder: downloads are moved and deleted there without following a link.
engine::ConfinedFolder Data() { return engine::ConfinedFolder(engine::Application::persistentDataPath()); }
std::string DataFolder(const char* name) { return Data().PathOf(name); }
std::string DownloadFolder() { return DataFolder(kDownloadFolder); }

std::string Slashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

void ShowErrorPopup() {
    if (PopupError::instance) PopupError::instance->ShowNoInternetConnectionOrGeneralErrorPopup();
}

// Without a SceneController a job reads as complete and updates go nowhere, so downloads also work
// when no loading screen is tracking them.
float JobProgress(int id) { return SceneController::instance ? SceneController::instance->ReadJobProgress(id) : 1.f; }
void SetJobProgress(int id, float value) {
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(id, value);
}

}  // namespace

// folder is relative to the data folder. Its whole content is lost, so it suits only folders that
// can be filled again.
void FirebaseManager::ResetFolder(const std::string& folder) {
    const auto data = Data();
    data.Delete(folder);
    data.CreateDirectory(folder);
}

// Both folders are emptied before either download starts, because the two files share them. The
// downloads are not awaited and may finish in either order, which is fine as EncryptFile takes the
// key and the vector separately.
void FirebaseManager::LoadENCKey() {
    ResetFolder(kDownloadFolder);
    ResetFolder(kKeyFolder);
    engine::Debug::Log("Start download ENC Key & IV from location: " + platform::cloud::CloudStorage::Instance().Url(kKeyFolder));
    engine::Debug::Log("Start download ENC Key.");
    DownloadKeyFile("key.txt", "Key", true);
    engine::Debug::Log("Start download ENC IV.");
    DownloadKeyFile("iv.txt", "IV", false);
}

// Fetches one file to the scratch folder, moves it to the key folder, has EncryptFile import it
// and deletes it. The strings are taken by value because the coroutine runs on after LoadENCKey
// has returned.
engine::Task<> FirebaseManager::DownloadKeyFile(std::string file, std::string label, bool isKey) {
    const std::string scratch = DownloadFolder() + "/" + file;
    std::string failure;
    try {
        co_await platform::cloud::CloudStorage::Instance().GetFileAsync(std::string(kKeyFolder) + "/" + file, scratch);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // The popup is shown and nothing is imported. DecryptVideo goes on throwing for as long as
    // either import is outstanding.
    if (!failure.empty()) {
        engine::Debug::LogError("ENC " + label + " download failed with error.");
        engine::Debug::LogError(failure);
        ShowErrorPopup();
        co_return;
    }
    const std::string stored = DataFolder(kKeyFolder) + "/" + file;
    // "key.txt" moves from "Downloading/key.txt" to "ENCKeyIV/key.txt" only after the download has
    // ended, so a partial file is never imported.
    Data().Move(std::string(kDownloadFolder) + "/" + file, std::string(kKeyFolder) + "/" + file);
    engine::Debug::Log("ENC " + label + " download finished. Stored in " + stored);
    if (EncryptFile::instance) {
        if (isKey) EncryptFile::instance->ImportKey(stored);
        else EncryptFile::instance->ImportIV(stored);
    }
    // The import has already read the file into memory, so the text is not kept on disk. That is
    // why each start downloads it again.
    Data().Delete(std::string(kKeyFolder) + "/" + file);
}

void FirebaseManager::LoadVideo(std::string videoName, int loadingJobID, float jobProgressPerKey) {
    // Comes first because the name becomes part of both the cloud path and the local path below.
    if (!EncryptFile::IsSafeVideoName(videoName)) {
        engine::Debug::LogError("Refused video name: " + videoName);
        return;
    }
    if (!isInitialized_) {
        engine::Debug::LogError("Video " + videoName + " ENC download failed with error.");
        engine::Debug::LogError("Cloud storage is not initialized");
        return;
    }
    // Not awaited: the caller gets control back while the download runs, and follows it through
    // the progress of the loading job.
    LoadVideoAsync(std::move(videoName), loadingJobID, jobProgressPerKey);
}

engine::Task<> FirebaseManager::LoadVideoAsync(std::string videoName, int loadingJobID, float jobProgressPerKey) {
    // Clears what an interrupted download may have left in the scratch folder.
    ResetFolder(kDownloadFolder);
    Data().CreateDirectory(kVideoFolder);
    const std::string cloudPath = std::string(kVideoFolder) + "/" + videoName + ".enc";
    auto& storage = platform::cloud::CloudStorage::Instance();
    engine::Debug::Log("Start download video from location: " + storage.Url(cloudPath));
    const std::string localFile = EncryptFile::EncryptedPath(videoName);
    // With nothing cached there is no size to compare, so the metadata request is skipped.
    if (!Data().FileExists(std::string(kVideoFolder) + "/" + videoName + ".enc")) {
        co_await DownloadVideo(videoName, localFile, loadingJobID, jobProgressPerKey);
        co_return;
    }
    // Stays empty when the metadata cannot be read. The cached copy is then used as it is, so a
    // failed request does not cost the player a video that is already there.
    std::optional<std::int64_t> cloudSize;
    try {
        cloudSize = (co_await storage.GetMetadataAsync(cloudPath)).SizeBytes;
    } catch (const std::exception&) {
        engine::Debug::LogError("Error getting metadata.");
    }
    const auto localSize = engine::FileUtil::FileLength(localFile);
    // Only the sizes are compared, not the contents. A local file of 4,800,000 bytes against
    // 5,000,000 in the cloud is downloaded again, and so is one whose local size cannot be read.
    if (cloudSize && (!localSize || static_cast<std::int64_t>(*localSize) != *cloudSize)) {
        engine::Debug::Log("Files are different.");
        co_await DownloadVideo(videoName, localFile, loadingJobID, jobProgressPerKey);
        co_return;
    }
    if (cloudSize) engine::Debug::Log("Files are likely the same (based on size).");
    // A cached video adds its whole share in one step: a job at 0.4 with a share of 0.2 goes to
    // 0.6.
    SetJobProgress(loadingJobID, JobProgress(loadingJobID) + jobProgressPerKey);
}

// Downloads to the scratch folder and moves the finished file into the video folder, reporting
// progress on the way. Both branches of LoadVideoAsync that need a new copy end here.
engine::Task<> FirebaseManager::DownloadVideo(std::string videoName, std::string localFile, int loadingJobID,
                                              float jobProgressPerKey) {
    engine::Debug::Log("Start download video " + videoName + " ENC.");
    const std::string stored = std::string(kVideoFolder) + "/" + videoName + ".enc";
    // The outdated copy goes before the download starts. If the download then fails, the video is
    // simply not cached, and DecryptVideo gives an empty result instead of an old video.
    if (Data().FileExists(stored)) {
        Data().Delete(stored);
        engine::Debug::Log("Delete exist file and create new file!! Path:" + Slashed(localFile));
    }
    // Read once, so that each report sets start plus a fraction. Adding to the current progress on
    // every report would count the same bytes again and again.
    const float start = JobProgress(loadingJobID);
    const std::string scratch = DownloadFolder() + "/" + videoName + ".enc";
    std::string failure;
    try {
        co_await platform::cloud::CloudStorage::Instance().GetFileAsync(
            std::string(kVideoFolder) + "/" + videoName + ".enc", scratch,
            [loadingJobID, start, jobProgressPerKey](std::int64_t moved, std::int64_t total) {
                // Guards the division when the total size is zero or unknown. The transfer fills
                // 90 percent of the share: with start 0.2 and share 0.5, half the bytes give 0.2 +
                // 0.5 * 0.9 * 0.5 = 0.425, and all of them 0.65.
                if (total > 0)
                    SetJobProgress(loadingJobID, start + jobProgressPerKey * 0.9f * static_cast<float>(moved) / static_cast<float>(total));
            });
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Progress stays at the last reported value and the job does not get its full share; the popup
    // tells the player.
    if (!failure.empty()) {
        engine::Debug::LogError("Video " + videoName + " ENC download failed with error.");
        engine::Debug::LogError(failure);
        ShowErrorPopup();
        co_return;
    }
    // The move comes after the whole transfer, so the video folder does not receive a
    // half-finished file that a later load would take for a cached one.
    Data().Move(std::string(kDownloadFolder) + "/" + videoName + ".enc", stored);
    engine::Debug::Log("Video " + videoName + " ENC download finished. Stored in " + localFile);
    // Grants the last tenth, held back until the file is in place: 0.7 in the example above. It is
    // set from start, so the video adds exactly its share even if no progress was ever reported.
    SetJobProgress(loadingJobID, start + jobProgressPerKey);
}
