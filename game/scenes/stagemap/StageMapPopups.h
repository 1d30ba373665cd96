#pragma once
// Scene data of the stage map's three popups: the first-clear reward claim, the rating-milestone
// claim (each a title, a row of reward icon slots, Claim and Close) and the locked-ending notice
// (the ending's title, what unlocks it and a confirm button), on a canvas of their own that sorts
// above the stage map.
namespace engine {
class GameObject;
}
class StagesManager;

namespace game {

// Builds the popups under parent (hidden) and sets them on the manager.
void BuildStageMapPopups(engine::GameObject& parent, StagesManager& stages);

}  // namespace game
