#pragma once
// What the ad network and its consent service put on screen on this device: while an ad is
// shown, a top canvas "Advertisement" whose Close control appears after a few seconds of game
// time and closes the ad; while the consent form is up, the form with its two answers.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"

namespace engine {
class Button;
}

class AdScreens : public engine::Component {
public:
    static constexpr float kCloseAfterSeconds = 5;
    static constexpr int kSortingOrder = 200;  // above the loading screen and every popup

    engine::Ref<engine::GameObject> adCanvas;
    engine::Ref<engine::GameObject> closeControl;
    engine::Ref<engine::GameObject> consentCanvas;

    // The two canvases under parent, wired to a new AdScreens on it.
    static AdScreens& Build(engine::GameObject& parent);

    void OnClick_Close();
    void OnClick_Consent(bool consent);

protected:
    void Update() override;

private:
    float shownFor_ = 0;
};
