#pragma once
// Rebuilds the conversation from the chat save. The least of it so far: one bubble per saved
// record of the current character (a picture record as its picture id), and the conversation's
// two loading jobs closed (its downloads and preloads come with the conversation screen).
#include "engine/core/scene/Component.h"

class LoadChatRecord : public engine::Component {
public:
    static inline LoadChatRecord* instance = nullptr;
    void LoadData();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
