#include "game/economy/IAPPackPopup.h"

#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/PersistentInstance.h"

void IAPPackPopup::Awake() {
    if (!ClaimPersistentInstance(instance, *this)) return;
    if (closeButton) closeButton->onClick.Add([this] { EnablePopup(false, false); });
    if (container) container->SetActive(false);
}

void IAPPackPopup::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void IAPPackPopup::EnablePopup(bool stat, bool /*showUnlockChoiceTips*/) {
    isShown = stat;
    if (stat) {
        auto* data = PlayFabUserDataManager::instance;
        auto* language = MultiLanguageManager::instance;
        auto show = [data, language](engine::Ref<engine::Text>& label, const char* id, const char* nameKey) {
            if (!label) return;
            const std::string amount = std::to_string(data ? data->ReadRewardItemAmount(id) : 0);
            const std::string name = language ? language->ReadContent(nameKey) : "";
            label->text = name.empty() ? amount : name + " " + amount;
        };
        show(diamondsText, "currency_diamonds", "Currency_Diamonds");
        show(energyText, "currency_energy", "Currency_Energy");
        show(shardsText, "currency_shards", "Currency_Shards");
        for (int i = 0; i < 3; ++i)
            if (shortMessages[i]) shortMessages[i]->SetActive(i == notEnoughType);
    }
    if (container) container->SetActive(stat);
}
