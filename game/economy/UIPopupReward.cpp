/*
 * Decides whether the daily login reward is open and pays it, plain or raised by an ad. Update
 * notices the popup becoming visible and sets up its buttons. The plain button goes straight to
 * GetRewardGem; the ad button only starts the ad, and the receiver registered in Awake calls
 * GetRewardGem later. Both ways share claiming_ and test the stored day again before paying.
 */
#include "game/economy/UIPopupReward.h"

#include "engine/core/time/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Numbers.h"
#include "game/economy/EconomyKit.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/home/ParticleController.h"
#include "game/services/AdMobManager.h"
#include "game/services/AdRewardReceivers.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "platform/cloud/RemoteConfig.h"

namespace {

constexpr int kAdRewardMax = 4;  // UIPopupAdReward.adreward_max

// Year, month and day as one number keep calendar order under plain integer comparison: 7 March
// 2031 is 20310307, less than 20310401.
int Today() { return engine::ParseInt(engine::DateTime::Now().ToString("yyyyMMdd")); }

// Without an InternetManager the device counts as online, so a claim is not blocked for lack of
// one.
bool Online() { return !InternetManager::instance || InternetManager::instance->CheckInternetConnection(false); }

}  // namespace

void UIPopupReward::Awake() {
    instance = this;
    if (claimBtn) claimBtn->onClick.Add([this] { ButtonGetRewardGem(); }, this);
    if (adBtn) adBtn->onClick.Add([this] { ButtonGetRewardGemAd(); }, this);
    AdRewardReceivers::Register(AdRewardCallback::DailyLogin, *this, [this] { WatchAdCallBack(); });
}

void UIPopupReward::OnDestroy() {
    // Cleared only by the object it points to, so destroying an older copy does not unset a newer
    // one.
    if (instance == this) instance = nullptr;
}

void UIPopupReward::Update() {
    const bool shown = dailyLoginRewardPopup && dailyLoginRewardPopup->activeInHierarchy();
    // Other code shows the popup object directly, as RewardsDisplayer does, so opening is detected
    // here as the change from hidden to shown. OnPopupOpened thus runs once per opening, not each
    // frame.
    if (shown && !wasShown_) OnPopupOpened();
    wasShown_ = shown;
}

bool UIPopupReward::IsDailyRewardAvailable() const {
    if (!engine::Prefs::HasKey("DailyReward")) return true;
    const int stored = engine::Prefs::GetInt("DailyReward"), today = Today();
    engine::Debug::Log("recordDate: " + std::to_string(stored));
    engine::Debug::Log("nowDate: " + std::to_string(today));
    // A stored day later than today, possible after the clock was set back, also keeps the reward
    // closed.
    if (stored >= today) return false;
    // The query also writes: as long as the stored day is past, a call sets "AdReward" to its
    // maximum. With no stored day at all the method has returned before this.
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetInt("AdReward", kAdRewardMax);
    engine::Debug::Log("Show daily reward because day has passed");
    return true;
}

void UIPopupReward::SetButtons(bool state) {
    economy::SetInteractable(claimBtn, state);
    economy::SetInteractable(adBtn, state);
}

void UIPopupReward::OnPopupOpened() {
    // Reopened during a running claim, the popup keeps its buttons off.
    SetButtons(!claiming_);
    const bool bonus = platform::cloud::RemoteConfig::Instance().GetValue("RewardedAdInDaily_Bonus_Enabled").BooleanValue();
    if (adBtn) adBtn->gameObject().SetActive(bonus);
    if (adGreyBtnImg) adGreyBtnImg->gameObject().SetActive(bonus);
    if (adPinkBtnImg) adPinkBtnImg->gameObject().SetActive(!bonus);
    if (claimBtn) claimBtn->targetGraphic = bonus ? adGreyBtnImg.get() : adPinkBtnImg.get();
}

void UIPopupReward::ButtonGetRewardGem() {
    economy::PlayClick();
    if (claiming_ || !Online()) return;
    engine::Debug::Log("clicked daily reward claim");
    SetButtons(false);
    GetRewardGem(false);
}

void UIPopupReward::ButtonGetRewardGemAd() {
    economy::PlayClick();
    if (claiming_ || !Online()) return;
    engine::Debug::Log("clicked daily reward watch ad");
    SetButtons(false);
    if (auto* firebase = FirebaseManager::instance) {
        firebase->LogEvent("ClickMyAdButton");
        firebase->LogEvent("ClickedRewardedAd_Daily");
    }
    if (auto* events = PlayFabAnalyticsManager::instance) events->WatchAD("Rewarded", "DailyRewardsX2");
    // If no ad starts, the buttons come back at once. Otherwise they stay off until a claim ends
    // or the popup is opened again.
    if (!AdMobManager::instance || !AdMobManager::instance->PlayRewardedAD(3)) SetButtons(true);
}

void UIPopupReward::WatchAdCallBack() { GetRewardGem(true); }

engine::Task<bool> UIPopupReward::GetRewardGem(bool watchedAd) {
    auto* data = PlayFabUserDataManager::instance;
    if (claiming_ || !data || !IsDailyRewardAvailable()) co_return false;
    // Set before the suspension below, so that a second claim, plain or by ad, ends at the guard
    // above.
    claiming_ = true;
    SetButtons(false);
    const int diamonds = watchedAd ? 40 : 20, energy = watchedAd ? 2 : 1;
    if (auto* particles = ParticleController::instance) {
        particles->ShowGetGemEffect(watchedAd ? 8 : 4);
        particles->ShowGetTicketEffect(watchedAd ? 2 : 1);
    }
    PlayFabUserDataManager::RewardAmounts amounts;
    amounts["currency_diamonds"] = diamonds;
    amounts["currency_energy"] = energy;
    // Both currencies in one transaction; the day is kept on the device once they are granted.
    const bool ok = co_await data->GrantAndRecord(amounts, std::map<std::string, std::string>(), "RewardedAd");
    claiming_ = false;
    // Written only after a successful grant; from then on IsDailyRewardAvailable answers false for
    // the rest of the day.
    if (ok) engine::Prefs::SetInt("DailyReward", Today());
    else engine::Debug::LogWarning("Daily reward not granted; it stays claimable");
    // The popup closes after a refusal too. The buttons are switched back on so the next opening
    // can claim.
    economy::SetShown(dailyLoginRewardPopup, false);
    SetButtons(true);
    co_return ok;
}
