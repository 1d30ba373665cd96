/*
 * Builds the options of a menu, handles the pick and closes the menu. Each usable option joins
 * instantiatedChoices with a click listener that leads to OnClickChoice. That step shuts all
 * options, looks for the branch, charges if there is a price, then marks the pick as taken, closes
 * the menu and jumps. A refused charge goes through Restore, so the menu can be used again. An
 * empty instantiatedChoices means that no menu is open, and FadeOutEffect relies on this.
 */
#include "game/story/reader/choices/UIChoiceWindow.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/home/PopupError.h"
#include "game/story/engine/affection/AffectionHandler.h"
#include "game/story/engine/dialogue/ChoiceForceTutorHandler.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/reader/dialogue/UICharDialogWindow.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"

namespace Tavrek::Story::UI {

namespace {

std::string TakenKey(const Choice& choice) { return StoryHandler::Instance()->bookId() + "/Choice_" + choice.name; }

// Fallback option for a window with no template. buyBtn has to be filled here, since
// OnChoiceCreated rejects an option without it.
void PlainButton(engine::GameObject& root) {
    root.ReplaceTransform<engine::RectTransform>();
    root.AddComponent<engine::Image>();
    auto& choice = root.AddComponent<UIChoice>();
    choice.buyBtn = &root.AddComponent<engine::Button>();
}

}  // namespace

void UIChoiceWindow::Awake() {
    m_instance = this;
    gameObject().SetActive(false);
    if (m_instantiateArea) instantiateAreaRT = m_instantiateArea.get();
}

bool UIChoiceWindow::TakenBefore(const Choice& choice) const {
    const std::string key = TakenKey(choice);
    if (!engine::Prefs::HasKey(key)) return false;
    const int value = engine::Prefs::GetInt(key, 0);
    engine::Debug::Log(engine::Format("choice paid? {0} {1}", key, value));
    return value > 0;
}

void UIChoiceWindow::OnChoiceCreated(Choice& choice) {
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(false);
    engine::Debug::Log(" Get Choice name : " + choice.name);
    engine::Debug::Log(" Get Choice cost : " + std::to_string(choice.cost));
    engine::GameObject* parent = m_instantiateArea ? &m_instantiateArea->gameObject() : &gameObject();
    auto& go = engine::Instantiate(m_choicePrefab.build ? m_choicePrefab : engine::Prefab{"Choice", PlainButton}, parent);
    auto* button = go.GetComponent<UIChoice>();
    if (!button || !button->buyBtn) {
        engine::Debug::LogError("The choice template has no UIChoice with its button");
        return;
    }
    instantiatedChoices.push_back(button);
    if (button->infoText) button->infoText->text = choice.label;
    bool premium = false, paid = false;
    // The listener keeps this copy, so the price is set to 0 here while the caller's choice keeps
    // its cost. An option of 30 taken earlier shows a struck-through 30 and charges nothing.
    Choice taken = choice;
    if (choice.cost > 0) {
        premium = true;
        button->AssignCost(choice.cost);
        if (UIChoice::forceChoiceTutor || TakenBefore(choice)) {
            paid = true;
            taken.cost = 0;
        }
    }
    engine::Button& buyBtn = *button->buyBtn;
    buyBtn.onClick.Add([this, taken, &buyBtn] { OnClickChoice(taken, buyBtn); }, this);
    // Styling follows AssignCost, whose value it prints, and the test of forceChoiceTutor, which
    // it may clear.
    button->AssignChoiceStyle(premium, paid);
    if (!premium || paid) buyBtn.interactable = true;
    gameObject().SetActive(true);
    button->FadingEffect(true);
    // This has to follow the line that opens the button; in the other order a normal or paid
    // option would ignore its affection lock.
    button->AssignAffectionCost(choice.plot);
}

void UIChoiceWindow::OnChooseChoice(Plot&) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

// Options return to the state they had before the pick, so one shut by its affection lock stays
// shut.
void UIChoiceWindow::Restore(bool notEnough) {
    for (auto& c : instantiatedChoices)
        if (c) c->ResetBuyButtonInteractalbe();
    if (notEnough) {
        IAPPackPopup::notEnoughType = 0;
        if (IAPPackPopup::instance) IAPPackPopup::instance->EnablePopup(true, false);
        else engine::Debug::LogWarning("Not enough diamonds, and no popup to say so");
    } else if (PopupError::instance) {
        PopupError::instance->EnableGeneralErrorPopup(true);
    }
}

void UIChoiceWindow::HideDialogWindows() {
    if (m_uICharDialogWindow) m_uICharDialogWindow->Hide();
    else if (UICharDialogWindow::HasInstance()) UICharDialogWindow::Instance()->Hide();
    if (m_uINarratorDialogWindow) m_uINarratorDialogWindow->Hide();
    else if (UINarratorDialogWindow::HasInstance()) UINarratorDialogWindow::Instance()->Hide();
}

// The choice is taken by value because the task can outlast the click that started it. After the
// wait for the charge, buyBtn serves only for comparing addresses.
engine::Task<> UIChoiceWindow::OnClickChoice(Choice choice, engine::Button& buyBtn) {
    // All options are shut before the first wait, so a second tap cannot start another charge
    // while this one is pending.
    for (auto& c : instantiatedChoices)
        if (c) c->DisableBuyButtonInteractalbe();
    auto* story = StoryHandler::Instance();
    const Plot* label = story->FindPlot("@Choice", choice.name, m_plotIndex);
    if (!label) {
        // Nothing is spent or written for an option that leads nowhere.
        engine::Debug::LogError("No label row \"@Choice " + choice.name + "\" for the taken option; the story steps on");
        auto closing = std::move(instantiatedChoices);
        instantiatedChoices.clear();
        StartRoutine(FadeOutEffect(std::move(closing)));
        HideDialogWindows();
        story->NextPlot(1);
        co_return;
    }
    const int labelId = label->id;
    if (choice.cost > 0) {
        auto* data = PlayFabUserDataManager::instance;
        if (!data || data->ReadRewardItemAmount("currency_diamonds") < choice.cost) {
            Restore(true);
            co_return;
        }
        const bool spent = co_await data->ModifyRewardItem("currency_diamonds", -choice.cost, false, "StoryPremiumChoice");
        if (!spent) {
            engine::Debug::LogWarning("The diamonds for \"" + choice.name + "\" were not taken; the option stays closed");
            // The balance is read again to pick the popup: below the price it is the currency one,
            // otherwise the general error.
            Restore(data->ReadRewardItemAmount("currency_diamonds") < choice.cost);
            co_return;
        }
    }
    // The group is the name without its last character, so "gift1" and "gift2" share "gift". An
    // empty name gives an empty group.
    const std::string group = choice.name.empty() ? std::string() : choice.name.substr(0, choice.name.size() - 1);
    HideDialogWindows();
    if (auto* tutor = ChoiceForceTutorHandler::instance) tutor->EnableChoiceForcePage(false);
    if (auto* affection = AffectionHandler::instance) {
        affection->StartRoutine(affection->EnableForceTipsDesc(false));
        affection->EnableForceTips(false);  // a tips tutorial not followed ends with its menu
    }
    StoryPrefs::SetInt(TakenKey(choice), 1);
    ChoiceVarFunction::SaveChoiceVar(choice, story->bookId(), group);
    for (auto& c : instantiatedChoices)
        if (c && c->buyBtn.get() == &buyBtn) c->isSelected = true;
    // The branch may build the next menu at once: this one is closed first.
    auto closing = std::move(instantiatedChoices);
    // A moved-from vector has no guaranteed content, so it is cleared before the branch can add
    // options to it.
    instantiatedChoices.clear();
    StartRoutine(FadeOutEffect(std::move(closing)));
    story->JumpTo(labelId);
}

// The closing options are passed by value, which keeps them apart from the list that the next menu
// may already be filling.
engine::Routine UIChoiceWindow::FadeOutEffect(std::vector<engine::Ref<UIChoice>> closing) {
    for (auto& c : closing)
        if (c) c->FadingEffect(false);
    co_await engine::WaitForSeconds(1.f);
    m_plotIndex = 0;
    // A menu opened meanwhile keeps the window.
    if (instantiatedChoices.empty()) gameObject().SetActive(false);
}

void UIChoiceWindow::AlignChoiceBox(bool isNarrator) {
    auto* anchor = isNarrator ? alignPos_Narrator.get() : alignPos_Char.get();
    if (!m_instantiateArea || !anchor) return;
    // The offsets and scale are set after the change of parent, which may alter them.
    m_instantiateArea->SetParent(anchor, true);
    m_instantiateArea->SetOffsetMin({0, 0});
    m_instantiateArea->SetOffsetMax({0, 0});
    m_instantiateArea->localScale = {1, 1, 1};
}

// Pair this with ResetAllChoiceButtonInteractalbe before calling it again, as an option remembers
// a single earlier state.
void UIChoiceWindow::DisableAllChoiceButtonInteractalbe() {
    for (auto& c : instantiatedChoices)
        if (c) c->DisableBuyButtonInteractalbe();
}

void UIChoiceWindow::ResetAllChoiceButtonInteractalbe() {
    for (auto& c : instantiatedChoices)
        if (c) c->ResetBuyButtonInteractalbe();
}

}  // namespace Tavrek::Story::UI
