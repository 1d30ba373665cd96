#include "platform/cloud/CloudStorage.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/io/SafePath.h"
#include "platform/EngineService.h"

namespace platform::cloud {

struct CloudStorage::State {
    StorageOptions options;
    int failMetadata = 0;
    int failDownload = 0;

    // The file of a bucket path; throws for a path that would leave the bucket or is missing.
    std::filesystem::path FileOf(const std::string& path) const {
        if (!engine::SafePath::IsSafeRelativePath(path)) throw StorageException("Invalid object path: " + path);
        auto file = options.root / path;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) throw StorageException("Object does not exist at location: " + path);
        return file;
    }
};

CloudStorage::CloudStorage(StorageOptions options) : state_(std::make_shared<State>()) {
    if (options.root.empty()) options.root = std::filesystem::path(engine::Application::contentPath()) / "cloud" / "storage";
    if (options.bytesPerFrame < 1) options.bytesPerFrame = 1;
    state_->options = std::move(options);
}
CloudStorage::~CloudStorage() = default;

CloudStorage& CloudStorage::Instance() { return EngineService<CloudStorage>::CurrentOrInstall(); }
CloudStorage& CloudStorage::Install(StorageOptions options) {
    return EngineService<CloudStorage>::Install(std::make_shared<CloudStorage>(std::move(options)));
}

const std::filesystem::path& CloudStorage::root() const { return state_->options.root; }
std::string CloudStorage::Url(const std::string& path) const { return "gs://tavrek-local/" + path; }

void CloudStorage::FailNextMetadata(int count) { state_->failMetadata = std::max(0, count); }
void CloudStorage::FailNextDownload(int count) { state_->failDownload = std::max(0, count); }

namespace {

engine::Task<StorageMetadata> Metadata(std::shared_ptr<CloudStorage::State> state, std::string path);
engine::Task<> Download(std::shared_ptr<CloudStorage::State> state, std::string path, std::string localFile,
                        std::function<void(std::int64_t, std::int64_t)> progress);

}  // namespace

engine::Task<StorageMetadata> CloudStorage::GetMetadataAsync(std::string path) { return Metadata(state_, std::move(path)); }

engine::Task<> CloudStorage::GetFileAsync(std::string path, std::string localFile,
                                          std::function<void(std::int64_t, std::int64_t)> progress) {
    return Download(state_, std::move(path), std::move(localFile), std::move(progress));
}

namespace {

engine::Task<StorageMetadata> Metadata(std::shared_ptr<CloudStorage::State> state, std::string path) {
    co_await engine::Yield();
    if (state->failMetadata > 0) {
        --state->failMetadata;
        throw StorageException("Metadata request failed: " + path);
    }
    const auto file = state->FileOf(path);
    co_return StorageMetadata{path, static_cast<std::int64_t>(std::filesystem::file_size(file))};
}

engine::Task<> Download(std::shared_ptr<CloudStorage::State> state, std::string path, std::string localFile,
                        std::function<void(std::int64_t, std::int64_t)> progress) {
    co_await engine::Yield();
    const bool fail = state->failDownload > 0;
    if (fail) --state->failDownload;
    const auto file = state->FileOf(path);
    std::ifstream in(file, std::ios::binary);
    const auto total = static_cast<std::int64_t>(std::filesystem::file_size(file));
    const auto folder = std::filesystem::path(localFile).parent_path();
    if (!folder.empty()) engine::FileUtil::CreateDirectory(folder.string());
    std::ofstream out(localFile, std::ios::binary | std::ios::trunc);
    if (!in || !out) throw StorageException("Cannot write " + localFile);
    std::vector<char> slice(static_cast<size_t>(std::min<std::int64_t>(state->options.bytesPerFrame, std::max<std::int64_t>(total, 1))));
    std::int64_t moved = 0;
    while (moved < total) {
        const auto n = std::min<std::int64_t>(static_cast<std::int64_t>(slice.size()), total - moved);
        in.read(slice.data(), n);
        out.write(slice.data(), n);
        moved += n;
        if (fail && moved * 2 >= total) {
            out.close();
            engine::FileUtil::DeleteFile(localFile);
            throw StorageException("Download interrupted: " + path);
        }
        if (progress) progress(moved, total);
        if (moved < total) co_await engine::Yield();
    }
    out.close();
    if (fail) {
        engine::FileUtil::DeleteFile(localFile);
        throw StorageException("Download interrupted: " + path);
    }
    if (!out) throw StorageException("Cannot write " + localFile);
}

}  // namespace

}  // namespace platform::cloud
