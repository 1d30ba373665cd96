/*
 * Runs the two buttons of the clock popup: retry hides it and asks for the server time again,
 * while the developer button goes straight to fetching the player's data. Both handlers do nothing
 * unless the container is showing.
 */
#include "game/home/PopupDeviceTimeInvalid.h"

#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/startup/PersistentInstance.h"

PopupDeviceTimeInvalid* PopupDeviceTimeInvalid::instance = nullptr;

void PopupDeviceTimeInvalid::Awake() {
    // A copy that does not get the claim stops here, before it wires any button.
    if (!ClaimPersistentInstance(instance, *this)) return;
    if (retryBtn) retryBtn->onClick.Add([this] { OnClick_RetryTimeCheck(); }, this);
    if (debugCloseBtn) {
        // Set in both directions, so a button left active in the scene is still hidden outside
        // developer builds.
        debugCloseBtn->gameObject().SetActive(developerBuild);
        debugCloseBtn->onClick.Add([this] { OnClick_Debug_ForceCloseContainerAndStartGame(); }, this);
    }
}

void PopupDeviceTimeInvalid::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void PopupDeviceTimeInvalid::EnableContainer(bool state) {
    if (container) container->SetActive(state);
}

bool PopupDeviceTimeInvalid::IsContainerShown() const { return container && container->activeInHierarchy(); }

void PopupDeviceTimeInvalid::OnClick_RetryTimeCheck() {
    if (!IsContainerShown()) return;
    AudioManager::PlayClick();
    // Hidden before the request starts, so that this line cannot undo a popup that the new check
    // brings up again.
    EnableContainer(false);
    if (PlayFabLogInManager::instance) PlayFabLogInManager::instance->RetrieveServerTime();
}

void PopupDeviceTimeInvalid::OnClick_Debug_ForceCloseContainerAndStartGame() {
    if (!developerBuild || !IsContainerShown()) return;
    EnableContainer(false);
    if (PlayFabLogInManager::instance) PlayFabLogInManager::instance->FetchAllData();
}
