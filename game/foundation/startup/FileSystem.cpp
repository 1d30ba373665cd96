/*
 * Serves files from the data folder, fetching them over HTTP when they are absent, and downloads
 * addressable content key by key. A file request passes from LoadText to Load, which checks the
 * path, then looks on disk, and only then goes through Fetch and Store. DownloadAssets first asks
 * for the download size, waits until that much space is free, and then downloads one key after
 * another, handing bundle fragments to AddressDeleteManager and progress to SceneController. The
 * popup's callback and the waiting download communicate through needCheckStorageSpace. Managers
 * that do not exist are skipped, so the work goes on without their popup or progress bar.
 */
#include "game/foundation/startup/FileSystem.h"

#include <cctype>

#include "engine/content/Addressables.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/ConfinedFolder.h"
#include "engine/io/SafePath.h"
#include "engine/net/WebRequest.h"
#include "engine/text/Format.h"
#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/catalogue/BookCoverManager.h"
#include "game/foundation/startup/AddressDeleteManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/home/PopupError.h"

namespace Tavrek::Utility {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

// An empty text counts as blank too, since the loop then finds nothing to object to. The
// characters are read as unsigned because std::isspace is undefined for negative values.
bool IsBlank(const std::string& s) {
    for (unsigned char c : s)
        if (!std::isspace(c)) return false;
    return true;
}

void ShowErrorPopup() {
    if (PopupError::instance) PopupError::instance->ShowNoInternetConnectionOrGeneralErrorPopup();
}

void SetJob(int id, float progress) {
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(id, progress);
}

}  // namespace

// ---- files ------------------------------------------------------------------------------------

engine::Task<std::vector<std::uint8_t>> FileSystem::Load(std::string url, std::string relativeFilePath) {
    std::vector<std::uint8_t> result;
    // Checked before anything touches the disk or the network, so a refused path costs no
    // download.
    if (!engine::SafePath::IsSafeRelativePath(relativeFilePath)) {
        engine::Debug::LogError("Refused a cache path outside the data folder: \"" + relativeFilePath + "\"");
        co_return result;
    }
    const engine::ConfinedFolder data = DataFolder();
    const std::string path = data.PathOf(relativeFilePath);
    if (data.FileExists(relativeFilePath)) {
        engine::Debug::Log("Found the text file in: " + path);
        // A cached file ends the call either way: when it exists but cannot be read, the result is
        // empty and no download is tried.
        if (auto bytes = data.ReadAllBytes(relativeFilePath)) co_return *bytes;
        engine::Debug::LogError("Cannot read the cached file: " + path);
        co_return result;
    }
    // The url can be moved away because it is not needed again, while relativeFilePath is still
    // used by Store below. Bytes are returned only once they have been stored, so a download that
    // could not be written counts as a failure and comes back empty.
    auto fetched = co_await Fetch(std::move(url), "Download progress: {0}%");
    if (!fetched.error.empty()) {
        engine::Debug::LogError(fetched.error);
    } else if (!Store(relativeFilePath, fetched.bytes)) {
        engine::Debug::LogError("Cannot store the downloaded file: " + path);
    } else {
        result = std::move(fetched.bytes);
    }
    co_return result;
}

// The texts are taken by value because the coroutine goes on after it has been suspended:
// progressFormat is read after the co_await, when a caller's temporary could already be gone.
engine::Task<FileSystem::Fetched> FileSystem::Fetch(std::string url, std::string progressFormat) {
    Fetched fetched;
    if (IsBlank(url)) {
        fetched.error = "Download link is blank or with white space: " + url;
        co_return fetched;
    }
    engine::Debug::Log("File could not be found, downloading it from: " + url);
    auto request = engine::net::WebRequest::Get(url);
    co_await request->SendAsync();
    engine::Debug::Log(engine::Format(progressFormat, request->downloadProgress() * 100));
    // Each outcome sets either error or bytes, never both, which is why Load can decide by error
    // alone. An empty body is an error, so that no empty file gets cached and then found on later
    // calls.
    if (request->result() != engine::net::WebRequestResult::Success)
        fetched.error = "Error occurred while downloading story: " + request->error();
    else if (request->data().empty())
        fetched.error = "Error occurred after download the story: empty return.";
    else
        fetched.bytes = request->data();
    // Comes last, after the error text or the body has been taken from the request.
    request->Dispose();
    co_return fetched;
}

engine::ConfinedFolder FileSystem::DataFolder() { return engine::ConfinedFolder(engine::Application::persistentDataPath()); }

bool FileSystem::Store(const std::string& relativeFilePath, const std::vector<std::uint8_t>& bytes) {
    return DataFolder().WriteAllBytesAtomic(relativeFilePath, bytes);
}

engine::Task<std::optional<std::string>> FileSystem::LoadText(std::string url, std::string relativeFilePath) {
    engine::Debug::Log("doing load text job: " + std::to_string(totalJobCount));
    ++totalJobCount;
    try {
        auto bytes = co_await Load(std::move(url), std::move(relativeFilePath));
        // Load reports ordinary failures as no bytes, which become an empty text here, so a caller
        // has to check for that as well as for nullopt.
        co_return std::string(bytes.begin(), bytes.end());
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        co_return std::nullopt;
    }
}

engine::Task<std::shared_ptr<engine::Sprite>> FileSystem::LoadSprite(std::string, std::string relativeFilePath) {
    engine::Debug::Log("doing load sprite job: " + std::to_string(totalJobCount));
    ++totalJobCount;
    co_return BookCoverManager::instance ? BookCoverManager::instance->GetCoverSprite(relativeFilePath) : nullptr;
}

std::string FileSystem::ChapterScriptPath(const std::string& bookId, const std::string& chapter, const std::string& storyId) {
    // All three ids are checked before any of them enters the path, and a space is refused on top
    // of what IsSafeName rejects.
    for (const std::string* id : {&bookId, &chapter, &storyId})
        if (!engine::SafePath::IsSafeName(*id) || id->find(' ') != std::string::npos) {
            engine::Debug::LogError("Refused a content id that is not a plain name: \"" + *id + "\"");
            return {};
        }
    // For example "b1", "3" and "s9" give "books/b1/chapters/3/s9.json".
    return engine::Format("books/{0}/chapters/{1}/{2}.json", bookId, chapter, storyId);
}

// ---- content downloads ------------------------------------------------------------------------

std::string FileSystem::BundleFragment(const std::string& description) {
    if (description.find("Dependencies") == std::string::npos || description.find("global") != std::string::npos)
        return {};
    const size_t open = description.find('[');
    if (open == std::string::npos) return {};
    const std::string after = description.substr(open + 1);
    // Traced on "Dependencies [book1_ab12cd34.bun": after the bracket comes "book1_ab12cd34.bun",
    // the piece after the last underscore is "ab12cd34.bun", and without its last 4 characters it
    // is "ab12cd34". With no underscore the whole text after the bracket is the piece.
    const size_t underscore = after.rfind('_');
    const std::string piece = underscore == std::string::npos ? after : after.substr(underscore + 1);
    // The size test keeps the unsigned subtraction from wrapping; a piece of 4 characters or fewer
    // gives an empty fragment, which DownloadAssets does not record.
    return piece.size() > 4 ? piece.substr(0, piece.size() - 4) : std::string();
}

bool FileSystem::CheckEnoughStorageSpace(std::int64_t requiredBytes) {
    // Cleared on every check, so that after a failed one DownloadAssets waits until the popup's
    // callback sets it again.
    needCheckStorageSpace = false;
    const std::int64_t free = engine::ContentCache::spaceFree();
    engine::Debug::Log(engine::Format("Storage required: {0}MB, Available: {1}MB, Occupied: {2}MB, Path: {3}",
                                      static_cast<double>(requiredBytes) / kMegabyte, static_cast<double>(free) / kMegabyte,
                                      static_cast<double>(engine::ContentCache::spaceOccupied()) / kMegabyte,
                                      engine::ContentCache::path()));
    return free >= requiredBytes;
}

engine::Task<> FileSystem::DownloadAssets(std::vector<std::string> keys, int loadingJobID, float max) {
    engine::Debug::Log(engine::Format("Start Addressable download job: {0}", loadingJobID));
    if (keys.empty()) {
        engine::Debug::Log(engine::Format("Finish downloading assets with job id {0} because it has 0 key to download", loadingJobID));
        // With nothing to download the job still moves to max, just as after a complete download,
        // so that it does not stay behind.
        SetJob(loadingJobID, max);
        co_return;
    }
    auto sizeQuery = engine::Addressables::GetDownloadSizeAsync(keys);
    while (!sizeQuery->IsDone()) co_await engine::Yield();
    if (sizeQuery->Status() == engine::AsyncOperationStatus::Failed) {
        engine::Debug::LogError("FileSystem GetDownloadSizeAsync Error\n" + sizeQuery->OperationException());
        // The query is released on both ways out, here and after the storage check, each time once
        // its exception text or size has been read.
        engine::Addressables::Release(sizeQuery);
        ShowErrorPopup();
        co_return;
    }
    const std::int64_t size = sizeQuery->downloadSize;
    totalDownloadSize += size;
    // A size of 0 skips the storage check but not the loop over the keys below, so fragments are
    // still recorded for content that needs no download.
    if (size > 0) {
        // Each download is checked against what it still needs, not the sum of the run's downloads.
        needCheckStorageSpace = true;
        // Repeats until enough space is free: each round opens the popup, yields frame by frame
        // until its callback sets the flag, then measures again. There is no other way out of this
        // loop.
        while (!CheckEnoughStorageSpace(size)) {
            engine::Debug::LogWarning("Not enough storage.");
            if (AddressableAtHomeHandler::instance)
                AddressableAtHomeHandler::instance->EnableStorageSpaceInsufficientPopup(true, [this] { needCheckStorageSpace = true; });
            while (!needCheckStorageSpace) co_await engine::Yield();
        }
        if (AddressableAtHomeHandler::instance) AddressableAtHomeHandler::instance->EnableStorageSpaceInsufficientPopup(false);
        // The size is passed on in megabytes: 5,242,880 bytes become 5.
        if (SceneController::instance)
            SceneController::instance->SetTotalDownloadSize(loadingJobID, static_cast<float>(static_cast<double>(size) / kMegabyte));
    }
    engine::Addressables::Release(sizeQuery);
    engine::Debug::Log(engine::Format("Real Start Addressable download job:  {0}", loadingJobID));
    int finished = 0;
    // Counts every key, "out" included, although the loop skips that one without raising finished.
    // The reported progress can therefore stay below max until the last SetJob.
    const float count = static_cast<float>(keys.size());
    for (const auto& key : keys) {
        if (key == kOutKey) continue;
        auto download = engine::Addressables::DownloadDependenciesAsync(key);
        const std::string fragment = BundleFragment(download->DebugName());
        // Handed over as soon as the download starts, so the fragment is passed on even if that
        // download fails later.
        if (!fragment.empty()) {
            engine::Debug::LogWarning("Final Str : " + fragment);
            if (Tavrek::AddressDeleteManager::instance) Tavrek::AddressDeleteManager::instance->AddNewAddressRecordData(fragment);
        }
        while (!download->IsDone()) {
            engine::Debug::Log(engine::Format("Addressable Dowloading {0} with key {1}", loadingJobID, key));
            // The keys share the range up to max equally, whatever their size. With max 0.8, 4
            // keys, 1 finished and the current one half done, this reports 0.8 * (0.5 + 1) / 4 =
            // 0.3.
            SetJob(loadingJobID, max * ((download->PercentComplete() + static_cast<float>(finished)) / count));
            co_await engine::Yield();
        }
        // The first failing key ends the whole job: later keys are not tried and the progress
        // stays at its last value.
        if (download->Status() == engine::AsyncOperationStatus::Failed) {
            engine::Debug::LogError(engine::Format("Addressable download error {0}", download->OperationException()));
            ShowErrorPopup();
            engine::Addressables::Release(download);
            co_return;
        }
        engine::Addressables::Release(download);
        ++finished;
    }
    engine::Debug::Log(engine::Format("Finish downloading assets with job id {0}", loadingJobID));
    // Closes the gap left by skipped keys and by the last progress reported before a download was
    // done.
    SetJob(loadingJobID, max);
}

}  // namespace Tavrek::Utility
