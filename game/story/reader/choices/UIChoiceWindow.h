#pragma once
// The choice menu of the story scene: one UIChoice per "@choice creates..." row, shown with the
// closing row. A pick is checked before anything is spent: the option's label row "@Choice
// <name>" must exist (else the menu closes and the story steps on). A paid option needs the
// diamonds and their subtraction ("StoryPremiumChoice"); a shortage or a refused subtraction
// leaves the menu open, its input as before, with the not-enough-currency or the error popup.
// A taken option is marked under <book>/Choice_<name> (free in later plays), its choice
// variables saved, the dialogue windows hidden, and the story goes on after its label.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dialogue/Choice.h"
#include "game/story/reader/choices/UIChoice.h"

namespace Tavrek::Story::UI {

class UICharDialogWindow;
class UINarratorDialogWindow;

class UIChoiceWindow : public Tavrek::Utility::SceneSingleton<UIChoiceWindow> {
public:
    engine::Ref<engine::RectTransform> m_instantiateArea;
    // The option button's template (a plain button when none is set).
    engine::Prefab m_choicePrefab;
    engine::Ref<UICharDialogWindow> m_uICharDialogWindow;
    engine::Ref<UINarratorDialogWindow> m_uINarratorDialogWindow;
    engine::Ref<engine::Transform> alignPos_Char;
    engine::Ref<engine::Transform> alignPos_Narrator;
    engine::Ref<engine::RectTransform> instantiateAreaRT;
    std::vector<engine::Ref<UIChoice>> instantiatedChoices;
    int m_plotIndex = 0;

    virtual void OnChoiceCreated(Choice& choice);
    virtual void OnChooseChoice(Plot& plot);
    engine::Task<> OnClickChoice(Choice choice, engine::Button& buyBtn);
    engine::Routine FadeOutEffect(std::vector<engine::Ref<UIChoice>> closing);
    void AlignChoiceBox(bool isNarrator);
    void DisableAllChoiceButtonInteractalbe();
    void ResetAllChoiceButtonInteractalbe();
    bool isShown() const { return gameObject().activeSelf(); }

protected:
    void Awake() override;

private:
    bool TakenBefore(const Choice& choice) const;
    void Restore(bool notEnough);
    void HideDialogWindows();
};

}  // namespace Tavrek::Story::UI
