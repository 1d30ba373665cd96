#pragma once
// The summoning screen. The least of it so far: shown over home with moonstones in place of energy
// and shards, and a back action that closes it and restores the top bar.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class GachaUIManager : public engine::Component {
public:
    static inline GachaUIManager* instance = nullptr;
    engine::Ref<engine::GameObject> container;

    void EnableContainer(bool state);
    bool IsContainerActive() const { return container && container->activeInHierarchy(); }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
