// The main screen's four currency counters: a changed balance waits for its reward particles to
// arrive, bounces, and only then shows the new amount, with the currency area raised above open
// popups meanwhile; fetched balances, the first value and values that arrive while the counter is
// hidden are shown at once. Also the energy refill timer and EnableCurrency.
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/scene/Scene.h"
#include "engine/text/Format.h"
#include "game/economy/CurrencyExchange.h"
#include "game/economy/UIShop.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/home/ParticleController.h"
#include "game/home/UIMainScreen.h"

namespace {

// The limit itself is still shown as a number: CounterText compares with "greater than", so energy
// of 1,000,000 prints its digits and 1,000,001 prints the sign.
constexpr int kInfiniteEnergy = 1'000'000;

// One row describes a counter through member pointers, so the same code serves all four. The
// pointers are resolved against the screen, the particle controller or the player data at the
// moment of use, and the table itself therefore holds no object that could go away.
struct Counter {
    engine::Ref<engine::Text> UIMainScreen::*label;
    engine::Ref<engine::Animator> UIMainScreen::*animator;
    engine::Ref<engine::Button> UIMainScreen::*button;
    engine::Ref<engine::UIParticleAttractor> UIMainScreen::*attractor;
    engine::Ref<engine::ParticleSystem> ParticleController::*effect;
    bool ParticleController::*arrived;
    engine::Event<int, bool> PlayFabUserDataManager::*event;
    bool energy;
};

// A row's position is the currency index that SubscribeCounters captures, OnCounterUpdated
// receives and EnableCurrency is called with. Reordering the rows would send balances to the wrong
// labels.
const Counter kCounters[] = {
    {&UIMainScreen::m_gemLabel, &UIMainScreen::m_gemAnimtr, &UIMainScreen::m_gemBtn, &UIMainScreen::m_gemAttractor,
     &ParticleController::getGemParticleEffect, &ParticleController::gemParticleArriveEndPoint,
     &PlayFabUserDataManager::onDiamondsUpdated, false},
    {&UIMainScreen::m_ticketLabel, &UIMainScreen::m_ticketAnimtr, &UIMainScreen::m_ticketBtn,
     &UIMainScreen::m_ticketAttractor, &ParticleController::getTicketParticleEffect,
     &ParticleController::ticketParticleArriveEndPoint, &PlayFabUserDataManager::onEnergyUpdated, true},
    {&UIMainScreen::m_coinLabel, &UIMainScreen::m_coinAnimtr, &UIMainScreen::m_coinBtn, &UIMainScreen::m_coinAttractor,
     &ParticleController::getCoinParticleEffect, &ParticleController::coinParticleArriveEndPoint,
     &PlayFabUserDataManager::onShardsUpdated, false},
    {&UIMainScreen::m_moonstoneLabel, &UIMainScreen::m_moonstoneAnimtr, &UIMainScreen::m_moonstoneBtn,
     &UIMainScreen::m_moonstoneAttractor, &ParticleController::getMoonstoneParticleEffect,
     &ParticleController::moonstoneParticleArriveEndPoint, &PlayFabUserDataManager::onMoonstonesUpdated, false},
};

engine::ParticleSystem* EffectOf(const Counter& counter) {
    return ParticleController::instance ? (ParticleController::instance->*counter.effect).get() : nullptr;
}
bool Playing(const engine::ParticleSystem* effect) { return effect && !effect->isStopped(); }
// Without a particle controller the answer is true, so a routine waiting on this goes on instead
// of waiting for particles that cannot arrive.
bool Arrived(const Counter& counter) {
    return !ParticleController::instance || ParticleController::instance->*counter.arrived;
}
// An animator without the state plays nothing, so its loop counts as over.
float NormalizedTime(engine::Animator* animator) {
    if (!animator) return 1.f;
    // The whole part of the normalized time counts finished loops and the fraction is the progress
    // in the current one: 2.3 is 30% into the third loop.
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    return info.name.empty() ? 1.f : info.normalizedTime;
}
bool ExchangeOpen() {
    for (auto* exchange : CurrencyExchange::allInstances) {
        auto* scene = exchange ? exchange->gameObject().scene() : nullptr;
        // An exchange counts only when its scene has build index -1 and its container is visible
        // through the whole hierarchy; otherwise the currency area may still be raised.
        if (scene && scene->buildIndex() == -1 && exchange->container && exchange->container->activeInHierarchy())
            return true;
    }
    return false;
}

}  // namespace

std::string UIMainScreen::CounterText(int amount, bool energy) {
    return energy && amount > kInfiniteEnergy ? "∞" : engine::Format("{0}", amount);
}

std::string UIMainScreen::EnergyTimerText(engine::TimeSpan time) {
    // Total minutes are used so that hours run on into the minutes instead of being dropped: 1
    // hour, 5 minutes and 7 seconds reads 65:07.
    const long long minutes = static_cast<long long>(std::floor(time.TotalMinutes()));
    return engine::Format("{0:D2}:{1:D2}", minutes, time.Seconds());
}

void UIMainScreen::SubscribeCounters() {
    auto* data = PlayFabUserDataManager::instance;
    if (!data) return;
    // The index is captured by value, so each handler keeps its own row. Passing this as the owner
    // is what lets UnsubscribeCounters find the handlers again.
    for (int i = 0; i < 4; ++i)
        (data->*kCounters[i].event).Add([this, i](int amount, bool isFetch) { OnCounterUpdated(i, amount, isFetch); }, this);
    data->onEnergyTimerUpdated.Add([this](engine::TimeSpan time) { OnTicketTimerUpdate(time); }, this);
}

void UIMainScreen::UnsubscribeCounters() {
    auto* data = PlayFabUserDataManager::instance;
    if (!data) return;
    // The handlers capture the screen's pointer, so they have to be removed while the screen still
    // exists; a later balance event would otherwise call into a destroyed object.
    for (const auto& counter : kCounters) (data->*counter.event).RemoveOwner(this);
    data->onEnergyTimerUpdated.RemoveOwner(this);
}

void UIMainScreen::OnCounterUpdated(int index, int amount, bool isFetch) {
    const Counter& counter = kCounters[index];
    const auto& label = this->*counter.label;
    const auto& animator = this->*counter.animator;
    // An empty label stands for "no value shown yet". Code that clears the label therefore makes
    // the next change appear without the animation.
    if (animator && animator->gameObject().activeInHierarchy() && label && !label->text.get().empty() && !isFetch) {
        StartRoutine(IEOnCounterUpdated(index, amount));
        return;
    }
    if (label) label->text = CounterText(amount, counter.energy);
}

engine::Routine UIMainScreen::IEOnCounterUpdated(int index, int amount) {
    const Counter& counter = kCounters[index];
    // Asked once and kept, because the same answer decides both raising the currency area here and
    // lowering it at the end. An exchange that opens midway does not stop the area from being
    // lowered again.
    const bool exchangeOpen = ExchangeOpen();
    if (!exchangeOpen && m_moneyArea) {
        m_moneyArea->overrideSorting = true;
        m_moneyArea->sortingLayerName = "UI";
        m_moneyArea->sortingOrder = 10;
    }
    // The wait is entered only while particles are in flight; a change without an effect goes
    // straight to the bounce.
    if (Playing(EffectOf(counter))) co_await engine::WaitUntil([index] { return Arrived(kCounters[index]); });
    // Read through the field on every test: the routine must not keep the animator alive.
    auto animator = [this, index] { return (this->*kCounters[index].animator).get(); };
    if (animator()) animator()->Play("Bounce");
    // The animator gets the rest of the frame to enter the new state. Read at once, the normalized
    // time could still belong to the state before it.
    co_await engine::WaitForEndOfFrame{};
    if (Playing(EffectOf(counter))) {
        co_await engine::WaitUntil([index] { return !Playing(EffectOf(kCounters[index])); });
        // After the particles stop, the bounce finishes the loop it is in rather than being cut
        // off. At 2.3 the loop is 2, so the wait ends once the time reaches 3.0.
        const float loop = std::floor(NormalizedTime(animator()));
        co_await engine::WaitUntil([animator, loop] { return std::floor(NormalizedTime(animator())) > loop; });
    } else {
        // With no particles left to wait for, a single full pass of the bounce is enough.
        co_await engine::WaitUntil([animator] { return NormalizedTime(animator()) >= 1.f; });
    }
    if (animator()) animator()->Play("Static");
    // Only here does the old amount give way, which keeps it readable during the flight and the
    // bounce.
    if (auto& label = this->*counter.label) label->text = CounterText(amount, counter.energy);
    // The raised area stays up a little longer so that the new amount can be seen over an open
    // popup.
    co_await engine::WaitForSeconds(1.5f);
    if (!exchangeOpen && m_moneyArea) m_moneyArea->overrideSorting = false;
}

void UIMainScreen::OnTicketTimerUpdate(engine::TimeSpan time) {
    // A zero or negative time leaves the last text standing instead of printing it.
    if (time.TotalSeconds() <= 0 || !homeStartStoryEnergyTimerText) return;
    homeStartStoryEnergyTimerText->text = EnergyTimerText(time);
}

void UIMainScreen::EnableCurrency(int currencyType, bool state) {
    engine::Debug::Log(engine::Format("UIMainScreen top bar enable currency {0}", currencyType));
    // The index goes straight into the table below, so anything outside 0 to 3 has to stop here.
    if (currencyType < 0 || currencyType > 3) return;
    const Counter& counter = kCounters[currencyType];
    if (auto& button = this->*counter.button) button->gameObject().SetActive(state);
    if (auto& attractor = this->*counter.attractor) attractor->SetEnabled(!state);
    // The shard state is also passed to the shop, which has a star display of its own to keep in
    // step.
    if (currencyType == 2 && uIShop) uIShop->EnableStar(state);
}
