#include "game/scenes/TitleSceneStartUp.h"

#include "engine/core/Prefs.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/services/FirebaseManager.h"

namespace game {

void TitleSceneStartUp::Start() {
    if (AudioManager::instance) AudioManager::instance->PlayHomePageBGM();
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(true);
    if (auto* controller = SceneController::instance) {
        controller->PlayCompanyGameLogo();
        if (FirebaseManager::instance) {
            remoteConfigJobID = controller->StartNewLoadingJob();
            FirebaseManager::instance->onRemoteConfigFirstActivateFinish.Add([this] { CloseRemoteConfigJob(); }, this);
        }
    }
    if (MultiLanguageManager::instance && !engine::Prefs::HasKey("SelectedLanguage"))
        MultiLanguageManager::instance->EnableLanguageSelectionPanel(true);
}

void TitleSceneStartUp::CloseRemoteConfigJob() {
    if (SceneController::instance && remoteConfigJobID >= 0) SceneController::instance->UpdateJobProgress(remoteConfigJobID, 1.f);
    remoteConfigJobID = -1;
}

void TitleSceneStartUp::OnDestroy() {
    if (FirebaseManager::instance) FirebaseManager::instance->onRemoteConfigFirstActivateFinish.RemoveOwner(this);
}

}  // namespace game
