#pragma once
// The story scene's effects: the effect layers and their buttons, the video surface and player,
// the particle table, and the story camera with its pan positions and CG animator.
namespace engine {
class Scene;
}

namespace game {

void BuildStoryEffects(engine::Scene& scene);

}  // namespace game
