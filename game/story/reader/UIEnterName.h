#pragma once
// The player-name prompt of "@story asks". The least of it so far: shown or hidden; its confirm
// button (which stores "PlayerName" and continues the story) comes with the reader's windows.
#include "game/foundation/startup/SceneSingleton.h"

namespace Tavrek::Story::UI {

class UIEnterName : public Tavrek::Utility::SceneSingleton<UIEnterName> {
public:
    bool isShown = false;
    virtual void EnableUIEnterNameCanvas(bool stat) { isShown = stat; }
};

}  // namespace Tavrek::Story::UI
