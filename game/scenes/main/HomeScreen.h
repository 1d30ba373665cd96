#pragma once
// Scene data of the home UI kept for the run under CacheBookShelf: the top bar with its counters,
// the pages, the bottom tab bar and the home popups; built with the first load of the main scene.
// Also the story scene's diamond bar.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

// Builds the holder with the home UI unless a holder lives already.
void BuildHomeShell(engine::Scene& scene);
// Fills the story scene's currency bar object.
void BuildStoryCurrencyBar(engine::GameObject& bar);

}  // namespace game
