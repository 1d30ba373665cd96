#pragma once
// The main screen (build index 1, "QVExampleBookshelf"): home, the first-play manager and the
// parts that close start-up jobs when they are created; and the story-stage book-details and
// story-list popups.
namespace engine {
class Scene;
}

namespace game {

void RegisterMainScreenPopups();
void BuildMainScreenScene(engine::Scene& scene);

}  // namespace game
