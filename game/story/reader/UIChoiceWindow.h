#pragma once
// The choice menu of the story scene: options are added as their rows play, shown when the menu
// completes, and a pick pays a paid option once (diamonds, "StoryPremiumChoice"), marks the
// option taken under bookId/Choice_<name>, saves the choice variables and jumps to the branch.
// The least of the window so far: no buttons are drawn; a pick is made with OnClick_Choice.
#include <vector>

#include "engine/core/Task.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/Choice.h"

namespace Tavrek::Story::UI {

class UIChoiceWindow : public Tavrek::Utility::SceneSingleton<UIChoiceWindow> {
public:
    // Options added since the last pick.
    std::vector<Choice> m_choices;
    int m_plotIndex = 0;
    bool isShown = false;
    bool alignedToNarrator = false;

    virtual void OnChoiceCreated(Choice& choice) { m_choices.push_back(choice); }
    virtual void OnChooseChoice(Plot&) { isShown = true; }
    void AlignChoiceBox(bool isNarrator) { alignedToNarrator = isNarrator; }
    // A paid option the player has already taken is free.
    bool IsFree(const Choice& choice) const;
    // Picks option `index`; false when it was refused (not enough diamonds, the spend failed).
    engine::Task<bool> OnClick_Choice(size_t index);
};

}  // namespace Tavrek::Story::UI
