/*
 * Runs the name prompt from suggestion to saved name. The suggestion lives in defaultPlayerName:
 * it is drawn as the placeholder and stands in for an empty field at confirm. Update swaps the
 * placeholder and the typed text by focus. An accepted name is stored before the story moves to
 * the next plot, while a refused one leaves the canvas up and starts the toast routine.
 */
#include "game/story/reader/dialogue/UIEnterName.h"

#include <regex>

#include "engine/core/Random.h"
#include "engine/text/Strings.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"

namespace Tavrek::Story::UI {

void UIEnterName::Awake() {
    instance = this;
    m_instance = this;
    // The list must hold at least one name, since the draw indexes it directly. The size itself is
    // passed as the upper bound, so the index stays valid only as long as Range leaves that bound
    // out.
    defaultPlayerName = defaultNameData[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(defaultNameData.size())))];
    ShowSuggestion();
    EnableUIEnterNameCanvas(false);
}

void UIEnterName::OnDestroy() {
    if (instance == this) instance = nullptr;
    SceneSingleton<UIEnterName>::OnDestroy();
}

void UIEnterName::ShowSuggestion() {
    if (m_inputfieldPlaceHolder) m_inputfieldPlaceHolder->text = defaultPlayerName;
    if (m_inputfield) m_inputfield->SetText("");
}

void UIEnterName::EnableUIEnterNameCanvas(bool stat) {
    shown_ = stat;
    if (uiEnterNameCanvas) uiEnterNameCanvas->SetActive(stat);
}

void UIEnterName::Update() {
    if (!m_inputfield || !m_inputfieldPlaceHolder) return;
    auto& placeholder = m_inputfieldPlaceHolder->gameObject();
    // The placeholder's active flag doubles as the memory of the last focus state. The field is
    // thus cleared once when focus arrives and not on each frame, which would erase the name while
    // it is typed.
    if (m_inputfield->isFocused() && placeholder.activeSelf()) {
        placeholder.SetActive(false);
        m_inputfield->SetText("");
    } else if (!m_inputfield->isFocused() && !placeholder.activeSelf()) {
        placeholder.SetActive(true);
    }
}

bool UIEnterName::IsAcceptedName(const std::string& name) {
    static const std::regex pattern("^[A-Za-z\\s]+$");
    // Inner spaces count towards the length: "Al Bo" has 5 characters and passes, "Jo" has 2 and
    // fails.
    return std::regex_match(name, pattern) && name.size() >= 3 && name.size() <= 12;
}

void UIEnterName::OnConfirmButtonPressed() {
    std::string name = engine::Trim(m_inputfield ? m_inputfield->text() : std::string());
    // Trimming comes first, so a field of blanks also takes the suggestion. The suggestion then
    // goes through the same check as a typed name.
    if (name.empty()) name = defaultPlayerName;
    if (IsAcceptedName(name)) {
        if (AudioManager::instance) AudioManager::instance->Play("adorable");
        StoryPrefs::SetString("PlayerName", name);
        EnableUIEnterNameCanvas(false);
        StoryHandler::Instance()->NextPlot(1);
        return;
    }
    // The flag keeps a second refused press within the 5 s from starting another routine;
    // otherwise the first one would hide the toast while the second still counts.
    if (!isToastRuning) StartRoutine(IEShowToast());
    for (auto* group : gameObject().GetComponentsInChildren<engine::VerticalLayoutGroup>())
        if (auto* rect = engine::RectTransformOf(group->gameObject())) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

engine::Routine UIEnterName::IEShowToast() {
    isToastRuning = true;
    if (incorrectInputToast) incorrectInputToast->SetActive(true);
    co_await engine::WaitForSeconds(5.f);
    if (incorrectInputToast) incorrectInputToast->SetActive(false);
    isToastRuning = false;
}

void UIEnterName::ButtonRandomizeName() {
    AudioManager::PlayClick();
    // The loop redraws until the name differs from the current one, so it needs a second,
    // different name in the list to end. With a single entry the old suggestion stays, and what
    // was typed is still cleared.
    if (defaultNameData.size() > 1) {
        std::string next = defaultPlayerName;
        while (next == defaultPlayerName)
            next = defaultNameData[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(defaultNameData.size())))];
        defaultPlayerName = next;
    }
    ShowSuggestion();
}

void UIEnterName::ShowInputKeyboard() {
    if (m_inputfield) m_inputfield->ActivateInputField();
}

}  // namespace Tavrek::Story::UI
