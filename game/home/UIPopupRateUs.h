#pragma once
// The rate-us prompt ("UIPopupRateUs"). The least of it so far: opened from a story it takes
// the player home when it closes.
#include "engine/core/scene/Component.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/foundation/story/SystemController.h"

class UIPopupRateUs : public engine::Component {
public:
    bool insideStory = false;

    void OnClick_Close() {
        if (auto* popup = GetComponent<engine::UIPopup>()) popup->Hide();
        if (insideStory && SystemController::instance) SystemController::instance->SaveGameRecordAndLoadScene();
    }
};
