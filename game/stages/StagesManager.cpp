#include "game/stages/StagesManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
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

namespace {
bool Holds(const std::vector<std::string>& ids, const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!Holds(ids, id)) ids.push_back(id);
}
void SaveToServer(const StagesManager::StagesSave& save) {
    if (!PlayFabUserDataManager::instance) return;
    const nlohmann::json json{{"finishedStages", save.finishedStages},
                              {"unlockedStages", save.unlockedStages},
                              {"affectionRewardClaimedStages", save.affectionRewardClaimedStages}};
    PlayFabUserDataManager::instance->SetUserData("StagesManager", json.dump());
}
}  // namespace

void StagesManager::SetStageFinished(const std::string& stageID, bool saveToServer) {
    if (stageID.empty()) return;
    AddOnce(stagesSave.finishedStages, stageID);
    if (saveToServer) SaveToServer(stagesSave);
}

bool StagesManager::IsStageNew(const std::string& stageID) const {
    return Holds(stagesSave.unlockedStages, stageID) && !Holds(stagesSave.finishedStages, stageID);
}

void StagesManager::SetStageAffectionRewardClaimed(const std::string& stageID, bool saveToServer) {
    AddOnce(stagesSave.affectionRewardClaimedStages, stageID);
    if (saveToServer) SaveToServer(stagesSave);
}
