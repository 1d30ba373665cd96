#pragma once
// The story scene's auto-advance. The least of it so far: the window now waiting for the reader
// (1 character window, 2 narrator window, 3 messenger; 0 none), the player's switch, the hold
// while a page is open over the story, and the forced wait a dialogue line orders.
#include "engine/core/Component.h"

namespace Tavrek::Story {

class AutoPlayDialog : public engine::Component {
public:
    static inline AutoPlayDialog* instance = nullptr;
    int currentWindow = 0;
    bool autoPlayEnabled = false;
    // False while the in-story settings page or the shop is open: reveals and auto-play pause.
    bool checkCanMoveOn = true;
    bool forceAutoPlay = false;
    float forceWaitTime = 1.f;

    void SetCheckCanMoveOn(bool state) { checkCanMoveOn = state; }
    void SetForceAutoPlay(bool state, float waitTime) {
        forceAutoPlay = state;
        forceWaitTime = waitTime;
    }

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace Tavrek::Story
