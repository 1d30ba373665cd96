#pragma once
// Cloud storage: files under a bucket, read by path ("Video/intro.enc"). The local stand-in is a
// folder tree (cloud/storage in the content folder unless set); metadata gives a file's size, and
// a download copies the file to a local path over frames at a settable rate, reporting progress on
// the main thread. Paths are relative and stay inside the bucket. Failures (a missing file, an
// injected fault) end the task with a StorageException.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/tasks/Task.h"

namespace platform::cloud {

class StorageException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StorageMetadata {
    std::string Path;
    std::int64_t SizeBytes = 0;
};

struct StorageOptions {
    std::filesystem::path root{};             // default: cloud/storage in the content folder
    std::int64_t bytesPerFrame = 256 * 1024;  // download rate
};

class CloudStorage {
public:
    explicit CloudStorage(StorageOptions options = {});
    ~CloudStorage();
    CloudStorage(const CloudStorage&) = delete;
    CloudStorage& operator=(const CloudStorage&) = delete;

    // The service of the running engine, made on first use and ended with the engine.
    static CloudStorage& Instance();
    static CloudStorage& Install(StorageOptions options);

    const std::filesystem::path& root() const;
    // The file's address as logged, "gs://<bucket>/<path>".
    std::string Url(const std::string& path) const;

    // Completes on a later frame.
    engine::Task<StorageMetadata> GetMetadataAsync(std::string path);
    // Writes the file to localFile (created or truncated), one slice a frame; progress gets the
    // bytes transferred and the total after every slice. A failed download leaves no local file.
    engine::Task<> GetFileAsync(std::string path, std::string localFile,
                                std::function<void(std::int64_t transferred, std::int64_t total)> progress = {});

    // Tests: the next count metadata requests (downloads) fail.
    void FailNextMetadata(int count = 1);
    void FailNextDownload(int count = 1);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace platform::cloud
