#include "game/catalogue/UIStoryList.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/scenes/GameScenes.h"
#include "game/story/engine/StoryHandler.h"

void UIStoryList::OnClick(const std::string&) {
    const std::string bookId = SystemController::instance ? SystemController::instance->GetBookID() : std::string();
    // The story scene replaces this list's scene: the entry runs on the persistent controller.
    if (auto* controller = SceneController::instance) controller->StartRoutine(IEEnterStory(bookId));
    else engine::Debug::LogError("Entering a story needs the scene controller");
}

engine::Routine UIStoryList::IEEnterStory(std::string bookId) {
    const int job = MainGameFlow::instance ? MainGameFlow::instance->StoryListJobID : -1;
    const std::string scene = SceneController::NameFromIndex(game::StorySceneIndex);
    if (bookId.find("Offline") != std::string::npos) {
        engine::SceneManager::LoadScene(scene);
    } else if (SceneController::instance) {
        SceneController::instance->LoadScene(scene, -1);
    }
    co_await engine::WaitUntil(
        [] { return engine::SceneManager::GetActiveScene().buildIndex() == game::StorySceneIndex; });
    Tavrek::Story::StoryHandler::Instance()->StartStory(bookId, std::make_shared<Tavrek::Story::Story>());
    if (SceneController::instance && job >= 0) SceneController::instance->UpdateJobProgress(job, 1.f);
}
