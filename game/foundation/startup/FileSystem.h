#pragma once
// Files fetched once over HTTP and then read from the persistent data folder (chapter scripts),
// cover sprites by path, and the download of addressable content for a list of keys behind a
// free-space check, with progress reported into a loading job.
//
// Relative paths come from outside (content-server ids): a path that is not a plain relative
// path of safe names is refused with an error, and no file is read or written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/tasks/Task.h"
#include "engine/io/ConfinedFolder.h"
#include "engine/media/images/Sprite.h"
#include "game/foundation/startup/Singleton.h"

namespace Tavrek::Utility {

class FileSystem : public Singleton<FileSystem> {
public:
    static constexpr const char* kOutKey = "out";

    int totalJobCount = 0;
    // The sum of the download sizes found by every download of this run (bytes; only grows).
    std::int64_t totalDownloadSize = 0;
    bool needCheckStorageSpace = false;

    // The cached file, else downloaded from url and stored; empty on any failure.
    engine::Task<std::vector<std::uint8_t>> Load(std::string url, std::string relativeFilePath);
    // Load decoded as UTF-8 (empty when it failed); none when an exception escaped it.
    engine::Task<std::optional<std::string>> LoadText(std::string url, std::string relativeFilePath);
    // The cover manager's sprite for the path (url is not read).
    engine::Task<std::shared_ptr<engine::Sprite>> LoadSprite(std::string url, std::string relativeFilePath);
    // Downloads the content of every key but "out", reporting into the job up to
    // maximumLoadingJobProgress; a failure opens the error popup and leaves the job open.
    engine::Task<> DownloadAssets(std::vector<std::string> keys, int loadingJobID, float maximumLoadingJobProgress);
    // Whether the content cache has requiredBytes free; clears needCheckStorageSpace.
    bool CheckEnoughStorageSpace(std::int64_t requiredBytes);

    // One GET of a file to cache: the body, or no bytes and the reason (blank link, HTTP error,
    // empty reply). progressFormat is logged with the progress in percent.
    struct Fetched {
        std::vector<std::uint8_t> bytes;
        std::string error;
    };
    static engine::Task<Fetched> Fetch(std::string url, std::string progressFormat);
    // The data folder, where downloads are cached: never read or written through a link.
    static engine::ConfinedFolder DataFolder();
    // Writes a downloaded file into the data folder (its folder created; a temporary name renamed
    // once complete).
    static bool Store(const std::string& relativeFilePath, const std::vector<std::uint8_t>& bytes);

    // "books/{0}/chapters/{1}/{2}.json"; empty (with an error logged) when an id is not a safe name.
    static std::string ChapterScriptPath(const std::string& bookId, const std::string& chapter, const std::string& storyId);
    // The fragment of a dependency download's description that names its bundle in the cache:
    // after the first "[", the last "_" piece without its last 4 characters. Empty when the
    // description has no "Dependencies", has "global", or has no "[".
    static std::string BundleFragment(const std::string& description);
};

}  // namespace Tavrek::Utility
