#pragma once
// The game's build list and scene data.
namespace game {

// Build indices of the scenes the code refers to.
enum SceneIndex { TitleSceneIndex = 0, MainScreenIndex = 1, StorySceneIndex = 2, AIChatSceneIndex = 3 };

// Sets the build list and registers every scene's data with the running engine.
void RegisterGameScenes();

}  // namespace game
