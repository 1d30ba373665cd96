#pragma once
// The story scene (build index 2, "QVExampleChapter"): the interpreter and the currency bar.
namespace engine {
class Scene;
}

namespace game {

void BuildStoryScene(engine::Scene& scene);

}  // namespace game
