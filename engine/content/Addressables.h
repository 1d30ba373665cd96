#pragma once
// The addressable content system: assets addressed by key through a catalogue (engine/content/
// ContentCatalog.h), grouped in bundles that are downloaded once into a device cache under the data
// folder and loaded from there. The remote side is a folder (copied at a settable rate, so that
// progress moves over frames) or an HTTP base URL; local bundles are read from the content folder.
// Every operation is stepped once per frame on the main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentCatalog.h"
#include "engine/content/ContentOperation.h"

namespace engine {

struct AddressablesSettings {
    std::string catalogPath;  // default: <content>/addressables/catalogue.json
    std::string localRoot;    // local bundles' files; default: <content>/addressables
    std::string remote;       // a folder or an http(s) base URL; default: the local root
    std::string cachePath;    // default: DataFolder::kContentCacheFolder in the data folder
    std::int64_t bytesPerFrame = 512 * 1024;  // copy rate of a folder remote
    std::optional<std::int64_t> freeSpace;    // reported free space; none: the file system's
};

class Addressables {
public:
    // Replaces the settings of the running engine's content system (defaults fill empty fields);
    // the catalogue is read again on next use.
    static void Configure(AddressablesSettings settings);
    static const AddressablesSettings& Settings();

    // Reads the catalogue; fails when it is missing or malformed.
    static ContentHandle InitializeAsync();
    // Bytes still to download for the keys (bundles counted once); fails for an unknown key.
    static ContentHandle GetDownloadSizeAsync(const std::vector<std::string>& keys);
    // Downloads the bundle of a key into the cache (done on the next frame when cached or local).
    // Operations on one bundle share its transfer.
    static ContentHandle DownloadDependenciesAsync(const std::string& key);
    // Loads the asset of a key, downloading its bundle first when needed. The kind must match.
    static ContentHandle LoadAssetAsync(const std::string& key, ContentKind kind);
    static void Release(const ContentHandle& handle) {
        if (handle) handle->Release();
    }
    // Whether the catalogue lists the key.
    static bool Exists(const std::string& key);
    static const ContentCatalog* Catalog();
    // Number of operations not yet done.
    static int RunningCount();
};

// The device cache of downloaded bundles.
class ContentCache {
public:
    static std::string path();
    static std::int64_t spaceFree();
    static std::int64_t spaceOccupied();
    // Whether the bundle's version was downloaded whole and is still complete.
    static bool IsCached(const ContentBundle& bundle);
    // The folder of a cached bundle version.
    static std::string BundleFolder(const ContentBundle& bundle);
    // Deletes every cached bundle; refused (false) while a bundle downloads.
    static bool ClearCache();
    // Deletes the cached bundle versions the catalogue no longer lists; the number removed, or -1
    // (refused) while a bundle downloads.
    static int CleanUnreferenced();
    // Tests: the free space reported from now on (none: the file system's).
    static void SetFreeSpace(std::optional<std::int64_t> bytes);
};

}  // namespace engine
