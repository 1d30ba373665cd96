#pragma once
// What a victory pays and records: the rewards summed by id with the stage's energy cost as a
// negative amount, and the stage record raised (finished, rating, first-time claimed, and the
// affection claims a love battle completes). Both go to the backend in one call, applied whole
// or not at all; the in-memory stage record is raised only once the backend holds both.
#include <string>
#include <vector>

#include "engine/core/tasks/Task.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/titledata/RewardData.h"
#include "game/foundation/titledata/stages/StoryStagesScriptableObject.h"
#include "game/stages/StagesSave.h"

namespace battle {

PlayFabUserDataManager::RewardAmounts VictoryGrants(const std::vector<RewardData>& reward, int energyRequired);

// The stage ids whose affection reward a won love battle claims (none for other stages).
std::vector<std::string> AffectionStagesOf(const std::string& stageID,
                                           const std::vector<StoryStagesScriptableObject::StoryStagesData>& stories);

stages::StagesSave RecordVictory(stages::StagesSave save, const std::string& stageID, int star,
                                 const std::vector<std::string>& affectionStages);

// Not tied to the battle scene: it completes (and raises the record) after the scene is gone.
// requestId names the grant, so asking again never pays twice.
engine::Task<bool> GrantVictory(std::string stageID, int star, std::vector<RewardData> reward, int energyRequired,
                                std::string requestId);

}  // namespace battle
