#include "game/home/PopupError.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/services/FirebaseManager.h"

PopupError* PopupError::instance = nullptr;

void PopupError::Awake() {
    if (!ClaimPersistentInstance(instance, *this, "PopupError already exists, destory object")) return;
    if (restartBtn) restartBtn->onClick.Add([this] { OnClick_RestartGame(); }, this);
}

void PopupError::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void PopupError::OnLowMemory() {
    if (instance != this) return;
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent("LowMemory");
}

void PopupError::EnableGeneralErrorPopup(bool stat) {
    if (generalErrorPopupContainer) generalErrorPopupContainer->SetActive(stat);
    isPopupShown_ = stat;
}

void PopupError::ShowNoInternetConnectionOrGeneralErrorPopup() {
    engine::Debug::Log("PopupError check internet then show any error popup");
    if (!InternetManager::instance || !InternetManager::instance->CheckInternetConnection(true)) return;
    engine::Debug::Log("PopupError has internet, show general error popup");
    EnableGeneralErrorPopup(true);
}

void PopupError::RestartGame() {
    if (engine::Application::isEditor()) return;
    engine::Application::Relaunch();
}

void PopupError::OnClick_RestartGame() {
    if (AudioManager::instance) AudioManager::instance->PlayOneShot("button_click");
    RestartGame();
}
