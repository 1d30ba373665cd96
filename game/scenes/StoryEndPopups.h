#pragma once
// The story scene's popups around the reading, wired to its GameAndEndHandler: the writer's
// note, the end-of-chapter popup with its star reward, the bonus popup, the not-enough-diamonds
// panel and the settings page with its button.
namespace engine {
class GameObject;
}

namespace game {

void BuildStoryEndPopups(engine::GameObject& handlerObject, engine::GameObject& canvas);

}  // namespace game
