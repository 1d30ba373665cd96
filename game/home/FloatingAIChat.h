#pragma once
// The floating AI chat entry of home. The least of it so far: its chat-locked popup.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class FloatingAIChat : public engine::Component {
public:
    static inline FloatingAIChat* instance = nullptr;
    engine::Ref<engine::GameObject> chatLockedPopup;

    void EnableChatLockedPopup(bool state) {
        if (chatLockedPopup) chatLockedPopup->SetActive(state);
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
