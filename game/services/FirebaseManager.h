#pragma once
// The game's use of the cloud services: remote-configuration defaults, the first fetch and
// activation once the device is online, the notice that it has finished, then the services'
// initialisation and the four event-pack image downloads that the loading screen waits for.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Event.h"
#include "engine/core/tasks/Task.h"
#include "platform/cloud/Analytics.h"
#include "platform/cloud/Messaging.h"
#include "platform/cloud/RemoteConfig.h"

// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
class FirebaseManager : public engine::Component {
public:
    static constexpr int kNetworkPollMs = 1000;
    static constexpr uint64_t kMinimumFetchIntervalMs = 300000;

    static FirebaseManager* instance;
    // The remote-configuration service, taken when the first fetch starts.
    platform::cloud::RemoteConfig* remoteConfig = nullptr;
    // Raised once per run, when the first fetch-and-activate attempt has ended (either way).
    engine::Event<> onRemoteConfigFirstActivateFinish;

    // Bytes received over total bytes of the event-pack image downloads; 1 once done (with no
    // event pack configured, on the frame after initialisation).
    float eventPackBannerImageDownloadProgress = 0;
    float eventPackStageMapBannerImageDownloadProgress = 0;
    float eventPackIAPImageDownloadProgress = 0;
    float eventPackPopupImageDownloadProgress = 0;
    float EventPackImageProgressSum() const {
        return eventPackBannerImageDownloadProgress + eventPackStageMapBannerImageDownloadProgress +
               eventPackIAPImageDownloadProgress + eventPackPopupImageDownloadProgress;
    }
    bool isInitialized() const { return isInitialized_; }
    bool initializeFailed() const { return initializeFailed_; }

    // Sent now once the services have initialised (true); before that queued (false) and sent,
    // in order, once the player has logged in to the backend after initialisation.
    bool LogEvent(const std::string& name, std::vector<platform::cloud::AnalyticsParameter> parameters = {});
    // Set now once the services have initialised (true); before that cached by name, a later
    // value replacing an earlier one (false), and set after the backend login.
    bool SetUserProperty(const std::string& name, const std::string& property);
    // Polls every 500 ms until the backend client is logged in, then sets the analytics user id
    // to the backend player id and sends the cached properties and queued events.
    engine::Task<> SetUserIDAndLogCachedEventsProperties();
    static constexpr int kLoginPollMs = 500;
    size_t QueuedEventCount() const { return queuedEvents_.size(); }

    // Downloads the video key and vector from cloud storage ("ENCKeyIV/key.txt", "iv.txt") and
    // imports them into EncryptFile; started once the services have initialised.
    void LoadENCKey();
    // Brings "<data>/Video/<videoName>.enc" up to date with cloud storage ("Video/<name>.enc"), by
    // size: a missing or different copy is downloaded through "<data>/Downloading". The job rises
    // by jobProgressPerKey (0.9 of it while downloading) once the copy is current; a failed
    // download leaves it where it was and opens the error popup. A name outside the safe set is
    // refused with an error and touches no file.
    void LoadVideo(std::string videoName, int loadingJobID, float jobProgressPerKey);

    // The chat endpoint of TextGenerationController's character, read from the realtime
    // database's "API_URL" (game/services/ChatEndpointTable.cpp).
    void GetKey();
    void ChangeCharacter(const std::string& _name);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> SetRemoteConfigDefaults();
    engine::Routine FinishRemoteConfigInit();
    engine::Task<> FetchAndActivateRemoteConfigAsync();
    engine::Task<> InitializeFirebase();
    void RegisterNotificationChannel();
    void ConfigUpdateListenerEventHandler(const platform::cloud::ConfigUpdateEventArgs& args);
    engine::Task<> ActivateUpdatedKeys();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const platform::cloud::MessagingMessage& message);
    engine::Routine DownloadEventPackImages();
    engine::Task<> DownloadKeyFile(std::string file, std::string label, bool isKey);
    engine::Task<> LoadVideoAsync(std::string videoName, int loadingJobID, float jobProgressPerKey);
    engine::Task<> DownloadVideo(std::string videoName, std::string localFile, int loadingJobID, float jobProgressPerKey);
    // Empties (or makes) a folder of the data folder, given by its relative path.
    void ResetFolder(const std::string& folder);

    std::vector<std::pair<std::string, platform::cloud::DefaultValue>> defaults_;
    std::vector<std::pair<std::string, std::vector<platform::cloud::AnalyticsParameter>>> queuedEvents_;
    std::vector<std::pair<std::string, std::string>> cachedProperties_;
    int configListener_ = 0;
    int tokenSubscription_ = 0;
    int messageSubscription_ = 0;
    bool isInitialized_ = false;
    bool initializeFailed_ = false;
};
