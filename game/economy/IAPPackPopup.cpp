/*
 * Shows the balances with the group of the currency that ran short, and leads from there to the
 * matching shop page. Callers set the static notEnoughType before EnablePopup(true), which reads
 * it to pick the group. The shop buttons open the shop at once but leave the closing to LateUpdate
 * through a flag, while the close button hides the popup directly. In the home scene the shop is
 * reached through the main screen, elsewhere through the shops registered for the active scene.
 */
#include "game/economy/IAPPackPopup.h"

#include "engine/core/Prefs.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/ui/UIOfflineBookshelf.h"
#include "game/economy/EconomyKit.h"
#include "game/economy/UIShop.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/home/UIMainScreen.h"
#include "platform/cloud/RemoteConfig.h"

namespace {

// Slot to shop type, in the order of notEnoughType: slot 2 gives type 4, which OpenShop turns into
// page 2 outside the home scene. The ad flags below follow the same slot order.
constexpr int kShopTypes[3] = {0, 1, 4};
constexpr const char* kAdFlags[3] = {"RewardedAdInShop_Diamonds_Enabled", "RewardedAdInShop_Tickets_Enabled",
                                     "RewardedAdInShop_Stars_Enabled"};

// The home scene is recognised by its name alone, so renaming the scene would send the shop
// buttons down the other branch.
bool InHome() { return engine::SceneManager::GetActiveScene().name() == "QVExampleBookshelf"; }

}  // namespace

void IAPPackPopup::Awake() {
    // A later copy stops here, before it adds listeners or touches its container.
    if (!ClaimPersistentInstance(instance, *this)) return;
    if (closeButton) closeButton->onClick.Add([this] { ButtonClosePopup(); }, this);
    for (int i = 0; i < 3; ++i) {
        // Copied into the listeners by value, so each button keeps its own type after the loop has
        // moved on.
        const int type = kShopTypes[i];
        if (shopButtons[i]) shopButtons[i]->onClick.Add([this, type] { OnClick_ShopButton(type); }, this);
        if (watchAdButtons[i]) watchAdButtons[i]->onClick.Add([this, type] { OnClick_WatchAdButton(type); }, this);
    }
    if (container) container->SetActive(false);
}

void IAPPackPopup::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void IAPPackPopup::EnablePopup(bool stat, bool /*showUnlockChoiceTips*/) {
    isShown = stat;
    // An explicit call overrides a close still pending from this frame; otherwise LateUpdate would
    // hide a popup that was just opened again.
    needDisableInLateUpdate = false;
    if (stat) {
        auto* data = PlayFabUserDataManager::instance;
        auto* language = MultiLanguageManager::instance;
        auto show = [data, language](engine::Ref<engine::Text>& label, const char* id, const char* nameKey) {
            if (!label) return;
            const std::string amount = std::to_string(data ? data->ReadRewardItemAmount(id) : 0);
            const std::string name = language ? language->ReadContent(nameKey) : "";
            // A balance of 120 reads as the translated name, a space and 120, or as plain 120 when
            // there is no translation.
            label->text = name.empty() ? amount : name + " " + amount;
        };
        show(diamondsText, "currency_diamonds", "Currency_Diamonds");
        show(energyText, "currency_energy", "Currency_Energy");
        show(shardsText, "currency_shards", "Currency_Shards");
        // A notEnoughType outside 0 to 2 matches no slot: the groups are all hidden and the
        // balances still show.
        for (int i = 0; i < 3; ++i) {
            economy::SetShown(shortMessages[i], i == notEnoughType);
            if (i != notEnoughType) continue;
            const bool ads = platform::cloud::RemoteConfig::Instance().GetValue(kAdFlags[i]).BooleanValue();
            if (watchAdButtons[i]) watchAdButtons[i]->gameObject().SetActive(ads);
            // Leaves before the highlight is handled, so an opening with ads off does not use up
            // the first-time key. That key is shared by the three currencies: once one highlight
            // has been shown, the others stay off too.
            if (!ads) continue;
            const bool first = !engine::Prefs::HasKey("IAPPackPopup_ShownWatchAdBling");
            economy::SetShown(watchAdBlings[i], first);
            if (first) engine::Prefs::SetInt("IAPPackPopup_ShownWatchAdBling", 1);
        }
    } else {
        // Hides the three groups without looking at notEnoughType, which may have changed since
        // the popup opened.
        for (auto& group : shortMessages) economy::SetShown(group, false);
    }
    if (container) container->SetActive(stat);
}

void IAPPackPopup::LateUpdate() {
    if (!needDisableInLateUpdate) return;
    needDisableInLateUpdate = false;
    EnablePopup(false, false);
}

void IAPPackPopup::OnClick_ShopButton(int shopType) {
    needDisableInLateUpdate = true;
    economy::PlayClick();
    OpenShop(shopType);
}

void IAPPackPopup::OnClick_WatchAdButton(int shopType) {
    needDisableInLateUpdate = true;
    economy::PlayClick();
    // The shop is opened and put on its page first, then asked to scroll down.
    OpenShop(shopType);
    if (InHome()) {
        if (auto* home = UIMainScreen::instance; home && home->uIShop) home->uIShop->DelaySetScrollToBottom();
        return;
    }
    auto* active = &engine::SceneManager::GetActiveScene();
    // The list of shops spans scenes, so those outside the active one are passed over.
    for (auto* shop : UIShop::allInstances)
        if (shop->gameObject().scene() == active) shop->DelaySetScrollToBottom();
}

void IAPPackPopup::OpenShop(int shopType) {
    if (InHome()) {
        if (auto* shelf = Tavrek::Story::UI::UIOfflineBookshelf::instance; shelf && shelf->bookDetailsPopup)
            shelf->bookDetailsPopup->Hide();
        if (auto* home = UIMainScreen::instance) home->ShowShopUI(shopType);
        return;
    }
    auto* active = &engine::SceneManager::GetActiveScene();
    // Types 1 and 3 share page 1, type 4 is page 2, and the rest, such as 0, fall to page 0.
    const int page = shopType == 1 || shopType == 3 ? 1 : shopType == 4 ? 2 : 0;
    for (auto* shop : UIShop::allInstances) {
        if (shop->gameObject().scene() != active) continue;
        shop->EnableShop(true);
        shop->ChangeShopPage(page);
    }
}
