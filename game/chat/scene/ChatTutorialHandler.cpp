/*
 * Runs the chat tutorial as a chain of steps, each started by a button or by another screen.
 * Closing the cost popup raises the character icon and profile button above the cover-up; tapping
 * that button removes the cover-up and sets `needShowRelationshipTutorial`. DialogPanel reads that
 * flag when the profile opens and starts the relationship step. Timed routines lock the close and
 * continue buttons for a while.
 */
#include "game/chat/scene/ChatTutorialHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"

ChatTutorialHandler* ChatTutorialHandler::instance = nullptr;

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void ChatTutorialHandler::Awake() {
    if (instance && instance != this) {
        engine::Debug::Log("ChatTutorialHandler already exists, destory object");
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void ChatTutorialHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The presence of the key alone counts, whatever value is stored under it.
bool ChatTutorialHandler::IsChatTutorialShown() const { return engine::Prefs::HasKey(kShownKey); }

void ChatTutorialHandler::SaveChatTutorialShown() {
    if (auto* data = PlayFabUserDataManager::instance) data->PlayerPrefsSetInt(kShownKey, 1);
    else engine::Prefs::SetInt(kShownKey, 1);
}

void ChatTutorialHandler::EnableSendMessageMinusStarPopup(bool state) {
    SetActive(sendMessageMinusStarPopup, state);
    if (!state) return;
    // Locked before the routine starts; `IEUnlockClose` makes it clickable again.
    if (sendMessageMinusStarCloseBtn) sendMessageMinusStarCloseBtn->interactable = false;
    StartRoutine(IEUnlockClose());
}

engine::Routine ChatTutorialHandler::IEUnlockClose() {
    co_await engine::WaitForSeconds(5);
    if (sendMessageMinusStarCloseBtn) sendMessageMinusStarCloseBtn->interactable = true;
}

// Lifts a canvas one step above the main one: with the main canvas at order 3 it gets 4 on the
// same layer. Switching off clears only the override and leaves the layer and order values in
// place.
void ChatTutorialHandler::SetOverlay(engine::Canvas* canvas, bool on) {
    if (!canvas) return;
    canvas->overrideSorting = on;
    if (on && mainCanvas) {
        canvas->sortingLayerName = mainCanvas->sortingLayerName;
        canvas->sortingOrder = mainCanvas->sortingOrder + 1;
    }
}

void ChatTutorialHandler::OnClick_CloseSendMessagePopup() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
    SetActive(sendMessageMinusStarPopup, false);
    SetActive(coverUpObject, true);
    SetActive(characterIconCircle, true);
    SetActive(profileIndicatorText, true);
    SetOverlay(characterIconCanvas.get(), true);
    SetOverlay(openProfileBtnCanvas.get(), true);
    // A negative id means no listener is attached, so closing the popup twice still adds just one.
    if (openProfileBtn && profileListener_ < 0)
        profileListener_ = openProfileBtn->onClick.Add([this] { OnClick_TutorialOpenProfile(); }, this);
}

void ChatTutorialHandler::OnClick_TutorialOpenProfile() {
    SetActive(coverUpObject, false);
    SetActive(characterIconCircle, false);
    SetActive(profileIndicatorText, false);
    SetOverlay(characterIconCanvas.get(), false);
    SetOverlay(openProfileBtnCanvas.get(), false);
    needShowRelationshipTutorial = true;
    // Removes by id, so the button's other listeners stay; the id then goes back to -1 and the
    // step can be armed again.
    if (openProfileBtn && profileListener_ >= 0) openProfileBtn->onClick.Remove(profileListener_);
    profileListener_ = -1;
}

void ChatTutorialHandler::EnableRelationshipTutorial(bool state) {
    // Cleared for both states, so the next opening of the profile does not start this step again.
    needShowRelationshipTutorial = false;
    if (!state) {
        SetActive(relationshipCoverUpBg, false);
        SetActive(relationshipIndicatorText, false);
        if (relationshipContinueBtn) relationshipContinueBtn->gameObject().SetActive(false);
        return;
    }
    if (relationshipContinueBtn) {
        relationshipContinueBtn->gameObject().SetActive(true);
        relationshipContinueBtn->interactable = false;
    }
    // The cover-up and text stay hidden until the routine's first half second has passed; the
    // continue button is already visible by then, but locked.
    SetActive(relationshipCoverUpBg, false);
    SetActive(relationshipIndicatorText, false);
    StartRoutine(IERelationship());
}

engine::Routine ChatTutorialHandler::IERelationship() {
    co_await engine::WaitForSeconds(0.5f);
    SetActive(relationshipCoverUpBg, true);
    SetActive(relationshipIndicatorText, true);
    co_await engine::WaitForSeconds(5);
    if (relationshipContinueBtn) relationshipContinueBtn->interactable = true;
}
