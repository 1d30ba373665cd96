#pragma once
// The card collection. The least of it so far: shown over home with the home, back and diamonds
// bar and a back action that closes it again.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class CardInventory : public engine::Component {
public:
    static inline CardInventory* instance = nullptr;
    static CardInventory* Instance() { return instance; }
    engine::Ref<engine::GameObject> container;

    void EnableContainer(bool state);
    bool IsContainerActive() const { return container && container->activeInHierarchy(); }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
