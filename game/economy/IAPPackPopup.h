#pragma once
// The not-enough-currency popup: the caller sets the missing currency's type (0 diamonds,
// 1 energy, 2 shards), then opens it; it shows the player's diamonds, energy and shards (each
// balance labelled with its currency's name), the group of the missing one with a button to the
// matching shop page and, when rewarded ads for it are on, one to the shop's ad rows. The shop
// buttons close it at the end of the frame.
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
    bool needDisableInLateUpdate = false;
    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Text> diamondsText;
    engine::Ref<engine::Text> energyText;
    engine::Ref<engine::Text> shardsText;
    // One group per currency type, shown for the one that ran short.
    engine::Ref<engine::GameObject> shortMessages[3];
    // Per type: the shop button, the watch-ad button and its first-time highlight.
    engine::Ref<engine::Button> shopButtons[3];
    engine::Ref<engine::Button> watchAdButtons[3];
    engine::Ref<engine::GameObject> watchAdBlings[3];
    engine::Ref<engine::Button> closeButton;

    void EnablePopup(bool stat, bool showUnlockChoiceTips);
    void ButtonClosePopup() { EnablePopup(false, false); }
    void ClosePopupInLateUpdate() { needDisableInLateUpdate = true; }
    void OnClick_ShopButton(int shopType);
    void OnClick_WatchAdButton(int shopType);
    static void OpenShop(int shopType);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
};
