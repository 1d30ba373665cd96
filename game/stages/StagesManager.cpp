#include "game/stages/StagesManager.h"

#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/PersistentInstance.h"

StagesManager* StagesManager::instance = nullptr;

void StagesManager::Awake() {
    if (!ClaimPersistentInstance(instance, *this)) return;
    if (auto* queue = AddressableAtHomeHandler::instance; queue && MainGameFlow::instance)
        queue->DownloadAssests(downloadKeys, MainGameFlow::instance->stagesManagerAssetsDownloadJobID);
}

void StagesManager::OnDestroy() {
    ReleasePersistentInstance(instance, *this);
}

bool StagesManager::IsAnyContainerActive() const {
    for (const auto& container : containers)
        if (container && container->activeInHierarchy()) return true;
    return false;
}

// The story map is built with the stage map itself; until then there is nothing to rebuild.
void StagesManager::RefreshStoryMapDisplay(bool) {}
