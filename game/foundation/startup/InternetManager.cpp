/*
 * Checks whether a network is reachable, shows or hides the no-internet popup to match, and
 * restarts the game after a successful retry if an earlier check asked for it. That request is
 * kept in needRestartGame between CheckInternetConnection and IERetry.
 */
#include "game/foundation/startup/InternetManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/home/PopupError.h"

InternetManager* InternetManager::instance = nullptr;

void InternetManager::Awake() {
    ClaimPersistentInstance(instance, *this, "Internet manager already exists, destory object");
}

void InternetManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

bool InternetManager::CheckInternetConnection(bool restartGame) {
    if (engine::Application::internetReachability() != engine::NetworkReachability::NotReachable) {
        internetConnected_ = true;
        ShowPopup(false);
        return true;
    }
    engine::Debug::Log("No internet connection!!");
    internetConnected_ = false;
    ShowPopup(true);
    if (noInternetPopupWindow) noInternetPopupWindow->SetActive(true);
    // Only ever set here, not cleared by a check with restartGame false, so the request lasts
    // through failed retries.
    if (restartGame) needRestartGame = true;
    return false;
}

void InternetManager::ShowPopup(bool show) {
    if (canvas_NoInternetPopup) canvas_NoInternetPopup->SetEnabled(show);
    isPopupShown_ = show;
}

void InternetManager::ButtonRetry() {
    AudioManager::PlayClick();
    StartRoutine(IERetry());
}

engine::Routine InternetManager::IERetry() {
    // Only the window is hidden during the delay, while the canvas stays enabled; a failed check
    // shows the window again.
    if (noInternetPopupWindow) noInternetPopupWindow->SetActive(false);
    co_await engine::WaitForSeconds(kRetryDelaySeconds);
    // Passes false so that the retry itself asks for no restart; only an earlier request leads to
    // one.
    if (CheckInternetConnection(false) && needRestartGame) {
        needRestartGame = false;
        if (PopupError::instance) PopupError::instance->RestartGame();
    }
}
