#pragma once
// The not-enough-currency popup. The least of it so far: the caller sets the missing currency's
// type (0 diamonds, 1 energy, 2 shards), then opens it; it shows the player's diamonds, energy
// and shards (each balance labelled with its currency's name) and which one ran short, and closes with its button. The shop comes with the shop.
// Every scene that can run short builds one; the first is kept and survives scene loads, later
// copies destroy their own object.
#include "engine/core/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"

class IAPPackPopup : public engine::Component {
public:
    static inline IAPPackPopup* instance = nullptr;
    static inline int notEnoughType = 0;
    bool isShown = false;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Text> diamondsText;
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> shardsText;
    // One message per currency type, shown for the one that ran short.
    engine::Ref<engine::GameObject> shortMessages[3];
    engine::Ref<engine::Button> closeButton;

    void EnablePopup(bool stat, bool showUnlockChoiceTips);

protected:
    void Awake() override;
    void OnDestroy() override;
};
