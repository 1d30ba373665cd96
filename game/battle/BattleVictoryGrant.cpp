/*
 * Prepares a victory's payment and stage record from copies, sends both together, and repeats the
 * record's changes on the live StagesManager after success. The three helpers before GrantVictory
 * touch no shared state, so they can be called without a backend.
 */
#include "game/battle/BattleVictoryGrant.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/stages/StagesManager.h"

namespace battle {

namespace {

// Keeps the lists free of duplicates, so winning a stage again adds nothing.
void AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

PlayFabUserDataManager::RewardAmounts VictoryGrants(const std::vector<RewardData>& reward, int energyRequired) {
    PlayFabUserDataManager::RewardAmounts grants;
    for (const auto& row : reward) grants[row.rewardID] += row.maxAmont;
    // Energy won and energy spent share one id: a reward of 5 against a cost of 20 leaves -15, and
    // equal amounts cancel out and are dropped below.
    grants["currency_energy"] += -energyRequired;
    PlayFabUserDataManager::RewardAmounts nonZero;
    for (const auto& [id, amount] : grants)
        if (amount != 0) nonZero.insert(id, amount);
    return nonZero;
}

std::vector<std::string> AffectionStagesOf(const std::string& stageID,
                                           const std::vector<StoryStagesScriptableObject::StoryStagesData>& stories) {
    std::vector<std::string> claimed;
    if (stageID.find("_affection") == std::string::npos) return claimed;
    // The link runs from the story to the battle: what is returned are the ids of the story stages
    // that name this battle, not the battle's own id.
    for (const auto& story : stories)
        if (story.affectionReward == stageID) claimed.push_back(story.stageID);
    return claimed;
}

// save is taken by value, so the caller's record stays unchanged while the grant may still fail.
stages::StagesSave RecordVictory(stages::StagesSave save, const std::string& stageID, int star,
                                 const std::vector<std::string>& affectionStages) {
    AddOnce(save.finishedStages, stageID);
    // A rating only rises: a stored 3 survives a win with 2 stars, and a stage without a rating
    // takes star as it is.
    if (auto it = save.ratings.find(stageID); it == save.ratings.end() || it->second < star)
        save.ratings.insert_or_assign(stageID, star);
    AddOnce(save.firstTimeRewardClaimedStages, stageID);
    for (const auto& id : affectionStages) AddOnce(save.affectionRewardClaimedStages, id);
    return save;
}

// Parameters are values because the coroutine can outlive the caller's arguments.
engine::Task<bool> GrantVictory(std::string stageID, int star, std::vector<RewardData> reward, int energyRequired,
                                std::string requestId) {
    auto* stages = StagesManager::instance;
    auto* data = PlayFabUserDataManager::instance;
    if (!stages || !data) co_return false;
    // Checked before anything is sent, so no reward is paid without its stage record.
    if (!stages->canSave()) {
        engine::Debug::LogWarning("Battle reward of " + stageID +
                                  " is not granted: the StagesManager record was not loaded, so the stage cannot be saved");
        co_return false;
    }
    auto* titles = PlayFabTitleDataManager::instance;
    // Without title data the victory is still granted, but claims no affection stages.
    const auto affection = titles ? AffectionStagesOf(stageID, titles->storyStagesSO->storyStagesDataList)
                                  : std::vector<std::string>{};
    std::map<std::string, std::string> record;
    record["StagesManager"] = RecordVictory(stages->stagesSave, stageID, star, affection).ToJson();
    auto grants = VictoryGrants(reward, energyRequired);
    const bool granted = co_await data->GrantAndRecord(std::move(grants), std::move(record), "Battle", std::move(requestId));
    if (!granted) co_return false;
    // Fetched again because the manager may have been destroyed during the wait; the earlier
    // pointer must not be used here.
    if (auto* manager = StagesManager::instance) {
        manager->SetStageFinished(stageID, false);
        manager->SetBattleStageRating(stageID, star, false);
        manager->SetStageFirstTimeRewardClaimed(stageID, false);
        for (const auto& id : affection) manager->SetStageAffectionRewardClaimed(id, false);
    }
    co_return true;
}

}  // namespace battle
