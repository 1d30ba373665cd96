#pragma once
// The story scene's popups around the reading, wired to its GameAndEndHandler: the writer's
// note, the end-of-chapter popup with its star reward, the bonus popup, the not-enough-diamonds
// panel and the settings page with its button.
namespace engine {
class Scene;
}

namespace game {

// On a canvas of their own above the story's pages and effects.
void BuildStoryEndPopups(engine::Scene& scene);

}  // namespace game
