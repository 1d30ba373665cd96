#pragma once
// The battle scene ("BattleScene"): the turn engine with its five card views, the monster row and
// its template, the skill executor, the HUD, pause menu, status panel, tutorials and sounds, and
// the panel that offers to ask again for a victory's rewards.
namespace engine {
class Scene;
}

namespace game {

void BuildBattleScene(engine::Scene& scene);

}  // namespace game
