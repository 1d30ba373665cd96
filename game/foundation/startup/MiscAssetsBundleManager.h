#pragma once
// Holds the miscellaneous editor data (MiscData) that the catalogue screens read, and can
// instead download it as addressable content under "MiscData". The start-up marks it ready and
// waits on isDataReady.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "game/foundation/startup/MiscData.h"

class MiscAssetsBundleManager : public engine::Component {
public:
    static MiscAssetsBundleManager* instance;
    std::string miscDataAddressableKey = "MiscData";
    engine::Ref<MiscData> miscData;
    float downloadProgress = 0;
    bool isDataReady = false;

    void StartDownload() { isDataReady = true; }
    float GetDownloadProgress() const { return downloadProgress; }
    bool GetMiscDataLoadStatus() const { return isDataReady; }
    // Waits for the internet, then downloads (when needed) and loads the data.
    engine::Routine DownloadMiscData();
    // Starts loading the data object; isDataReady is set at once, before it arrives.
    void LoadMiscData();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task<> PlaceMiscData();
};
