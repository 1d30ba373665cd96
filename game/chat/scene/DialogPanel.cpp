/*
 * Drives the conversation header from two sources: the chat save for the character and love bar,
 * and the shards event for the coin counter. Opening the panel copies the save's current character
 * into `currChar`, which the love bar then uses. A shards change either sets the number at once or
 * runs `IECounter`, which lines it up with the coin particles and the bounce animation. The
 * remaining methods pass button clicks on to the shop, the profile, the tutorial and the main
 * screen.
 */
#include "game/chat/scene/DialogPanel.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/text/Text.h"
#include "game/chat/scene/ChatManager.h"
#include "game/chat/scene/ChatTutorialHandler.h"
#include "game/chat/ContactInfoPanel.h"
#include "game/chat/DefinitionManager.h"
#include "game/chat/scene/MinusStar.h"
#include "game/chat/scene/UICanvasManager.h"
#include "game/chat/UserDataProcessor.h"
#include "game/economy/UIShop.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/ParticleController.h"

DialogPanel* DialogPanel::instance = nullptr;

namespace {

engine::ParticleSystem* CoinEffect() {
    return ParticleController::instance ? ParticleController::instance->getCoinParticleEffect.get() : nullptr;
}
bool Playing(const engine::ParticleSystem* effect) { return effect && !effect->isStopped(); }
// Without a particle controller this is true, so a wait on it ends instead of hanging.
bool CoinArrived() { return !ParticleController::instance || ParticleController::instance->IsGetCoinEffectArriveEndPoint(); }
// The whole part counts finished loops and the fraction is the progress in the current one. A
// missing animator or an unnamed state reports 1, which satisfies the wait for one full play in
// `IECounter`.
float NormalizedTime(engine::Animator* animator) {
    if (!animator) return 1.f;
    const auto info = animator->GetCurrentAnimatorStateInfo(0);
    return info.name.empty() ? 1.f : info.normalizedTime;
}
bool ShopOpen() {
    for (auto* shop : UIShop::allInstances)
        if (shop->IsContainerActive()) return true;
    return false;
}

}  // namespace

void DialogPanel::Awake() {
    instance = this;
    // Registered with `this` as owner, which is how `OnDestroy` finds and removes it.
    if (auto* data = PlayFabUserDataManager::instance)
        data->onShardsUpdated.Add([this](int shards, bool isFetch) { OnShardsUpdated(shards, isFetch); }, this);
}

void DialogPanel::OnDestroy() {
    if (auto* data = PlayFabUserDataManager::instance) data->onShardsUpdated.RemoveOwner(this);
    if (instance == this) instance = nullptr;
}

void DialogPanel::OnDialogPanelOpen() {
    // Has to be set before `UpdateLovePoint`, which looks up level and points by `currChar`.
    currChar = UserDataProcessor::instance ? UserDataProcessor::instance->userData.nowCharNAme : "";
    if (DefinitionManager::instance) {
        const auto& character = DefinitionManager::instance->ReadCharaterData(currChar);
        if (headerIcon) headerIcon->sprite = std::make_shared<engine::Sprite>(character.icon, engine::Rect{0, 0, 128, 128});
        if (headerName) headerName->text = character.characterName;
    }
    UpdateLovePoint();
}

void DialogPanel::UpdateLovePoint() {
    if (!UserDataProcessor::instance) return;
    const auto& save = UserDataProcessor::instance->userData;
    const int level = save.ReadLoveLevel(currChar);
    const int points = save.ReadLovePoint(currChar);
    if (loveLevel) loveLevel->text = std::to_string(level);
    if (!loveSlider) return;
    // For level 2 with 60 points the span is 15 × 3 = 45 and the total for level 2 is 45, so the
    // bar shows 15 of 45.
    const int span = UserDataProcessor::ReadAffectionPointRequiredForEachLevel(level + 1);
    const int above = points - UserDataProcessor::ReadTotalAffectionPointRequiredForLevel(level);
    loveSlider->SetMinValue(0);
    loveSlider->SetMaxValue(static_cast<float>(span));
    // The clamp keeps points below the level's start at an empty bar and points beyond its end at
    // a full one.
    loveSlider->SetValue(level >= UserDataProcessor::MaxLevel ? static_cast<float>(span)
                                                              : static_cast<float>(std::clamp(above, 0, span)));
}

void DialogPanel::OnShardsUpdated(int shards, bool isFetch) {
    // Animates only when the counter is visible, already shows a number and the change is not a
    // plain fetch. The first value therefore appears at once, with no bounce.
    const bool animate = coinAnimator && coinAnimator->gameObject().activeInHierarchy() && coinLabel &&
                         !std::string(coinLabel->text).empty() && !isFetch;
    if (animate) StartRoutine(IECounter(shards));
    else if (coinLabel) coinLabel->text = std::to_string(shards);
}

engine::Routine DialogPanel::IECounter(int shards) {
    // Raises the money area above its surroundings for the animation, except while a shop
    // container is open; the override is dropped again at the end.
    if (moneyAreaCanvas && !ShopOpen()) {
        moneyAreaCanvas->overrideSorting = true;
        moneyAreaCanvas->sortingLayerName = "UI";
        moneyAreaCanvas->sortingOrder = 10;
    }
    // Holds the bounce back until the flying coins reach the counter, if the effect is running.
    if (Playing(CoinEffect())) co_await engine::WaitUntil([] { return CoinArrived(); });
    // Reads the reference anew at each use, since the animator may be gone after a wait.
    auto animator = [this] { return coinAnimator.get(); };
    if (animator()) animator()->Play("Bounce");
    co_await engine::WaitForEndOfFrame{};
    if (Playing(CoinEffect())) {
        co_await engine::WaitUntil([] { return !Playing(CoinEffect()); });
        // Once the coins stop, the current loop is allowed to finish: at time 2.4 the loop is 2,
        // and the wait ends when the time reaches 3.
        const float loop = std::floor(NormalizedTime(animator()));
        co_await engine::WaitUntil([animator, loop] { return std::floor(NormalizedTime(animator())) > loop; });
    } else {
        co_await engine::WaitUntil([animator] { return NormalizedTime(animator()) >= 1.f; });
    }
    if (animator()) animator()->Play("Static");
    // The label keeps the old number through the bounce and changes only here.
    if (coinLabel) coinLabel->text = std::to_string(shards);
    co_await engine::WaitForSeconds(1.5f);
    if (moneyAreaCanvas) moneyAreaCanvas->overrideSorting = false;
}

void DialogPanel::OnButtonClickOpenShop(int storeType) {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
    if (UICanvasManager::instance) UICanvasManager::instance->EnterShop(storeType);
}

void DialogPanel::ButtonClickContactInfo(bool stat) {
    auto* profile = ContactInfoPanel::instance;
    if (!stat) {
        if (profile) profile->HidePanel();
        return;
    }
    if (contactInfoCloseBtn) contactInfoCloseBtn->interactable = false;
    if (profile) profile->ShowPanel();
    // Runs after the profile is shown. The flag was set by the tutorial's profile step, and
    // `EnableRelationshipTutorial` clears it, so later openings skip this.
    if (auto* tutorial = ChatTutorialHandler::instance; tutorial && tutorial->needShowRelationshipTutorial)
        tutorial->EnableRelationshipTutorial(true);
    if (contactInfoCloseBtn) contactInfoCloseBtn->interactable = true;
}

void DialogPanel::OnDialogPanelClose() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
    if (auto* system = SystemController::instance) {
        // Both flags are cleared before the main screen loads, so it does not find them still set
        // from earlier.
        system->ShowBackHomeBookDetails = false;
        system->ShowBackHomeStagePageStoryMap = false;
    }
    if (SceneController::instance) SceneController::instance->LoadScene(1, -1);
    else engine::SceneManager::LoadScene(1);
}

// Each call makes its own label under the down bar, so several can be on screen together. The copy
// is activated explicitly because it takes over the template's active state.
void DialogPanel::ShowMinusStar(int token) {
    if (!minusStarTemplate || !downBar) return;
    auto& label = engine::Instantiate(*minusStarTemplate, downBar.get());
    label.SetActive(true);
    if (auto* minus = label.GetComponent<MinusStar>()) minus->Init(token);
}

void DialogPanel::UpdateContactItemQue() {
    auto* contacts = ChatManager::instance;
    if (!contacts || !UserDataProcessor::instance) return;
    // Rows are matched by key: a row whose shown name differs from its key moves too.
    const std::string& key = UserDataProcessor::instance->userData.nowCharNAme;
    for (auto& row : contacts->charDataObjectList)
        if (row && row->realName == key) {
            // Only the display order changes; `charDataObjectList` keeps its own order. The loop
            // stops at the first match.
            row->transform().SetAsFirstSibling();
            return;
        }
}
