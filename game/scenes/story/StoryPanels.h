#pragma once
// The story scene's panels over the reading: the prologue, the tips and the end button's grey,
// the affection tip with its tutorials and full-affection notices, the forced-choice page, the
// endings popup and the auto-play switch, wired into their handlers.
namespace engine {
class GameObject;
}

namespace game {

// Builds the panels under the story canvas; the handlers are on the story's "StoryHandler" object.
void BuildStoryPanels(engine::GameObject& storyObject, engine::GameObject& canvas);

}  // namespace game
