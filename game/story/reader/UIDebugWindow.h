#pragma once
// A popup that lists messages, one row each, made from its row template; its button raises
// onClicked.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/tasks/Event.h"
#include "engine/ui/widgets/Button.h"

namespace Tavrek::Story::UI {

class UIDebugWindow : public engine::Component {
public:
    engine::Event<> onClicked;
    engine::Ref<engine::Transform> m_list;
    engine::Prefab m_prefab;  // one row, with a text label inside
    engine::Ref<engine::Button> m_button;

    void Set(const std::vector<std::string>& messages);
    void OnClick() { onClicked.Invoke(); }

protected:
    void Awake() override;
};

}  // namespace Tavrek::Story::UI
