#pragma once
// The FAQ page. The least of it so far: shown or hidden, and its close button (UIMainScreen binds
// it, as the page's back action is on its back stack).
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class UIFAQPopup : public engine::Component {
public:
    engine::Ref<engine::GameObject> container;

    void EnableFAQPageCanvas(bool state) {
        if (container) container->SetActive(state);
    }
    bool IsShown() const { return container && container->activeSelf(); }
};
