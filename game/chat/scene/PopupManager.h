#pragma once
// The chat scene's small popups: index 0 shows the first of its list; other indexes do nothing.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class PopupManager : public engine::Component {
public:
    static inline PopupManager* instance = nullptr;
    std::vector<engine::Ref<engine::GameObject>> popups;

    void OpenSubMenu(int index) {
        if (index == 0 && !popups.empty() && popups[0]) popups[0]->SetActive(true);
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
