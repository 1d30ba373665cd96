#include "game/story/reader/popups/UIPopupEndings.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "game/story/engine/affection/HalvgardStoryEndHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"

namespace Tavrek::Story::UI {

void UIPopupIndividualEnding::Unlock() {
    if (endingImage) endingImage->sprite = unlockedSprite;
    if (completedObj) completedObj->SetActive(true);
    if (lockObj) lockObj->SetActive(false);
}

void UIPopupIndividualEnding::Lock() {
    if (endingImage) endingImage->sprite = lockedSprite;
    if (completedObj) completedObj->SetActive(false);
    if (lockObj) lockObj->SetActive(true);
}

void UIPopupEndings::Awake() {
    if (instance && instance != this) {
        engine::Debug::LogWarning("UIPopupEndings already exist");
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    canvasGroup = GetComponent<engine::CanvasGroup>();
    EnablePopup(false);
}

void UIPopupEndings::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIPopupEndings::EnablePopup(bool _state) {
    if (container) container->SetActive(_state);
    if (enableInput_) StopRoutine(enableInput_);
    if (!_state) {
        if (canvasGroup) {
            canvasGroup->interactable = false;
            canvasGroup->blocksRaycasts = false;
        }
        return;
    }
    RefreshDisplay();
    if (canvasGroup) enableInput_ = StartRoutine(IEEnableInput());
}

engine::Routine UIPopupEndings::IEEnableInput() {
    co_await engine::WaitForSeconds(1.f);
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
}

void UIPopupEndings::RefreshDisplay() {
    RefreshIndividualEnding(normalEnding, "normal");
    RefreshIndividualEnding(junEnding, "jun");
    RefreshIndividualEnding(aizenEnding, "aizen");
    RefreshIndividualEnding(roninEnding, "ronin");
    RefreshIndividualEnding(specialEnding, "all");
    RefreshIndividualEnding(aloneEnding, "alone");
}

void UIPopupEndings::RefreshIndividualEnding(UIPopupIndividualEnding* _ending, const std::string& _endingName) {
    if (!_ending) return;
    if (HalvgardStoryEndHandler::ReadHalvgardStoryEndedSplit(_endingName)) _ending->Unlock();
    else _ending->Lock();
}

void UIPopupEndings::OnClick_Continue() {
    EnablePopup(false);
    StoryHandler::Instance()->NextPlot(1);
}

}  // namespace Tavrek::Story::UI
