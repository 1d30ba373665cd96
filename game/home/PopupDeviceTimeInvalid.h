#pragma once
// The popup shown when the device clock disagrees with the server's.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A persistent popup: the first instance is kept and survives scene loads, later copies
// destroy their object.
class PopupDeviceTimeInvalid : public engine::Component {
public:
    static PopupDeviceTimeInvalid* instance;
    engine::Ref<engine::GameObject> container;

    void EnableContainer(bool state);
    bool IsContainerShown() const;
    // The developer button: hides the popup and fetches the player's data all the same.
    void OnClick_DebugFetchAllData();

protected:
    void Awake() override;
    void OnDestroy() override;
};
