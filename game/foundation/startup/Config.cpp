/*
 * Turns a JSON resource into a Config, keeps the first one that is switched on, and clears its
 * cache folders when the date has changed. Instance tries the asset names in order through Load,
 * which answers null for a missing or malformed asset, so a broken one simply passes the turn to
 * the next. ClearCahceIfExpired works on the folder list that Load filled and keeps the day of its
 * last run in Prefs.
 */
#include "game/foundation/startup/Config.h"
#include "engine/json/JsonParse.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineRun.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/Resources.h"
#include "engine/io/ConfinedFolder.h"
#include "engine/io/SafePath.h"

namespace Tavrek::Story {
namespace {

constexpr const char* kCacheDateKey = "CACHE_DATE";
constexpr const char* kCacheDateFormat = "dd/MM/yy";
const char* const kConfigAssets[] = {"Config - Dev", "Config - Local"};

// Compared in Instance, so that a config kept from an earlier engine run is dropped instead of
// reused.
engine::EngineRun s_run;

}  // namespace

std::shared_ptr<Config> Config::instance;

std::shared_ptr<Config> Config::Load(const std::string& resourceName) {
    auto text = engine::Resources::LoadText(resourceName);
    if (!text) return nullptr;
    auto json = engine::TryParseJson(*text);
    if (!json.is_object()) {
        engine::Debug::LogError("Config asset \"" + resourceName + "\" is not a JSON object");
        return nullptr;
    }
    // A field of the wrong type is refused as a whole rather than read as something else.
    const auto& inUse = json.contains("inUse") ? json["inUse"] : nlohmann::json(false);
    // Tested before "url" is looked up, because "api" may be absent or not an object. A missing
    // url reads as an empty text and is still accepted; only a url of another type refuses the
    // asset.
    const bool hasApi = json.contains("api") && json["api"].is_object();
    const auto& url = hasApi && json["api"].contains("url") ? json["api"]["url"] : nlohmann::json("");
    if (!inUse.is_boolean() || !url.is_string()) {
        engine::Debug::LogError("Config asset \"" + resourceName + "\": \"inUse\" must be true or false and \"api\".\"url\" a text");
        return nullptr;
    }
    auto config = std::make_shared<Config>(resourceName);
    config->inUse = inUse.get<bool>();
    config->api.url = url.get<std::string>();
    // This part is lenient where the fields above are strict: with "folders": ["books", 5] the
    // number is skipped and "books" is kept.
    if (json.contains("cache") && json["cache"].is_object()) {
        const auto& cache = json["cache"];
        if (cache.contains("folders") && cache["folders"].is_array())
            for (const auto& folder : cache["folders"])
                if (folder.is_string()) config->cache.folders.push_back(folder.get<std::string>());
    }
    return config;
}

std::shared_ptr<Config> Config::Instance() {
    if (!s_run.Same()) instance.reset();
    if (instance) return instance;
    // The order decides when both assets are in use: the first name wins. When none is, nothing is
    // kept, so the next call loads the assets again.
    for (const char* name : kConfigAssets) {
        auto config = Load(name);
        if (config && config->inUse) {
            instance = config;
            engine::Debug::Log("<color=green>Using " + config->name() + ".</color>");
            return instance;
        }
    }
    engine::Debug::LogError("No game config is in use.");
    return nullptr;
}

bool Config::Cache::ClearCahceIfExpired() const {
    if (invalidationDuration != InvalidationDuration::DAILY) return false;
    const std::string today = engine::DateTime::Now().ToString(kCacheDateFormat);
    const std::string last = engine::Prefs::GetString(kCacheDateKey, engine::DateTime::MinValue.ToString(kCacheDateFormat));
    // The dates are compared as texts for equality, not for order, so a clock set back to an
    // earlier day also counts as expired.
    if (last == today) return false;
    for (const auto& folder : folders) {
        // Only folders inside the data folder are ever deleted.
        if (!engine::SafePath::IsSafeRelativePath(folder)) {
            engine::Debug::LogError("Cache folder \"" + folder + "\" is not a folder inside the data folder; not cleared");
            continue;
        }
        const engine::ConfinedFolder data(engine::Application::persistentDataPath());
        engine::Debug::Log("Clear folder in cache: " + data.PathOf(folder));
        if (data.DirectoryExists(folder)) data.Delete(folder);
    }
    // Saved after the loop, so that a run interrupted during the deletes is repeated at the next
    // call. A refused folder does not hold the date back, and an empty folder list still saves it
    // and returns true.
    engine::Prefs::SetString(kCacheDateKey, today);
    return true;
}

}  // namespace Tavrek::Story
