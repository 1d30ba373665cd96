#include "game/foundation/startup/MiscAssetsBundleManager.h"

#include "game/foundation/startup/PersistentInstance.h"

MiscAssetsBundleManager* MiscAssetsBundleManager::instance = nullptr;

void MiscAssetsBundleManager::Awake() { ClaimPersistentInstance(instance, *this); }

void MiscAssetsBundleManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }
