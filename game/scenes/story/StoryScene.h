#pragma once
// The story scene (build index 2, "QVExampleChapter"): the interpreter and the currency bar.
namespace engine {
class Scene;
}

namespace game {

// The interpreter and the story's row handlers and asset registries, in subscription order.
void BuildStoryEngine(engine::Scene& scene);
// The background picture and layer and the music and effects sources (part of BuildStoryEngine).
void BuildStoryMedia(engine::Scene& scene);
void BuildStoryScene(engine::Scene& scene);

}  // namespace game
