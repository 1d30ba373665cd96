/*
 * Runs the chat popup from its opening to the jump after an answer. Send makes each row's bubble
 * the current one, and OnClicked completes that bubble or steps the story. For a question,
 * OnChoiceCreated fills the answers view, OnChooseChoice opens the input line, OpenChoices swaps
 * the line for the view, and OnClickedChoice charges, records and jumps. While the line is open or
 * the view is active, a tap cannot step the story past the question. Update times the tap hint,
 * and its timer is restarted by taps and stopped when a question is put.
 */
#include "game/story/reader/choices/UIMessenger.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/core/time/Time.h"
#include "engine/text/Format.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/home/PopupError.h"
#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/engine/assets/IconHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "game/story/reader/dialogue/ReaderText.h"
#include "game/story/reader/choices/UIMessengerChoice.h"
#include "game/story/reader/dialogue/UIMsgDialog.h"

namespace Tavrek::Story::UI {

void UIMessenger::Awake() {
    m_instance = this;
    m_popup = GetComponent<engine::UIPopup>();
    if (m_proceedButton) m_proceedButton->onClick.Add([this] { OnClicked(); }, this);
    if (m_inputfieldButton) {
        m_inputfieldButton->interactable = false;
        m_inputfieldButton->onClick.Add([this] { OpenChoices(); }, this);
    }
    gameObject().SetAsFirstSibling();
}

void UIMessenger::ShowTapHint(bool stat) {
    if (m_touchToContinue) m_touchToContinue->SetActive(stat);
}

// The layout is rebuilt first, because the bottom worked out from an old content height would miss
// newly added bubbles.
void UIMessenger::ScrollToBottom() {
    if (!m_chatScrollRect) return;
    if (m_chatScrollRect->content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_chatScrollRect->content);
    m_chatScrollRect->SetVerticalNormalizedPosition(0);
}

engine::Task<> UIMessenger::Show(std::string characterName) {
    // A bubble of an earlier chat is no bubble of this one: a tap while the chat opens must not step.
    m_currentMsg_ = nullptr;
    if (m_targetNameLabel) {
        m_targetNameLabel->text = characterName;
        m_targetNameLabel->gameObject().SetActive(false);
    }
    if (staticText) staticText->SetActive(false);
    if (m_inputfieldLabel) m_inputfieldLabel->text = "";
    countDownTouchContinueTimer = true;
    ShowTapHint(!(AutoPlayDialog::instance && AutoPlayDialog::instance->autoPlayEnabled));
    if (m_profilePic && IconHandler::Exists()) m_profilePic->sprite = IconHandler::Instance()->icon;
    // The name and static text stay hidden until the popup has finished opening. The popup is
    // tested again on each pass because it may be gone after a yield.
    if (m_popup) {
        m_popup->Show();
        while (m_popup && m_popup->IsShowing()) co_await engine::Yield();
    }
    if (m_targetNameLabel) m_targetNameLabel->gameObject().SetActive(true);
    if (staticText) staticText->SetActive(true);
}

engine::Task<> UIMessenger::Hide() {
    if (!m_popup) co_return;
    m_popup->Hide();
    while (m_popup && !m_popup->IsHidden()) co_await engine::Yield();
}

// The plot is held by reference across the waits, so the caller has to keep it alive until the
// task ends.
engine::Task<> UIMessenger::Send(Plot& plot) {
    if (CharactersHandler::Exists()) co_await CharactersHandler::Instance()->HideCharacter();
    if (!m_msgViewTransform) co_return;
    const engine::Prefab& bubble = plot.Actor == "Player" ? m_msgRightPrefab : m_msgLeftPrefab;
    auto* msg = engine::Instantiate(bubble, m_msgViewTransform.get()).GetComponent<UIMsgDialog>();
    // Set before Set is awaited, so that a tap in the meantime finds this bubble and can skip its
    // typing.
    m_currentMsg_ = msg;
    if (msg) co_await msg->Set(plot, m_chatScrollRect.get());
}

void UIMessenger::OnChoiceCreated(Choice& choice) {
    if (!m_choicesView) return;
    auto* answer = engine::Instantiate(m_choicePrefab, &m_choicesView->gameObject()).GetComponent<UIMessengerChoice>();
    if (!answer) return;
    if (answer->choiceText) answer->choiceText->text = choice.label;
    const bool premium = choice.cost > 0;
    if (answer->choicePayment) answer->choicePayment->SetActive(premium);
    answer->EnableButton(premium);
    if (premium && answer->choiceBtn) answer->choiceBtn->onClick.Add([this] { PlaySoundEffect(); }, this);
    if (answer->choiceCost) answer->choiceCost->text = std::to_string(choice.cost);
    // These marks have their own prefix, so an option taken in the choice menu is not free here.
    // For a marked answer priced 20 the cost text still says 20, while the listener gets a copy
    // that costs 0.
    const bool paidBefore = engine::Prefs::GetInt(PaidKey(StoryHandler::Instance()->bookId(), choice.name), 0) > 0;
    if (answer->choicePaidoff) answer->choicePaidoff->gameObject().SetActive(paidBefore);
    Choice offered = choice;
    if (paidBefore) offered.cost = 0;
    if (answer->choiceBtn) answer->choiceBtn->onClick.Add([this, offered] { OnClickedChoice(offered); }, this);
    if (m_touchChoiceTips) m_touchChoiceTips->SetActive(false);
}

void UIMessenger::OnChooseChoice() {
    if (m_inputfieldButton) m_inputfieldButton->interactable = true;
    if (m_inputfieldLabel) m_inputfieldLabel->text = ReaderText("Gameplay_Messenger_ChooseYourAnswer", "Choose your answer");
    ShowTapHint(false);
    // With the timer stopped, Update cannot bring the hint back while a tap would have no effect.
    countDownTouchContinueTimer = false;
    countTouchContinueTime = 0;
    if (m_touchChoiceTips) m_touchChoiceTips->SetActive(true);
    ScrollToBottom();
}

// The line is shut as the view opens. OnClicked tests both, so taps stay blocked across the
// change.
void UIMessenger::OpenChoices() {
    if (!m_inputfieldButton || !m_inputfieldButton->interactable || !m_choicesView) return;
    m_inputfieldButton->interactable = false;
    m_choicesView->Show();
}

void UIMessenger::OnClicked() {
    const char* missing = !m_popup                       ? "m_popup is null!"
                          : !m_inputfieldButton          ? "m_inputfieldButton is null!"
                          : !m_choicesView               ? "m_choicesView is null!"
                          : !m_currentMsg_               ? "m_currentMsg is null!"
                          : !m_touchToContinue           ? "m_touchToContinue is null!"
                          : !StoryHandler::HasInstance() ? "StoryHandler.Instance is null!"
                                                         : nullptr;
    // A missing current bubble is an ordinary case: Show clears it, so a tap before the first Send
    // ends here.
    if (missing) {
        engine::Debug::Log(missing);
        return;
    }
    if (!m_popup->IsVisible() || m_inputfieldButton->interactable || m_choicesView->IsActive()) return;
    // A bubble still typing needs two taps: one to complete it and one to move the story on.
    if (m_currentMsg_->isFinished()) StoryHandler::Instance()->NextPlot(1);
    else m_currentMsg_->Skip();
    ShowTapHint(false);
    countTouchContinueTime = 0;
}

engine::Task<bool> UIMessenger::OnClickedChoice(Choice choice) {
    // Hidden before the wait, so no other answer can be tapped while the charge is pending. Both
    // refusals below show the view again.
    if (m_choicesView) m_choicesView->Hide();
    if (choice.cost > 0) {
        auto* data = PlayFabUserDataManager::instance;
        // With a price of 20, a balance of 19 is refused here without a charge being tried, and
        // exactly 20 goes on.
        if (!data || data->ReadRewardItemAmount("currency_diamonds") < choice.cost) {
            if (m_choicesView) m_choicesView->Show();
            if (GameAndEndHandler::instance) GameAndEndHandler::instance->ShowNotEnoughGemsUI();
            co_return false;
        }
        if (!co_await data->ModifyRewardItem("currency_diamonds", -choice.cost, false, "StoryPremiumChoice")) {
            // Nothing was spent, so nothing is given: the answers stay offered.
            if (m_choicesView) m_choicesView->Show();
            if (PopupError::instance) PopupError::instance->ShowNoInternetConnectionOrGeneralErrorPopup();
            co_return false;
        }
    }
    auto* story = StoryHandler::Instance();
    StoryPrefs::SetInt(PaidKey(story->bookId(), choice.name), 1);
    if (m_touchChoiceTips) m_touchChoiceTips->SetActive(false);
    // The old answers are removed before the jump, because the branch may put new ones in the same
    // view.
    if (m_choicesView)
        for (auto* answer : m_choicesView->gameObject().GetComponentsInChildren<UIMessengerChoice>(true))
            engine::Destroy(&answer->gameObject());
    if (m_inputfieldLabel) m_inputfieldLabel->text = "";
    countDownTouchContinueTimer = true;
    countTouchContinueTime = 0;
    Plot* label = story->FindPlot("@Choice", choice.name, 0);
    if (!label) {
        engine::Debug::LogError("No branch \"@Choice " + choice.name + "\" for the messenger answer");
        co_return false;
    }
    story->JumpTo(label->id);
    co_return true;
}

void UIMessenger::PlaySoundEffect() {
    if (AudioManager::instance) AudioManager::instance->Play("adorable");
}

// The counter is tested before it grows: with frames of 0.5 s it reaches 3.0 on the sixth, and the
// hint appears on the seventh. It then stays at the limit, so the hint is switched on again every
// frame until a tap or a question resets the counter.
void UIMessenger::Update() {
    if (!countDownTouchContinueTimer) return;
    if (countTouchContinueTime >= countTouchTimeAfterShowText) ShowTapHint(true);
    else countTouchContinueTime += engine::Time::deltaTime();
}

}  // namespace Tavrek::Story::UI
