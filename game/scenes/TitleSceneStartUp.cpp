#include "game/scenes/TitleSceneStartUp.h"

#include "engine/core/Prefs.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/services/FirebaseManager.h"

namespace game {

void TitleSceneStartUp::Awake() {
    if (startBtn) startBtn->onClick.Add([this] { ButtonPressToStart(); });
}

void TitleSceneStartUp::Start() {
    if (AudioManager::instance) AudioManager::instance->PlayHomePageBGM();
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(true);
    StartRoutine(IELoginFlow());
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
    if (PlayFabUserDataManager::instance) PlayFabUserDataManager::instance->onAccountInfoUpdated.RemoveOwner(this);
}

// ---- login ----

engine::Routine TitleSceneStartUp::IELoginFlow() {
    while (!InternetManager::instance || !InternetManager::instance->internetConnected())
        co_await engine::WaitForSeconds(kLoginPollSeconds);
    co_await engine::WaitUntil([] { return PlayFabLogInManager::instance && PlayFabUserDataManager::instance; });
    PlayFabUserDataManager::instance->onAccountInfoUpdated.Add([this] { UpdateStartPageUserIDText(); }, this);
    PlayFabLogInManager::instance->Login();
}

void TitleSceneStartUp::UpdateStartPageUserIDText() {
    if (startPageUserIDText && PlayFabUserDataManager::instance)
        startPageUserIDText->text = "User ID: " + PlayFabUserDataManager::instance->playFabID;
}

// ---- start ----

void TitleSceneStartUp::ButtonPressToStart() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
    if (InternetManager::instance && !InternetManager::instance->CheckInternetConnection(true)) return;
    if (pressedStart) return;
    pressedStart = true;
    if (startBtn) startBtn->interactable = false;
    StartRoutine(IEPressToStart());
    if (engine::Prefs::GetInt("recordedFirstPlayyAnalytics", 0) == 0 && PlayFabUserDataManager::instance)
        PlayFabUserDataManager::instance->PlayerPrefsSetInt("recordedFirstPlayyAnalytics", 1);
}

engine::Routine TitleSceneStartUp::IEPressToStart() {
    co_await engine::WaitUntil([] { return engine::Prefs::HasKey("SelectedLanguage"); });
    auto* controller = SceneController::instance;
    if (!controller) co_return;
    loginJobID = controller->StartNewLoadingJob();
    if (PlayFabLogInManager::instance) PlayFabLogInManager::instance->loginJobID = loginJobID;
    co_await engine::WaitUntil([] { return PlayFabLogInManager::instance && PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; });
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(loginJobID, 1.f);
}

}  // namespace game
