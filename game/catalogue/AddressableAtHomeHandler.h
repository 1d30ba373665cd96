#pragma once
// The home download queue: downloads of addressable content queued by the home screen's parts,
// run one at a time in order, each reported into a loading job; and its not-enough-storage
// popup, whose button retries the download that waits behind it.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

class AddressableAtHomeHandler : public engine::Component {
public:
    static AddressableAtHomeHandler* instance;
    engine::Ref<engine::GameObject> storageSpaceInsufficientPopup;
    engine::Ref<engine::Button> storageSpaceInsufficientBtn;

    // Queues a download of the keys' content into the job; finishEvent runs before the job closes.
    void DownloadAssests(std::vector<std::string> keys, int loadingJobID, std::function<void()> finishEvent = {});
    // Shows or hides the popup; its button's listeners are replaced by btnFunction (when given).
    void EnableStorageSpaceInsufficientPopup(bool state, std::function<void()> btnFunction = {});
    bool IsStoragePopupShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Download {
        std::vector<std::string> keys;
        int loadingJobID;
        std::function<void()> finishEvent;
    };
    engine::Routine IEDownloadQueue();
    void Finish(Download& download);
    std::deque<Download> queue_;
    bool running_ = false;
};
