/*
 * Takes download requests through two stages, a measuring routine per request and a single runner
 * that downloads them in turn. DownloadAssests starts IEMeasure, which waits for the content
 * system, asks for the size, holds the request back while storage is short and then pushes it onto
 * coroutineQueue. IEQueueRunner pops from that queue and awaits IEDownload before taking the next.
 * The stages share pendingDownloadSize, raised after measuring and lowered when a download ends,
 * and storageRetryPresses_, which wakes the requests waiting for storage.
 */
#include "game/catalogue/AddressableAtHomeHandler.h"

#include "engine/content/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/io/FileUtil.h"
#include "engine/text/Format.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/startup/SceneController.h"
#include "game/home/PopupError.h"
#include "game/services/FirebaseManager.h"

AddressableAtHomeHandler* AddressableAtHomeHandler::instance = nullptr;

namespace {

constexpr double kBytesPerMb = 1048576.0;
// The division runs in double so that large byte counts keep their precision until the final cast:
// 5242880 bytes give 5.
float Mb(std::int64_t bytes) { return static_cast<float>(static_cast<double>(bytes) / kBytesPerMb); }

void UpdateJob(int job, float progress) {
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(job, progress);
}

void ShowDownloadError() {
    if (PopupError::instance) PopupError::instance->ShowNoInternetConnectionOrGeneralErrorPopup();
}

}  // namespace

// A second handler is destroyed, but the content system's start-up still runs for it once more.
void AddressableAtHomeHandler::Awake() {
    ClaimPersistentInstance(instance, *this);
    StartRoutine(IEInitAddressables());
}

// The runner can start before the content system is ready, because IEMeasure queues nothing until
// addressablesInitFinished is set.
void AddressableAtHomeHandler::Start() { StartRoutine(IEQueueRunner()); }

void AddressableAtHomeHandler::OnDestroy() { ReleasePersistentInstance(instance, *this); }

engine::Routine AddressableAtHomeHandler::IEInitAddressables() {
    auto init = engine::Addressables::InitializeAsync();
    co_await engine::WaitUntil([op = init.get()] { return op->IsDone(); });
    // A failed start-up is logged and the routine carries on, since leaving
    // addressablesInitFinished false would keep the measuring routines waiting forever.
    if (init->Status() == engine::AsyncOperationStatus::Failed) engine::Debug::LogError(init->OperationException());
    engine::Addressables::Release(init);
    if (!engine::FileUtil::DirectoryExists(engine::ContentCache::path())) {
        engine::Debug::Log("No need to clean bundle cache");
        addressablesInitFinished = true;
        co_return;
    }
    // The cache cannot be cleaned while bundles of another caller download.
    co_await engine::WaitUntil([] { return engine::Addressables::RunningCount() == 0; });
    engine::Debug::Log("Start cleaning bundle cache");
    engine::ContentCache::CleanUnreferenced();
    engine::Debug::Log("Finish cleaning bundle cache");
    // Set last, so this handler's own requests are not measured or downloaded until the cleaning
    // is over.
    addressablesInitFinished = true;
}

engine::Routine AddressableAtHomeHandler::IEQueueRunner() {
    while (true) {
        // The wait hands control back to the engine; without it an empty queue would spin here and
        // block the frame.
        if (coroutineQueue.empty()) {
            co_await engine::NextFrame{};
            continue;
        }
        // The request leaves the queue before its download starts, so requests measured meanwhile
        // line up behind it.
        Download next = std::move(coroutineQueue.front());
        coroutineQueue.pop_front();
        // Awaiting the download is what limits the queue to one request at a time.
        co_await IEDownload(std::move(next));
    }
}

void AddressableAtHomeHandler::DownloadAssests(std::vector<std::string> keys, int loadingJobID,
                                               std::function<void()> finishEvent) {
    // The size starts at 0 and is filled in by IEMeasure.
    StartRoutine(IEMeasure({std::move(keys), loadingJobID, std::move(finishEvent), 0}));
}

engine::Routine AddressableAtHomeHandler::IEMeasure(Download download) {
    if (download.keys.empty()) {
        engine::Debug::Log(
            engine::Format("Finish download job: {0} because it has 0 key to download", download.loadingJobID));
        UpdateJob(download.loadingJobID, 1.f);
        co_return;
    }
    co_await engine::WaitUntil([this] { return addressablesInitFinished; });
    auto query = engine::Addressables::GetDownloadSizeAsync(download.keys);
    co_await engine::WaitUntil([op = query.get()] { return op->IsDone(); });
    if (query->Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::LogError("AddressableAtHomeHandler GetDownloadSizeAsync Error\n" + query->OperationException());
        ShowDownloadError();
        engine::Addressables::Release(query);
        co_return;
    }
    download.size = query->downloadSize;
    engine::Addressables::Release(query);
    // Content already on the device still passes through the queue, so its finish event waits its
    // turn behind earlier requests. It needs no storage check and adds nothing to
    // pendingDownloadSize.
    if (download.size == 0) {
        coroutineQueue.push_back(std::move(download));
        co_return;
    }
    // Counted before the check so that requests see each other. With 400 MB free, a 300 MB request
    // passes alone; a 200 MB one measured while the first is still pending compares 500 MB with
    // the free space and brings up the popup.
    pendingDownloadSize += download.size;
    while (!CheckStorageSpace()) {
        engine::Debug::LogWarning("Not enough storage.");
        if (FirebaseManager::instance) FirebaseManager::instance->LogEvent("Storage_NotEnough");
        EnableStorageSpaceInsufficientPopup(true, [this] { OnClick_RetryEnoughCheckStorageSpace(); });
        // Waiting on a change of the counter, rather than on a flag someone must reset, lets a
        // single press wake all the waiting requests.
        const int presses = storageRetryPresses_;
        co_await engine::WaitUntil([this, presses] { return storageRetryPresses_ != presses; });
    }
    EnableStorageSpaceInsufficientPopup(false);
    if (SceneController::instance) SceneController::instance->SetTotalDownloadSize(download.loadingJobID, Mb(download.size));
    coroutineQueue.push_back(std::move(download));
}

bool AddressableAtHomeHandler::CheckStorageSpace() const {
    const std::int64_t free = engine::ContentCache::spaceFree();
    engine::Debug::Log(engine::Format("Storage required: {0}MB, Available: {1}MB, Occupied: {2}MB, Path: {3}",
                                      Mb(pendingDownloadSize), Mb(free), Mb(engine::ContentCache::spaceOccupied()),
                                      engine::ContentCache::path()));
    return free >= pendingDownloadSize;
}

engine::Routine AddressableAtHomeHandler::IEDownload(Download download) {
    engine::Debug::Log(engine::Format("Start AddressableAtHome download job: {0}", download.loadingJobID));
    // A request of size 0 skips the download and goes straight to its finish event.
    if (download.size > 0) {
        const float keyCount = static_cast<float>(download.keys.size());
        int finished = 0;
        for (const auto& key : download.keys) {
            auto handle = engine::Addressables::DownloadDependenciesAsync(key);
            while (!handle->IsDone()) {
                // Keys weigh the same whatever their size: with 4 keys, 1 finished and the current
                // one half done, the progress is (0.5 + 1) / 4 = 0.375.
                UpdateJob(download.loadingJobID, (handle->PercentComplete() + static_cast<float>(finished)) / keyCount);
                co_await engine::NextFrame{};
            }
            // The status is read before the release, after which the handle should no longer be
            // used.
            const bool failed = handle->Status() != engine::AsyncOperationStatus::Succeeded;
            engine::Addressables::Release(handle);
            // The first key that fails ends the request: the keys after it are not tried and the
            // finish event does not run.
            if (failed) {
                engine::Debug::LogError("Error occured when downloading assets at home");
                // The full measured size is given back, even if some keys did arrive, or later
                // storage checks would go on counting this request.
                pendingDownloadSize -= download.size;
                ShowDownloadError();
                co_return;
            }
            ++finished;
        }
        pendingDownloadSize -= download.size;
    }
    if (download.finishEvent) download.finishEvent();
    UpdateJob(download.loadingJobID, 1.f);
    engine::Debug::Log(engine::Format("Finish download job: {0}", download.loadingJobID));
}

void AddressableAtHomeHandler::EnableStorageSpaceInsufficientPopup(bool state, std::function<void()> btnFunction) {
    if (storageSpaceInsufficientPopupContainer) storageSpaceInsufficientPopupContainer->SetActive(state);
    if (!storageSpaceInsufficientPopupBtn) return;
    // Clearing first keeps repeated failed checks from stacking retry actions on the button, which
    // would make one press count several times.
    storageSpaceInsufficientPopupBtn->onClick.RemoveAllListeners();
    if (btnFunction) storageSpaceInsufficientPopupBtn->onClick.Add(std::move(btnFunction), this);
}

bool AddressableAtHomeHandler::IsStoragePopupShown() const {
    return storageSpaceInsufficientPopupContainer && storageSpaceInsufficientPopupContainer->activeInHierarchy();
}

void AddressableAtHomeHandler::OnClick_RetryEnoughCheckStorageSpace() {
    AudioManager::PlayClick();
    // Raising the counter is all the retry does; the routines suspended in IEMeasure notice the
    // new value and run CheckStorageSpace again.
    ++storageRetryPresses_;
}
