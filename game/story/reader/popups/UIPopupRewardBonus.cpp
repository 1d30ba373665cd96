#include "game/story/reader/popups/UIPopupRewardBonus.h"

#include "engine/core/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/services/AdMobManager.h"
#include "game/services/AdRewardReceivers.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/story/reader/popups/ChapterEndRoad.h"

namespace Tavrek::Story::UI {

namespace road = ChapterEndRoad;

void UIPopupRewardBonus::Start() {
    if (claimBtn) claimBtn->onClick.Add([this] { OnClick_NoThanks(); }, this);
    if (adsClaimBtn) adsClaimBtn->onClick.Add([this] { OnClick_RewardAdsGem(); }, this);
}

void UIPopupRewardBonus::OnEnable() {
    AdRewardReceivers::Register(kAdCallback, *this, [this] { AdCallBack().Forget(); });
}

void UIPopupRewardBonus::OnDisable() { AdRewardReceivers::Unregister(kAdCallback, *this); }

void UIPopupRewardBonus::OnClick_NoThanks() {
    if (engine::Prefs::HasKey("FirstShowRateUs")) {
        road::MarkFirstTimeToHome();
        road::LoadMainScreen();
        return;
    }
    road::OpenRateUs();
    gameObject().SetActive(false);
}

void UIPopupRewardBonus::OnClick_RewardAdsGem() { PlayAD(); }

void UIPopupRewardBonus::PlayAD() {
    if (PlayFabAnalyticsManager::instance) PlayFabAnalyticsManager::instance->WatchAD("Rewarded", "Diamonds");
    if (AdMobManager::instance) AdMobManager::instance->PlayRewardedAD(kAdCallback);
}

engine::Task<> UIPopupRewardBonus::AdCallBack() {
    if (auto* canvas = GetComponentInChildren<engine::Canvas>()) canvas->SetEnabled(false);
    if (gemEffect) gemEffect->SetActive(true);
    co_await engine::Delay(1000);
    if (auto* data = PlayFabUserDataManager::instance)
        co_await data->ModifyRewardItem("currency_diamonds", kBonusDiamonds, false, "RewardedAd");
    if (!engine::Prefs::HasKey("FirstShowRateUs")) {
        road::OpenRateUs();
        gameObject().SetActive(false);
        co_return;
    }
    co_await engine::Delay(1000);
    road::MarkFirstTimeToHome();
    road::LoadMainScreen();
    gameObject().SetActive(false);
}

engine::Task<> UIPopupRewardBonus::RunGemEffect() {
    co_await engine::Delay(1000);
    if (gemEffect) gemEffect->SetActive(true);
}

}  // namespace Tavrek::Story::UI
