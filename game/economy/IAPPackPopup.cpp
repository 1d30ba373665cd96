#include "game/economy/IAPPackPopup.h"

#include "game/foundation/player/PlayFabUserDataManager.h"

void IAPPackPopup::Awake() {
    instance = this;
    if (closeButton) closeButton->onClick.Add([this] { EnablePopup(false, false); });
    if (container) container->SetActive(false);
}

void IAPPackPopup::EnablePopup(bool stat, bool /*showUnlockChoiceTips*/) {
    isShown = stat;
    if (stat) {
        auto* data = PlayFabUserDataManager::instance;
        auto show = [data](engine::Ref<engine::Text>& label, const char* id) {
            if (label) label->text = std::to_string(data ? data->ReadRewardItemAmount(id) : 0);
        };
        show(diamondsText, "currency_diamonds");
        show(energyText, "currency_energy");
        show(shardsText, "currency_shards");
        for (int i = 0; i < 3; ++i)
            if (shortMessages[i]) shortMessages[i]->SetActive(i == notEnoughType);
    }
    if (container) container->SetActive(stat);
}
