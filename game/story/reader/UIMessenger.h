#pragma once
// The in-story messenger chat. The least of it so far: what the story sends it is kept, and its
// tap (m_proceedButton, OnClicked) continues the story; the chat itself comes with the reader's
// windows.
#include <vector>

#include "engine/ui/Button.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/Choice.h"
#include "game/story/engine/StoryHandler.h"
#include "game/story/reader/UIMsgDialog.h"

namespace Tavrek::Story::UI {

class UIMessenger : public Tavrek::Utility::SceneSingleton<UIMessenger> {
public:
    std::vector<Plot*> sentPlots;
    std::vector<Choice> choices;
    bool choosing = false;
    // The chat's tap-to-continue, and the message now shown.
    engine::Ref<engine::Button> m_proceedButton;
    UIMsgDialog* m_currentMsg() const { return m_currentMsg_.get(); }
    engine::Ref<UIMsgDialog> m_currentMsg_;

    virtual void Send(Plot& plot) { sentPlots.push_back(&plot); }
    virtual void OnChoiceCreated(Choice& choice) { choices.push_back(choice); }
    virtual void OnChooseChoice() { choosing = true; }
    virtual void OnClicked() { StoryHandler::Instance()->NextPlot(1); }
};

}  // namespace Tavrek::Story::UI
