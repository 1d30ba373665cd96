#pragma once
#include "engine/core/scene/GameObject.h"

namespace game {

// The card collection on its home page: the collection owner and the picture cache on the
// managers' object, the coin label, the battle team, the owned and not-owned grids of the sample
// catalogue, and the detail and info popups.
void BuildCardsPage(engine::GameObject& page, engine::GameObject& managers);

}  // namespace game
