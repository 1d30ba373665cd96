/*
 * Sets up the advertised games for the running platform each time the popup opens, and passes on
 * to the daily login reward when it closes. Both directions go through EnableContainer: opening
 * wires the buttons to OnClick_OpenApp, and the close button takes the closing branch. Awake and
 * OnDestroy claim and release the shared instance.
 */
#include "game/home/UIPopupInHouseAd.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/economy/UIPopupReward.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/PersistentInstance.h"

UIPopupInHouseAd* UIPopupInHouseAd::instance = nullptr;

void UIPopupInHouseAd::Awake() { ClaimPersistentInstance(instance, *this, {}, PersistentObject::Root); }

void UIPopupInHouseAd::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void UIPopupInHouseAd::EnableContainer(bool state) {
    if (container) container->SetActive(state);
    if (!state) {
        // This runs on any call with false, not just from the close button, so hiding the popup
        // from code can bring up the reward as well.
        if (auto* reward = UIPopupReward::instance; reward && reward->IsDailyRewardAvailable() && reward->dailyLoginRewardPopup)
            reward->dailyLoginRewardPopup->SetActive(true);
        return;
    }
    engine::Debug::Log("Show In-house ad");
    // Every platform other than the iPhone takes the Android availability, sprite and link.
    const bool android = engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer;
    for (auto& game : games) {
        const bool available = android ? game.AndroidAvailable : game.IOSAvailable;
        if (game.gameObject) game.gameObject->SetActive(available);
        if (!available) continue;
        const auto& sprite = android ? game.AndoridSprite : game.IOSSprite;
        if (sprite && game.image) game.image->sprite = sprite;
        if (!game.button) continue;
        // The entries are filled again at each opening. Without clearing first, a second opening
        // would leave two listeners and one tap would open the link twice; a game with an empty
        // link ends up with none.
        game.button->onClick.RemoveAllListeners();
        // The lambda keeps its own copy of the link, since this local ends with the loop pass.
        const std::string link = android ? game.AndroidLink : game.IOSLink;
        if (!link.empty()) game.button->onClick.Add([this, link] { OnClick_OpenApp(link); }, this);
    }
}

void UIPopupInHouseAd::OnClick_ClosePopup() {
    AudioManager::PlayClick();
    EnableContainer(false);
}

void UIPopupInHouseAd::OnClick_OpenApp(const std::string& link) {
    AudioManager::PlayClick();
    engine::Application::OpenURL(link);
}
