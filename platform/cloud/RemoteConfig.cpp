#include "platform/cloud/RemoteConfig.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/core/tasks/MainThread.h"
#include "engine/json/JsonParse.h"
#include "platform/EngineService.h"

namespace platform::cloud {
namespace {

std::string ToText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::string ToText(const DefaultValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else
                return fmt::format("{}", v);
        },
        value);
}

// Reads a JSON object of key to value into values; false with a message naming the file.
bool ReadValues(const std::filesystem::path& file, bool required, std::map<std::string, std::string>& values,
                std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (required) error = fmt::format("Remote configuration file {}: missing or unreadable", file.string());
        return !required;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string reason;
    auto json = engine::TryParseJson(text.str(), &reason);
    if (json.is_discarded() || !json.is_object()) {
        error = fmt::format("Remote configuration file {}: not a JSON object of key to value{}", file.string(),
                            reason.empty() ? "" : " (" + reason + ")");
        return false;
    }
    for (const auto& [key, value] : json.items()) values[key] = ToText(value);
    return true;
}

}  // namespace

struct RemoteConfig::State {
    RemoteConfigOptions options;
    std::vector<std::pair<std::string, std::string>> defaults;
    std::map<std::string, std::string> active;
    std::map<std::string, std::string> fetched;
    bool fetchedWaiting = false;  // fetched values not activated yet
    std::optional<engine::DateTime> lastFetch;
    ConfigInfo info;
    ConfigSettings settings;
    int failNext = 0;
    std::map<std::string, std::string> pushed;
    engine::Event<const ConfigUpdateEventArgs&> updates;

    engine::DateTime Now() const { return UtcNow(options.clock); }

    bool ServerValues(std::map<std::string, std::string>& values, std::string& error) const {
        if (!ReadValues(options.serverFile, true, values, error)) return false;
        if (!ReadValues(options.overrideFile, false, values, error)) return false;
        for (const auto& [key, value] : pushed) values[key] = value;
        return true;
    }

    void Fetched(std::map<std::string, std::string> values) {
        fetched = std::move(values);
        fetchedWaiting = true;
        lastFetch = Now();
        info.FetchTime = *lastFetch;
        info.LastFetchStatus = FetchStatus::Success;
    }
};

RemoteConfig::RemoteConfig(RemoteConfigOptions options)
    : state_(std::make_shared<State>()), OnConfigUpdateListener(state_->updates) {
    if (options.serverFile.empty()) {
        options.serverFile = std::filesystem::path(engine::Application::contentPath()) / "cloud" / "remote-config.json";
    }
    if (options.overrideFile.empty()) {
        options.overrideFile =
            engine::DataFolder::File(engine::Application::persistentDataPath(), engine::DataFolder::kRemoteConfigFile);
    }
    state_->options = std::move(options);
}

RemoteConfig::~RemoteConfig() = default;

RemoteConfig& RemoteConfig::Instance() { return EngineService<RemoteConfig>::CurrentOrInstall(RemoteConfigOptions{}); }

RemoteConfig& RemoteConfig::Install(RemoteConfigOptions options) {
    return EngineService<RemoteConfig>::Install(std::make_shared<RemoteConfig>(std::move(options)));
}

engine::Task<> RemoteConfig::SetDefaultsAsync(std::vector<std::pair<std::string, DefaultValue>> defaults) {
    engine::TaskCompletionSource<> done;
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, value] : defaults) texts.emplace_back(key, ToText(value));
    engine::MainThread::Post([weak = std::weak_ptr<State>(state_), texts = std::move(texts), done] {
        if (auto state = weak.lock()) state->defaults = texts;
        done.TrySetResult();
    });
    return done.GetTask();
}

engine::Task<> RemoteConfig::FetchAsync() {
    return FetchAsync(
        engine::TimeSpan::FromMilliseconds(static_cast<double>(state_->settings.MinimumFetchIntervalInMilliseconds)));
}

engine::Task<> RemoteConfig::FetchAsync(engine::TimeSpan cacheExpiration) {
    engine::TaskCompletionSource<> done;
    engine::MainThread::Post([weak = std::weak_ptr<State>(state_), cacheExpiration, done] {
        auto state = weak.lock();
        if (!state) return;
        auto fail = [&] {
            state->info.LastFetchStatus = FetchStatus::Failure;
            state->info.LastFetchFailureReason = FetchFailureReason::Error;
        };
        if (state->failNext > 0) {
            --state->failNext;
            fail();
        } else if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
            fail();
        } else if (state->lastFetch && state->Now() - *state->lastFetch < cacheExpiration) {
            state->info.LastFetchStatus = FetchStatus::Success;  // the cached values are fresh enough
        } else {
            std::map<std::string, std::string> values;
            std::string error;
            if (state->ServerValues(values, error)) {
                state->Fetched(std::move(values));
            } else {
                engine::Debug::LogError(error);
                fail();
            }
        }
        done.TrySetResult();
    });
    return done.GetTask();
}

engine::Task<bool> RemoteConfig::ActivateAsync() {
    engine::TaskCompletionSource<bool> done;
    engine::MainThread::Post([weak = std::weak_ptr<State>(state_), done] {
        auto state = weak.lock();
        bool activated = state && state->fetchedWaiting;
        if (activated) {
            state->active = state->fetched;
            state->fetchedWaiting = false;
        }
        done.TrySetResult(activated);
    });
    return done.GetTask();
}

engine::Task<bool> RemoteConfig::FetchThenActivate(RemoteConfig& config) {
    co_await config.FetchAsync();
    if (config.Info().LastFetchStatus != FetchStatus::Success) co_return false;
    co_return co_await config.ActivateAsync();
}

engine::Task<bool> RemoteConfig::FetchAndActivateAsync() { return FetchThenActivate(*this); }

engine::Task<> RemoteConfig::SetConfigSettingsAsync(ConfigSettings settings) {
    engine::TaskCompletionSource<> done;
    engine::MainThread::Post([weak = std::weak_ptr<State>(state_), settings, done] {
        if (auto state = weak.lock()) state->settings = settings;
        done.TrySetResult();
    });
    return done.GetTask();
}

const ConfigInfo& RemoteConfig::Info() const { return state_->info; }
const ConfigSettings& RemoteConfig::Settings() const { return state_->settings; }

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    if (auto it = state_->active.find(key); it != state_->active.end()) return {it->second, ValueSource::RemoteValue};
    for (const auto& [name, value] : state_->defaults) {
        if (name == key) return {value, ValueSource::DefaultValue};
    }
    return {};
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : state_->defaults) keys.push_back(key);
    for (const auto& [key, value] : state_->active) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
    return keys;
}

void RemoteConfig::FailNextFetch(int count) { state_->failNext = count; }

void RemoteConfig::PushUpdate(const std::map<std::string, nlohmann::json>& values) {
    for (const auto& [key, value] : values) state_->pushed[key] = ToText(value);
    std::map<std::string, std::string> server;
    std::string error;
    ConfigUpdateEventArgs args;
    if (state_->ServerValues(server, error)) {
        for (const auto& [key, value] : server) {
            auto it = state_->active.find(key);
            if (it == state_->active.end() || it->second != value) args.UpdatedKeys.push_back(key);
        }
        state_->Fetched(std::move(server));
    } else {
        args.Error = error;
    }
    engine::MainThread::Post([weak = std::weak_ptr<State>(state_), args] {
        if (auto state = weak.lock()) state->updates.Invoke(args);
    });
}

void RemoteConfig::PushError(std::string message) {
    engine::MainThread::Post([weak = std::weak_ptr<State>(state_), message = std::move(message)] {
        if (auto state = weak.lock()) state->updates.Invoke(ConfigUpdateEventArgs{{}, message});
    });
}

}  // namespace platform::cloud
