#pragma once
// The popup shown when the device clock disagrees with the server's by more than the login allows.
// Its retry checks the clocks again (the login goes on once they agree); developer builds also get
// a button that goes on with the login as if the clocks agreed.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"

// A persistent popup: the first instance is kept and survives scene loads, later copies
// destroy their object.
class PopupDeviceTimeInvalid : public engine::Component {
public:
    static PopupDeviceTimeInvalid* instance;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Button> retryBtn;
    // Shown only in developer builds.
    engine::Ref<engine::Button> debugCloseBtn;
    // Editor data: a developer build (false in a player's game).
    bool developerBuild = false;

    void EnableContainer(bool state);
    bool IsContainerShown() const;
    // Hides the popup and checks the clocks again.
    void OnClick_RetryTimeCheck();
    // The developer button: hides the popup and fetches the player's data all the same; nothing
    // outside developer builds.
    void OnClick_Debug_ForceCloseContainerAndStartGame();

protected:
    void Awake() override;
    void OnDestroy() override;
};
