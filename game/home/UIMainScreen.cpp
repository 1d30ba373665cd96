#include "game/home/UIMainScreen.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"

UIMainScreen* UIMainScreen::instance = nullptr;

void UIMainScreen::Awake() {
    instance = this;
    isFirstTimeHome = engine::Prefs::GetInt("FinishChapter1Once", 0) == 0 && SystemController::instance &&
                      SystemController::instance->_doneStory;
}

void UIMainScreen::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIMainScreen::OnEnable() {
    if (!isFirstTimeHome) return;
    isFirstTimeHome = false;
    if (PlayFabUserDataManager::instance) PlayFabUserDataManager::instance->PlayerPrefsSetInt("FinishChapter1Once", 1);
}

void UIMainScreen::Start() {
    const int job = MainGameFlow::instance ? MainGameFlow::instance->mainScreenInitJobID : -1;
    auto* controller = SceneController::instance;
    if (!controller || job < 0) return;
    controller->UpdateJobProgress(job, 0.5f);
    // The pages, top bar and back stack are set up with the home shell itself.
    controller->UpdateJobProgress(job, 1.f);
    engine::Debug::Log("Main screen set up");
}
