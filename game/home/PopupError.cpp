/*
 * Manages two popups on one persistent object: a general error that can be shown and hidden, and
 * one for unreadable saved data that, once shown, keeps the general one from appearing. The
 * restart buttons of both lead to the same handler.
 */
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
    if (dataUnreadableRestartBtn) dataUnreadableRestartBtn->onClick.Add([this] { OnClick_RestartGame(); }, this);
}

void PopupError::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void PopupError::OnLowMemory() {
    // Only the kept instance logs, so a copy that still exists does not add a second event.
    if (instance != this) return;
    if (FirebaseManager::instance) FirebaseManager::instance->LogEvent("LowMemory");
}

void PopupError::EnableGeneralErrorPopup(bool stat) {
    // Only showing is blocked; a call that hides the popup still goes through.
    if (stat && dataUnreadableShown_) return;
    if (generalErrorPopupContainer) generalErrorPopupContainer->SetActive(stat);
    // Follows the request even when no container is assigned.
    isPopupShown_ = stat;
}

void PopupError::ShowDataUnreadablePopup(const std::string& detail) {
    engine::Debug::LogError("The game cannot start: its saved data on this device cannot be read. " + detail +
                            ". The file is left as it is; move it away or put back a copy, then restart.");
    // Takes the general popup down first, so that the two are not up together.
    EnableGeneralErrorPopup(false);
    if (dataUnreadableDetailText) dataUnreadableDetailText->text = detail;
    if (dataUnreadablePopupContainer) dataUnreadablePopupContainer->SetActive(true);
    // From here on EnableGeneralErrorPopup(true) has no effect. The flag is set even without a
    // container, and no method here sets it back.
    dataUnreadableShown_ = true;
}

void PopupError::ShowNoInternetConnectionOrGeneralErrorPopup() {
    engine::Debug::Log("PopupError check internet then show any error popup");
    // The general popup is kept for failures with a working connection: with no InternetManager,
    // or when its check fails, the method ends here and isPopupShown_ stays as it was.
    if (!InternetManager::instance || !InternetManager::instance->CheckInternetConnection(true)) return;
    engine::Debug::Log("PopupError has internet, show general error popup");
    EnableGeneralErrorPopup(true);
}

void PopupError::RestartGame() {
    // In the editor the restart buttons therefore only play their click.
    if (engine::Application::isEditor()) return;
    engine::Application::Relaunch();
}

void PopupError::OnClick_RestartGame() {
    AudioManager::PlayClick();
    RestartGame();
}
