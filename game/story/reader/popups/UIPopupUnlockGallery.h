#pragma once
// The popup that presents what the finished chapter unlocked in the gallery. The least of it so
// far: the ending being announced, set by the story when it records a reached ending.
#include <string>

#include "engine/core/scene/Component.h"

class UIPopupUnlockGallery : public engine::Component {
public:
    static inline UIPopupUnlockGallery* instance = nullptr;
    std::string unlockingEndingItemPlotName;

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
