#pragma once
// The love level-up popup. The least of it so far: shown when a level is reached (its reward and
// pictures come with the gift and profile screens).
#include "engine/core/scene/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"

class LevelUpPanel : public engine::Component {
public:
    static inline LevelUpPanel* instance = nullptr;
    engine::Ref<engine::GameObject> container;
    int shownCount = 0;

    void LevelUp() {
        ++shownCount;
        if (container) container->SetActive(true);
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
