#pragma once
// The shop's page content (the page strip, the four pages with the account-link rewards, the
// rewarded-ad rows) and the free-rewards page.
#include "engine/core/scene/GameObject.h"

class UIShop;
class RewardsDisplayer;

namespace game {

// Adds the shop to `managers` and builds its content into `page` (its container).
UIShop& BuildShopPage(engine::GameObject& page, engine::GameObject& managers);
// Adds the free-rewards panel to `managers` and builds its entries into `page` (its container).
RewardsDisplayer& BuildRewardsPage(engine::GameObject& page, engine::GameObject& managers);

}  // namespace game
