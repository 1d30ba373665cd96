#pragma once
// The economy's popups of the home shell: the energy exchange, the monthly sign-in calendar and
// the mailbox, and the home page's buttons that open them.
#include <string>

#include "engine/core/scene/GameObject.h"
#include "engine/core/Vector.h"

class UIMainScreen;
namespace engine {
class Button;
}

namespace game {

// The popups go on `canvas` (the home popups' canvas), their managers on `managers`; the three
// opening buttons on `homePage`.
void BuildEconomyPopups(engine::GameObject& canvas, engine::GameObject& managers, engine::GameObject& homePage,
                        UIMainScreen& home);
// A button whose caption the code fills (a label named "Text", empty at first).
engine::Button& FilledButton(engine::GameObject& parent, const std::string& name, engine::Vector2 min,
                             engine::Vector2 max, float fontSize);
// Each popup alone, with its manager on `managers`.
void BuildExchangePopup(engine::GameObject& canvas, engine::GameObject& managers);
void BuildMonthDailyRewardPopup(engine::GameObject& canvas, engine::GameObject& managers);
void BuildMailbox(engine::GameObject& canvas, engine::GameObject& managers);

}  // namespace game
