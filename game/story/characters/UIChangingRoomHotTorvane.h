#pragma once
// The avatar dress-up room, held by the main screen. So far: its background download, queued on
// the home download queue into the start-up's dress-up job when it is created.
#include <string>

#include "engine/core/Component.h"

class UIChangingRoomHotTorvane : public engine::Component {
public:
    static UIChangingRoomHotTorvane* instance;
    // Addressable key of the player's room background (editor data; none configured yet).
    std::string MCBGName;

protected:
    void Awake() override;
    void OnDestroy() override;
};
