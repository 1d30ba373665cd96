/*
 * Fills the new-card popup and runs its timed reveal. Init picks the texts and picture by card id,
 * and EnableContainer(true) then shows the container and starts the routine. The routine's handle
 * doubles as the revealing state, so each way a reveal ends clears it.
 */
#include "game/home/PopupNewCard.h"

#include "engine/core/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/stages/TutorialManager.h"

PopupNewCard* PopupNewCard::instance = nullptr;

void PopupNewCard::Awake() {
    if (!ClaimPersistentInstance(instance, *this)) return;
    if (closeBtn) closeBtn->onClick.Add([this] { OnClick_CloseContainer(); }, this);
}

void PopupNewCard::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void PopupNewCard::OnDisable() { StopReveal(); }

void PopupNewCard::Init(const std::string& _cardID) {
    cardID = _cardID;
    auto* titles = PlayFabTitleDataManager::instance;
    // Without title data or a matching card the name becomes empty, so the previous card's name
    // never stays.
    const auto* card = titles ? titles->ReadCardData(_cardID) : nullptr;
    if (cardName) cardName->text = card ? card->cardName : std::string();
    for (const auto& entry : cardSprites) {
        if (entry.cardID != _cardID) continue;
        if (cardImg) cardImg->sprite = entry.cardSprite;
        return;
    }
    engine::Debug::LogWarning("No new card sprite found for card " + _cardID);
}

void PopupNewCard::EnableContainer(bool state) {
    if (container) container->SetActive(state);
    if (state) Play();
}

void PopupNewCard::Play() {
    // Stopping the running routine first keeps two reveals from scaling the same card.
    StopReveal();
    playCoroutine = StartRoutine(IEPlay());
}

void PopupNewCard::StopReveal() {
    if (playCoroutine) StopRoutine(playCoroutine);
    playCoroutine = {};
}

engine::Routine PopupNewCard::IEPlay() {
    if (closeBtn) closeBtn->interactable = false;
    if (cardObjTransform) {
        // Ends tweens left by an interrupted reveal, which would otherwise compete for the scale.
        engine::TweenManager::Kill(&*cardObjTransform);
        engine::TweenScale(*cardObjTransform, 1.15f, 0.4f).SetEase(engine::Ease::OutCirc);
    }
    co_await engine::WaitForSeconds(0.4f);
    if (cardObjTransform) engine::TweenScale(*cardObjTransform, 0.95f, 0.25f).SetEase(engine::Ease::OutBack);
    if (explodeSparklesParticle) explodeSparklesParticle->Play();
    co_await engine::WaitForSeconds(0.25f);
    if (cardObjTransform) engine::TweenScale(*cardObjTransform, 1.f, 0.1f).SetEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds(0.1f);
    // Holds the finished card half a second longer: 0.4 + 0.25 + 0.1 + 0.5 gives 1.25 s before the
    // button unlocks.
    co_await engine::WaitForSeconds(0.5f);
    if (closeBtn) closeBtn->interactable = true;
    playCoroutine = {};
}

void PopupNewCard::OnClick_CloseContainer() {
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive("StoryStageReward2", 4);
    if (container) container->SetActive(false);
}
