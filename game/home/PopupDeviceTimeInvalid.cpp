#include "game/home/PopupDeviceTimeInvalid.h"

#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/startup/PersistentInstance.h"

PopupDeviceTimeInvalid* PopupDeviceTimeInvalid::instance = nullptr;

void PopupDeviceTimeInvalid::Awake() { ClaimPersistentInstance(instance, *this); }

void PopupDeviceTimeInvalid::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void PopupDeviceTimeInvalid::EnableContainer(bool state) {
    if (container) container->SetActive(state);
}

bool PopupDeviceTimeInvalid::IsContainerShown() const { return container && container->activeInHierarchy(); }

void PopupDeviceTimeInvalid::OnClick_DebugFetchAllData() {
    if (IsContainerShown()) EnableContainer(false);
    if (PlayFabLogInManager::instance) PlayFabLogInManager::instance->FetchAllData();
}
