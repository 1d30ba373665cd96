#pragma once
// The game's files on disk, by name, and where they live.
//
// The data folder holds the settings, the lock of the running copy and the local services'
// files; the cache and the log have folders of their own. Locations follow the XDG base
// directories (an unset or relative variable counts as unset):
//   data   $XDG_DATA_HOME/tavrek   or ~/.local/share/tavrek
//   cache  $XDG_CACHE_HOME/tavrek  or ~/.cache/tavrek
//   log    $XDG_STATE_HOME/tavrek  or ~/.local/state/tavrek
// Without HOME, what has no variable goes to one folder under the temporary folder, which must be
// private to the user. `--data DIR` puts everything under DIR (the cache in DIR/cache).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class DataFolder {
public:
    // Names inside the data folder.
    static constexpr const char* kSettingsFile = "prefs.json";
    static constexpr const char* kSettingsJournal = "prefs.journal";
    static constexpr const char* kLockFile = "tavrek.lock";
    static constexpr const char* kBackendDatabase = "backend/backend.db";
    static constexpr const char* kAnalyticsFile = "cloud/analytics.jsonl";
    static constexpr const char* kRemoteConfigFile = "cloud/remote-config.json";
    // The content system's downloaded bundles, "<bundle>/<hash>/<asset files>".
    static constexpr const char* kContentCacheFolder = "com.tavrek.addressables";
    // In the log folder.
    static constexpr const char* kLogFile = "tavrek.log";
    // The cache inside a folder given with --data.
    static constexpr const char* kCacheFolder = "cache";
    // The game's folder under each base directory and under the temporary folder.
    static constexpr const char* kAppFolder = "tavrek";

    // folder / name.
    static std::filesystem::path File(const std::string& folder, const char* name);

    struct Locations {
        std::string data;
        std::string cache;
        std::string log;       // the folder holding kLogFile
        std::string fallback;  // the temporary folder in use (empty when none); must be private
    };
    // The variable's value or null.
    using Environment = std::function<const char*(const char*)>;
    static Locations FromEnvironment(const Environment& env);
    static Locations FromEnvironment();
    static Locations InOneFolder(const std::string& folder);

    // Creates a folder the user alone may use (0700) or checks an existing one: a real folder (not
    // a link), owned by the user, writable by nobody else. The reason it is refused, or none.
    static std::optional<std::string> PreparePrivate(const std::string& folder);
};

}  // namespace engine
