#pragma once
// Scene data of the stage map's node templates: the zone card, story node, ending node, battle
// pair, next-zone node, restart node and quest row, the line between nodes and the spacer, built
// inactive under a holder and set on the stage manager, which makes its nodes as copies of them.
namespace engine {
class GameObject;
}
class StagesManager;

namespace game {

void BuildStageMapTemplates(engine::GameObject& holder, StagesManager& stages);

}  // namespace game
