#pragma once
// "@phone call dials <contact> [seconds]" and "@phone call from <contact>" open the call screen
// (outgoing after its dialling wait, or incoming) and route the call's dialogue rows to the
// character window; the reader's answer steps the story on. "@phone call ends" hangs up.
// A row without a contact, with a wait that is no number or with another verb is reported and
// stepped over.
#include <string>

#include "engine/core/tasks/Task.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

namespace UI {
class UIPhoneCall;
}

class PhoneCallHandler : public Tavrek::Utility::SceneSingleton<PhoneCallHandler> {
public:
    engine::Ref<UI::UIPhoneCall> m_phoneCall;

    engine::Task<> OnPlotExecute(Plot& plot);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowCallScreen(bool stat);
    void ScriptError(const Plot& plot, const std::string& reason);
};

}  // namespace Tavrek::Story
