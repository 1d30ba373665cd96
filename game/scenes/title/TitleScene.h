#pragma once
// The title scene (build index 0): the persistent managers that start-up uses without waiting,
// the loading screen, the popups that outlive scene loads, and the title page.
namespace engine {
class Scene;
}

namespace game {

void BuildTitleScene(engine::Scene& scene);

}  // namespace game
