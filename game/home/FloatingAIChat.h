#pragma once
// The floating AI chat entry of home. The least of it so far: its chat-locked popup, the character
// chosen for the chat scene and the scene-start job that scene closes.
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class FloatingAIChat : public engine::Component {
public:
    static inline FloatingAIChat* instance = nullptr;
    // Key of the character the chat scene opens with.
    static inline std::string character;
    // The loading jobs of the chat scene (-1: none): its start, and its conversation's downloads
    // and preloads.
    static inline int chatSceneInitJobID = -1;
    static inline int chatAssetsDownloadJobID = -1;
    static inline int chatAssetsPreloadJobID = -1;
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
