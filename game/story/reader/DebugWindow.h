#pragma once
// The story scene's fault list: rows that could not be registered are added; Show (and the
// confirm button) raises onFaultConfirmed, which starts the chapter's downloads. The faults are
// only collected.
#include <string>
#include <vector>

#include "engine/core/tasks/Event.h"
#include "game/foundation/startup/SceneSingleton.h"

namespace Tavrek::Story::UI {

class UIDebugWindow;

class DebugWindow : public Tavrek::Utility::SceneSingleton<DebugWindow> {
public:
    engine::Event<> onFaultConfirmed;
    std::vector<std::string> m_faults;
    engine::Ref<UIDebugWindow> m_popup;

    void Add(const std::string& message) { m_faults.push_back(message); }
    void Show() { onFaultConfirmed.Invoke(); }
    void Show(const std::string& message) {
        Add(message);
        Show();
    }
    void OnConfirmClicked() { onFaultConfirmed.Invoke(); }

protected:
    void OnDestroy() override {
        onFaultConfirmed.Clear();
        SceneSingleton<DebugWindow>::OnDestroy();
    }
};

}  // namespace Tavrek::Story::UI
