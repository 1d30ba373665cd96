#pragma once
// The AI chat's contact list. So far: its downloads, queued on the home download queue into the
// start-up's chat-list job when it is created.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

class ChatList : public engine::Component {
public:
    static ChatList* instance;
    // Addressable keys of the contacts' pictures (editor data).
    std::vector<std::string> downloadKeys;
    engine::Ref<engine::GameObject> container;

    // Shown over home with the back and shards bar and a back action that returns home.
    void EnableContainer(bool state);
    bool IsContainerActive() const { return container && container->activeInHierarchy(); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

