#pragma once
// The economy's popups of the home shell: the energy exchange, the monthly sign-in calendar and
// the mailbox, and the home page's buttons that open them.
#include "engine/core/scene/GameObject.h"

class UIMainScreen;

namespace game {

// The popups go on `canvas` (the home popups' canvas), their managers on `managers`; the three
// opening buttons on `homePage`.
void BuildEconomyPopups(engine::GameObject& canvas, engine::GameObject& managers, engine::GameObject& homePage,
                        UIMainScreen& home);
// Each popup alone, with its manager on `managers`.
void BuildExchangePopup(engine::GameObject& canvas, engine::GameObject& managers);
void BuildMonthDailyRewardPopup(engine::GameObject& canvas, engine::GameObject& managers);
void BuildMailbox(engine::GameObject& canvas, engine::GameObject& managers);

}  // namespace game
