#pragma once
// The home download queue: addressable content that home screens need, measured as soon as it is
// asked for and then downloaded one request at a time in the order asked, each reported into the
// caller's loading job (its size, its progress, closed when the content is on the device). It also
// starts the content system, cleaning the bundle cache of versions the catalogue no longer lists,
// and owns the not-enough-storage popup.
//
// Storage: a request is checked against the bytes still to be downloaded by every measured request
// that has not finished (its own included), not against what the run has downloaded so far. The
// popup's retry re-checks every request waiting on it.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/ui/widgets/Button.h"

class AddressableAtHomeHandler : public engine::Component {
public:
    static AddressableAtHomeHandler* instance;
    engine::Ref<engine::GameObject> storageSpaceInsufficientPopupContainer;
    engine::Ref<engine::Button> storageSpaceInsufficientPopupBtn;

    bool addressablesInitFinished = false;
    // Bytes measured for requests not yet downloaded; a finished or failed download gives its share back.
    std::int64_t pendingDownloadSize = 0;

    // Queues the download of the keys' content (keys or labels) into the open job; finishEvent (may
    // be empty) runs once everything is on the device, before the job closes. Returns at once.
    void DownloadAssests(std::vector<std::string> keys, int loadingJobID, std::function<void()> finishEvent = {});
    // Shows or hides the popup; either way its button's actions are replaced by btnFunction (when given).
    void EnableStorageSpaceInsufficientPopup(bool state, std::function<void()> btnFunction = {});
    bool IsStoragePopupShown() const;
    // The popup's retry: every request waiting on the storage check checks again.
    void OnClick_RetryEnoughCheckStorageSpace();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Download {
        std::vector<std::string> keys;
        int loadingJobID = -1;
        std::function<void()> finishEvent;
        std::int64_t size = 0;
    };
    engine::Routine IEInitAddressables();
    engine::Routine IEQueueRunner();
    engine::Routine IEMeasure(Download download);
    engine::Routine IEDownload(Download download);
    bool CheckStorageSpace() const;

    std::deque<Download> coroutineQueue;
    // Presses of the retry button so far; a waiting request checks again once it grows.
    int storageRetryPresses_ = 0;
};
