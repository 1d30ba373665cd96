#pragma once
#include "engine/core/scene/GameObject.h"

namespace game {

// Summoning on its home page: the pool reader and the screen owner on the managers' object, a
// tab and a page per pool (banner, counter, rates, pull buttons with their costs, the result
// layouts, the new-card layer, the conversion popup) and the share popup.
void BuildSummonPage(engine::GameObject& page, engine::GameObject& managers);

}  // namespace game
