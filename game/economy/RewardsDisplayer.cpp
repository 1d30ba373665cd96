/*
 * Draws the daily reward and the three ad entries and starts their flows, holding no reward state
 * of its own. RefreshUI has UIShop reload the stored next-watch times into its shared statics,
 * then lets the registered panels redraw from them. Update only runs the visible countdowns and
 * calls RefreshUI when one ends. Ad clicks go on to AdMobManager, while a daily click just shows
 * the popup of UIPopupReward, which handles the claim.
 */
#include "game/economy/RewardsDisplayer.h"

#include <algorithm>

#include "engine/core/time/DateTime.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "game/economy/EconomyKit.h"
#include "game/economy/UIPopupReward.h"
#include "game/economy/UIShop.h"
#include "game/home/UIUserCurrencyBar.h"
#include "game/services/AdMobManager.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"

namespace {

// An empty stored text means no wait is set, whatever the time beside it holds. The end moment
// itself still counts as waiting, which fits the strict comparison in Update.
bool Waiting(const UIShop::AdKind& kind) {
    return !UIShop::NextWatchText(kind).empty() && engine::DateTime::Now() <= UIShop::NextWatchTime(kind);
}

}  // namespace

void RewardsDisplayer::Awake() {
    if (std::find(allInstances.begin(), allInstances.end(), this) == allInstances.end()) allInstances.push_back(this);
}

// The list holds raw pointers, so a destroyed panel has to leave it before the next RefreshUI
// walks it.
void RewardsDisplayer::OnDestroy() { std::erase(allInstances, this); }

void RewardsDisplayer::Start() {
    if (dailyRewardClaimBtn) dailyRewardClaimBtn->onClick.Add([this] { OnClick_DailyReward(); }, this);
    engine::Ref<RewardsDisplayer> self = this;
    auto bind = [self](Entry& entry, int callbackID) {
        if (entry.playBtn)
            entry.playBtn->onClick.Add([self, callbackID, button = entry.playBtn] {
                if (self) self->OnClick_PlayAD(callbackID, button);
            });
    };
    bind(diamondAd, 2);
    bind(ticketAd, 1);
    bind(starAd, 4);
}

void RewardsDisplayer::EnableRewardsDisplayPanel(bool _stat) {
    economy::SetShown(container, _stat);
    if (UIUserCurrencyBar::instance) UIUserCurrencyBar::instance->RefreshCurrencyBarDisplay(_stat);
    if (_stat) RefreshUI();
}

void RewardsDisplayer::RefreshUI() {
    UIShop::ReadWatchADTime();
    for (auto* panel : allInstances) panel->Refresh();
}

void RewardsDisplayer::Refresh() {
    const bool daily = UIPopupReward::instance && UIPopupReward::instance->IsDailyRewardAvailable();
    economy::SetShown(dailyRewardAvailableObj, daily);
    economy::SetShown(dailyRewardUnavailableObj, !daily);
    economy::SetInteractable(dailyRewardClaimBtn, daily);
    economy::SetShown(starAd.entry, engine::Prefs::HasKey("AIChatAvailable"));
    for (const auto& [entry, kind] : {std::pair{&diamondAd, &UIShop::kDiamondAd}, std::pair{&ticketAd, &UIShop::kTicketAd},
                                      std::pair{&starAd, &UIShop::kStarAd}}) {
        const bool available = !Waiting(*kind);
        // Only switches the button on: while a wait runs, the button keeps the state it already
        // had.
        if (available) economy::SetInteractable(entry->playBtn, true);
        economy::SetShown(entry->available, available);
        economy::SetShown(entry->unavailable, !available);
    }
}

void RewardsDisplayer::Update() {
    for (const auto& [entry, kind] : {std::pair{&diamondAd, &UIShop::kDiamondAd}, std::pair{&ticketAd, &UIShop::kTicketAd},
                                      std::pair{&starAd, &UIShop::kStarAd}}) {
        if (!entry->unavailable || !entry->unavailable->activeInHierarchy()) continue;
        const auto now = engine::DateTime::Now();
        if (now > UIShop::NextWatchTime(*kind)) {
            // RefreshUI redraws the entries of the registered panels, this one included, so the
            // rest of this pass is dropped.
            RefreshUI();
            return;
        }
        const auto span = UIShop::NextWatchTime(*kind) - now;
        if (entry->coolDownText)
            entry->coolDownText->text = engine::Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
    }
}

void RewardsDisplayer::OnClick_DailyReward() {
    economy::PlayClick();
    if (UIPopupReward::instance) economy::SetShown(UIPopupReward::instance->dailyLoginRewardPopup, true);
}

engine::Task<bool> RewardsDisplayer::OnClick_PlayAD(int _callbackID, engine::Ref<engine::Button> _button) {
    // Switched off before the first suspension, so a second click cannot start another ad while
    // the click sound plays.
    if (_button) _button->interactable = false;
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent("ClickMyAdButton");
    const char* word = _callbackID == 1 ? "Energy" : _callbackID == 2 ? "Diamonds" : _callbackID == 4 ? "Shards" : "null";
    if (PlayFabAnalyticsManager::instance) PlayFabAnalyticsManager::instance->WatchAD("Rewarded", word);
    co_await UIShop::WaitClickSound();
    const bool shown = AdMobManager::instance && AdMobManager::instance->PlayRewardedAD(_callbackID);
    // Given back here only if no ad started; after a start the button waits for a Refresh that
    // finds the entry available.
    if (!shown && _button) _button->interactable = true;
    co_return shown;
}
