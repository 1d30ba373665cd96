#pragma once
// The in-story messenger chat. The least of it so far: what the story sends it is kept; the chat
// itself comes with the reader's windows.
#include <vector>

#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/Choice.h"

namespace Tavrek::Story::UI {

class UIMessenger : public Tavrek::Utility::SceneSingleton<UIMessenger> {
public:
    std::vector<Plot*> sentPlots;
    std::vector<Choice> choices;
    bool choosing = false;

    virtual void Send(Plot& plot) { sentPlots.push_back(&plot); }
    virtual void OnChoiceCreated(Choice& choice) { choices.push_back(choice); }
    virtual void OnChooseChoice() { choosing = true; }
};

}  // namespace Tavrek::Story::UI
