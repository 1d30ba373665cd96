/*
 * Tells the scene manager which scenes exist and which function builds each one, then registers
 * the popups of the main screen and the story. It has to run before a scene is loaded by name.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/scenes/main/MainScreenScene.h"
#include "game/scenes/story/StoryPhoneScreens.h"
#include "game/scenes/story/StoryScene.h"
#include "game/scenes/title/TitleScene.h"
#include "game/scenes/chat/AIChatScene.h"

namespace game {

void RegisterGameScenes() {
    // The file name in each path matches a name registered below, so a new scene needs an entry in
    // both places.
    engine::SceneManager::SetBuildList({
        "Assets/Scenes/TitleScene.unity",
        "Assets/Scenes/QVExampleBookshelf.unity",
        "Assets/Scenes/QVExampleChapter.unity",
        "Assets/Scenes/AIChatScene.unity",
        "Assets/Scenes/BattleScene.unity",
    });
    engine::SceneManager::Register("TitleScene", BuildTitleScene);
    engine::SceneManager::Register("QVExampleBookshelf", BuildMainScreenScene);
    engine::SceneManager::Register("QVExampleChapter", BuildStoryScene);
    engine::SceneManager::Register("AIChatScene", BuildAIChatScene);
    engine::SceneManager::Register("BattleScene", BuildBattleScene);
    RegisterMainScreenPopups();
    RegisterStoryPopups();
}

}  // namespace game
