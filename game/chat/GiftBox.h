#pragma once
// The gift box of the chat scene. The least of it so far: its fill at the scene start and the
// refresh of one gift's count (the gift screens fill it in).
#include <string>

#include "engine/core/scene/Component.h"

class GiftBox : public engine::Component {
public:
    static inline GiftBox* instance = nullptr;
    int initCount = 0;
    std::string lastUpdated;

    void InitGiftBox() { ++initCount; }
    void UpdateGiftBox(const std::string& itemName) { lastUpdated = itemName; }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
