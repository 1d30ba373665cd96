/*
 * Keeps the diamond counter and the choice between two currency bars up to date. Balance events go
 * to OnGemsUpdated, which either writes the label or starts the animated routine. Requests to
 * switch bars only set flags, and a routine started in Start acts on them at the end of the frame,
 * after looking at the shops and reward panels itself. The click handlers open and close the shop
 * and the rewards panel and hold auto-play while the shop is opened.
 */
#include "game/home/UIUserCurrencyBar.h"

#include <cmath>

#include "engine/media/UIParticleAttractor.h"
#include "engine/text/Format.h"
#include "engine/ui/popups/Popups.h"
#include "game/economy/RewardsDisplayer.h"
#include "game/economy/UIShop.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/home/ParticleController.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "platform/backend/BackendClient.h"

UIUserCurrencyBar* UIUserCurrencyBar::instance = nullptr;

namespace {
engine::ParticleSystem* GemEffect() {
    return ParticleController::instance ? ParticleController::instance->getGemParticleEffect.get() : nullptr;
}
bool Playing(const engine::ParticleSystem* effect) { return effect && !effect->isStopped(); }
bool GemArrived() { return !ParticleController::instance || ParticleController::instance->IsGetGemEffectArriveEndPoint(); }
// An animator without the state plays nothing, so its loop counts as over.
float NormalizedTime(engine::Animator* animator) {
    if (!animator) return 1.f;
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    return info.name.empty() ? 1.f : info.normalizedTime;
}
}  // namespace

void UIUserCurrencyBar::Awake() {
    // A second copy destroys its object before subscribing to anything, and OnDestroy then leaves
    // the first copy's instance and subscription alone.
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    // The particle controller has to exist by now for the attractor to be linked to the diamond
    // effect; this is not tried again later.
    if (m_gemAnimtr && ParticleController::instance)
        if (auto* attractor = m_gemAnimtr->gameObject().GetComponent<engine::UIParticleAttractor>())
            attractor->particleSystem = ParticleController::instance->getGemParticleEffect;
    if (m_gemOnlyBar) m_gemOnlyBar->SetActive(true);
    if (auto* data = PlayFabUserDataManager::instance) {
        data->onDiamondsUpdated.Add([this](int gems, bool isFetch) { OnGemsUpdated(gems, isFetch); }, this);
        // Filling the label at once also matters to OnGemsUpdated, which would treat an empty
        // label as a first value and skip the animation.
        if (m_gemLabel) m_gemLabel->text = std::to_string(data->ReadRewardItemAmount("currency_diamonds"));
    }
    // Requests one pass, so the first end of frame sets both bars from the actual state of the
    // shop and panel.
    needRefreshCurrencyBar = true;
    _showPopupCurrencyBar = false;
}

void UIUserCurrencyBar::OnDestroy() {
    if (instance != this) return;
    if (auto* data = PlayFabUserDataManager::instance) data->onDiamondsUpdated.RemoveOwner(this);
    instance = nullptr;
}

void UIUserCurrencyBar::Start() {
    StartRoutine(IESetUp());
    StartRoutine(IEEndOfFrame());
}

engine::Routine UIUserCurrencyBar::IESetUp() {
    const int job = MainGameFlow::instance ? MainGameFlow::instance->CurrencyBarJobID : -1;
    // The job stands at one half while the login is polled every 0.1 seconds, and is completed
    // only after the fetch returns. Without player data the fetch is skipped and the job still
    // completes.
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(job, 0.5f);
    while (!platform::backend::BackendClient::Instance().IsClientLoggedIn()) co_await engine::WaitForSeconds(0.1f);
    if (auto* data = PlayFabUserDataManager::instance) co_await data->FetchInventory();
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(job, 1.f);
}

// Nothing switches here. Several calls in one frame lead to a single switch, and the last value
// given is the one used.
void UIUserCurrencyBar::RefreshCurrencyBarDisplay(bool showPopupCurrencyBar) {
    needRefreshCurrencyBar = true;
    _showPopupCurrencyBar = showPopupCurrencyBar;
}

engine::Routine UIUserCurrencyBar::IEEndOfFrame() {
    while (true) {
        // By the end of the frame, whatever opened or closed during it has settled, so the checks
        // below see the final state.
        co_await engine::WaitForEndOfFrame{};
        if (!needRefreshCurrencyBar) continue;
        needRefreshCurrencyBar = false;
        // The request can only add to what is really open. A request with false while a shop is
        // still active keeps the popup bar, as when the rewards panel closes back to the shop.
        bool popup = _showPopupCurrencyBar;
        for (auto* shop : UIShop::allInstances) popup = popup || shop->IsContainerActive();
        for (auto* panel : RewardsDisplayer::allInstances) popup = popup || panel->IsPanelActive();
        if (m_gemOnlyBar) m_gemOnlyBar->SetActive(!popup);
        if (m_popupCurrencyBar) m_popupCurrencyBar->SetActive(popup);
    }
}

void UIUserCurrencyBar::OnGemsUpdated(int gems, bool isFetch) {
    // Only a live change on a visible counter that already shows a value is animated; the rest are
    // written directly.
    if (m_gemAnimtr && m_gemAnimtr->gameObject().activeInHierarchy() && m_gemLabel && !m_gemLabel->text.get().empty() &&
        !isFetch) {
        StartRoutine(IEOnGemsUpdated(gems));
        return;
    }
    if (m_gemLabel) m_gemLabel->text = engine::Format("{0}", gems);
}

// The main screen's counter timeline without the raised currency area and its last wait.
engine::Routine UIUserCurrencyBar::IEOnGemsUpdated(int gems) {
    // The bounce is held back until the diamonds reach the counter, but only if the effect is
    // playing at this point.
    if (Playing(GemEffect())) co_await engine::WaitUntil([] { return GemArrived(); });
    // Read through the field on every test: the routine must not keep the animator alive.
    auto animator = [this] { return m_gemAnimtr.get(); };
    if (animator()) animator()->Play("Bounce");
    co_await engine::WaitForEndOfFrame{};
    if (Playing(GemEffect())) {
        co_await engine::WaitUntil([] { return !Playing(GemEffect()); });
        // Lets the running loop end cleanly: if the particles stop at 4.6, the loop is 4 and the
        // wait lasts until 5.0.
        const float loop = std::floor(NormalizedTime(animator()));
        co_await engine::WaitUntil([animator, loop] { return std::floor(NormalizedTime(animator())) > loop; });
    } else {
        co_await engine::WaitUntil([animator] { return NormalizedTime(animator()) >= 1.f; });
    }
    if (animator()) animator()->Play("Static");
    if (m_gemLabel) m_gemLabel->text = engine::Format("{0}", gems);
}

void UIUserCurrencyBar::OnClick_ShowShopUI(int storeType) {
    AudioManager::PlayClick();
    // The page is chosen and the rewards panel closed before the shop is shown, so it opens on the
    // requested page with nothing left from the panel.
    if (uiShop) uiShop->ChangeShopPage(storeType);
    if (rewardsDisplayer) rewardsDisplayer->EnableRewardsDisplayPanel(false);
    if (uiShop) uiShop->EnableShop(true);
    // Auto-play does not move the story on while the shop is open.
    if (AutoPlayDialog::instance) AutoPlayDialog::instance->SetCheckCanMoveOn(false);
}

void UIUserCurrencyBar::OnClick_CoinExchangeUI() { engine::Popups::Show("UIPopupExchange"); }

void UIUserCurrencyBar::OnClick_PopupCloseBtn() {
    AudioManager::PlayClick();
    // Must be read before the panel is closed on the next line; afterwards it would be false and
    // the shop would close too. With the panel open the shop is enabled again, and with only the
    // shop open it is disabled.
    const bool wasRewards = rewardsDisplayer && rewardsDisplayer->IsPanelActive();
    if (rewardsDisplayer) rewardsDisplayer->EnableRewardsDisplayPanel(false);
    if (uiShop) uiShop->EnableShop(wasRewards);
    if (AutoPlayDialog::instance) AutoPlayDialog::instance->SetCheckCanMoveOn(true);
}
