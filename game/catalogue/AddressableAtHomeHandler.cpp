#include "game/catalogue/AddressableAtHomeHandler.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/startup/SceneController.h"

AddressableAtHomeHandler* AddressableAtHomeHandler::instance = nullptr;

void AddressableAtHomeHandler::Awake() { ClaimPersistentInstance(instance, *this); }

void AddressableAtHomeHandler::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void AddressableAtHomeHandler::DownloadAssests(std::vector<std::string> keys, int loadingJobID,
                                               std::function<void()> finishEvent) {
    queue_.push_back({std::move(keys), loadingJobID, std::move(finishEvent)});
    if (!running_) StartRoutine(IEDownloadQueue());
}

engine::Routine AddressableAtHomeHandler::IEDownloadQueue() {
    running_ = true;
    while (!queue_.empty()) {
        Download download = std::move(queue_.front());
        queue_.pop_front();
        if (download.keys.empty()) {
            engine::Debug::Log(
                engine::Format("Finish download job: {0} because it has 0 key to download", download.loadingJobID));
            if (SceneController::instance) SceneController::instance->UpdateJobProgress(download.loadingJobID, 1.f);
            continue;
        }
        // No remote content catalogue is configured yet, so nothing needs downloading.
        if (SceneController::instance) SceneController::instance->SetTotalDownloadSize(download.loadingJobID, 0.f);
        co_await engine::NextFrame{};
        Finish(download);
    }
    running_ = false;
}

void AddressableAtHomeHandler::Finish(Download& download) {
    if (download.finishEvent) download.finishEvent();
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(download.loadingJobID, 1.f);
    engine::Debug::Log(engine::Format("Finish download job: {0}", download.loadingJobID));
}

void AddressableAtHomeHandler::EnableStorageSpaceInsufficientPopup(bool state, std::function<void()> btnFunction) {
    if (storageSpaceInsufficientPopup) storageSpaceInsufficientPopup->SetActive(state);
    if (!storageSpaceInsufficientBtn) return;
    storageSpaceInsufficientBtn->onClick.RemoveAllListeners();
    if (btnFunction) storageSpaceInsufficientBtn->onClick.Add(std::move(btnFunction), this);
}

bool AddressableAtHomeHandler::IsStoragePopupShown() const {
    return storageSpaceInsufficientPopup && storageSpaceInsufficientPopup->activeInHierarchy();
}
