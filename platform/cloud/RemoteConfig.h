#pragma once
// Remote configuration: defaults set in code, values fetched from the configuration
// "server" and activated, read by key. The server's values are the JSON object of
// cloud/remote-config.json in the content folder, where the same file in the data
// folder overrides single keys. Every asynchronous call completes on the main thread
// on a later frame.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/tasks/Event.h"
#include "engine/core/tasks/Task.h"
#include "engine/core/time/TimeSpan.h"
#include "platform/UtcClock.h"
#include "platform/cloud/ConfigValue.h"

namespace platform::cloud {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    engine::DateTime FetchTime{};  // of the last successful fetch
};

struct ConfigSettings {
    uint64_t FetchTimeoutInMilliseconds = 30'000;
    uint64_t MinimumFetchIntervalInMilliseconds = 43'200'000;
};

struct ConfigUpdateEventArgs {
    std::vector<std::string> UpdatedKeys{};
    std::optional<std::string> Error{};
};

using DefaultValue = std::variant<bool, int64_t, double, std::string>;

struct RemoteConfigOptions {
    std::filesystem::path serverFile{};    // default: cloud/remote-config.json in the content folder
    std::filesystem::path overrideFile{};  // default: cloud/remote-config.json in the data folder
    UtcClock clock{};                      // default: the system clock
};

class RemoteConfig {
    struct State;
    std::shared_ptr<State> state_;  // first: the members below refer to it

public:
    explicit RemoteConfig(RemoteConfigOptions options = {});
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    // The service of the running engine, made on first use and ended with the engine.
    static RemoteConfig& Instance();
    static RemoteConfig& Install(RemoteConfigOptions options);

    // Defaults in the order given; a later call replaces them all.
    engine::Task<> SetDefaultsAsync(std::vector<std::pair<std::string, DefaultValue>> defaults);
    // Fetches the server's values unless the last successful fetch is younger than
    // cacheExpiration. Completes in either case; Info() tells how it went.
    engine::Task<> FetchAsync(engine::TimeSpan cacheExpiration);
    // Fetch with the minimum fetch interval of the settings as the expiration.
    engine::Task<> FetchAsync();
    // Makes the fetched values the active ones; true when there were new values to activate.
    engine::Task<bool> ActivateAsync();
    engine::Task<bool> FetchAndActivateAsync();
    engine::Task<> SetConfigSettingsAsync(ConfigSettings settings);

    const ConfigInfo& Info() const;
    const ConfigSettings& Settings() const;
    // The active fetched value, else the default, else an empty static value.
    ConfigValue GetValue(const std::string& key) const;
    std::vector<std::string> Keys() const;

    // Live updates: the changed keys, or an error, on a later frame.
    engine::Event<const ConfigUpdateEventArgs&>& OnConfigUpdateListener;

    // Settings for tests: the next count fetches fail (as a network error would).
    void FailNextFetch(int count = 1);
    // Changes values on the server and announces the changed keys to the listener; the
    // new values are fetched and wait for activation.
    void PushUpdate(const std::map<std::string, nlohmann::json>& values);
    void PushError(std::string message);

private:
    static engine::Task<bool> FetchThenActivate(RemoteConfig& config);
};

}  // namespace platform::cloud
