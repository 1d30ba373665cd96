/*
 * Fills a popup with one row per message and shows it; Awake ties the button to OnClick.
 */
#include "game/story/reader/UIDebugWindow.h"

#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Transform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/popups/UIPopup.h"

namespace Tavrek::Story::UI {

void UIDebugWindow::Awake() {
    if (m_button) m_button->onClick.Add([this] { OnClick(); }, this);
}

void UIDebugWindow::Set(const std::vector<std::string>& messages) {
    // Without a list or a row template no rows are made, but the popup still shows.
    if (m_list && m_prefab.build) {
        // Rows are added to those already listed, so a second call appends.
        for (const auto& message : messages) {
            auto& row = engine::Instantiate(m_prefab, &m_list->gameObject());
            if (auto* label = row.GetComponentInChildren<engine::Text>()) label->text = message;
        }
    }
    if (auto* popup = GetComponent<engine::UIPopup>()) popup->Show();
}

}  // namespace Tavrek::Story::UI
