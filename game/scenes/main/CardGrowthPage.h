#pragma once
// Scene data of the card growth screens on the cards page: the level-up panel with its level
// tab, rank-up popup and skill tab (opened from the detail popup's level-up button), and the
// sort and filter panel of the owned grid.
namespace engine {
class GameObject;
}
class CardInventory;

namespace game {

void BuildLevelUpPanel(engine::GameObject& page, CardInventory& cards);
// The sort and filter on the owned grid, with its panel and the button opening it.
void BuildSortAndFilter(engine::GameObject& page, engine::GameObject& ownedGrid);

}  // namespace game
