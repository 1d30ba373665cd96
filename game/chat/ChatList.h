#pragma once
// The AI chat's contact list. So far: its downloads, queued on the home download queue into the
// start-up's chat-list job when it is created.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class ChatList : public engine::Component {
public:
    static ChatList* instance;
    // Addressable keys of the contacts' pictures (editor data).
    std::vector<std::string> downloadKeys;

protected:
    void Awake() override;
    void OnDestroy() override;
};

