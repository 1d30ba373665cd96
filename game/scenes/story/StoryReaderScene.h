#pragma once
// The reader's part of the story scene: the character, narrator and plain dialogue windows, the
// choice menu with its option template, the name entry, the fault list and the
// not-enough-currency popup, wired as the editor would.
namespace engine {
class Scene;
}

namespace game {

void BuildStoryReader(engine::Scene& scene);

}  // namespace game
