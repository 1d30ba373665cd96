#pragma once
// Holds the miscellaneous editor data that the catalogue screens read; the start-up marks it
// ready and waits on isDataReady.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include "engine/core/Component.h"

class MiscAssetsBundleManager : public engine::Component {
public:
    static MiscAssetsBundleManager* instance;
    float downloadProgress = 0;
    bool isDataReady = false;

    void StartDownload() { isDataReady = true; }
    float GetDownloadProgress() const { return downloadProgress; }
    bool GetMiscDataLoadStatus() const { return isDataReady; }

protected:
    void Awake() override;
    void OnDestroy() override;
};
