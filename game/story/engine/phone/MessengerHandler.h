#pragma once
// "@messenger texts <contact>" opens the in-story chat with the contact and routes the dialogue
// rows to it; "@messenger ends" closes it. Any other verb only steps on.
#include <string>

#include "engine/core/tasks/Task.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

namespace UI {
class UIMessenger;
}

class MessengerHandler : public Tavrek::Utility::SceneSingleton<MessengerHandler> {
public:
    static constexpr const char* kPopupName = "UIPopupMessenger";

    engine::Ref<UI::UIMessenger> m_messenger;
    // The contact while a chat is open; empty otherwise.
    std::string CurrentMessengerCharacter;

    engine::Task<> OnPlotExecute(Plot& plot);

    // "unknown" in any case reads "Unknown Number".
    static std::string ContactName(const std::string& name);

protected:
    void Awake() override;
};

}  // namespace Tavrek::Story
