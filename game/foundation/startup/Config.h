#pragma once
// The configuration data asset in use: the content server's base address and the cache folders
// that are cleared once a day. Two assets exist among the built-in resources, "Config - Dev" and
// "Config - Local"; the first whose `inUse` is set is the one in use, found on first use and kept
// for the run.
//
//   {"inUse": true, "api": {"url": "http://..."},
//    "cache": {"invalidationDuration": "DAILY", "folders": ["books"]}}
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Object.h"

namespace Tavrek::Story {

class Config : public engine::Object {
public:
    struct API {
        std::string url;
    };
    struct Cache {
        enum class InvalidationDuration { DAILY = 0 };
        InvalidationDuration invalidationDuration = InvalidationDuration::DAILY;
        // Relative to the persistent data folder.
        std::vector<std::string> folders;

        // Deletes the folders once per local date ("CACHE_DATE", "dd/MM/yy"); true when it did.
        bool ClearCahceIfExpired() const;
    };

    explicit Config(std::string name) : engine::Object(std::move(name)) {}

    static std::shared_ptr<Config> instance;
    bool inUse = false;
    API api;
    Cache cache;

    // The asset in use; none (with an error logged) when no asset is in use.
    static std::shared_ptr<Config> Instance();
    // The asset stored under a resource name; none when it is missing or malformed.
    static std::shared_ptr<Config> Load(const std::string& resourceName);
};

}  // namespace Tavrek::Story
