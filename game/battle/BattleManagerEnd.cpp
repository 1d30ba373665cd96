// The end of a battle: the end check and its stars, victory with its rewards and the one awaited
// grant that records the stage, and defeat, which saves nothing.
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/media/audio/AudioSource.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleUI.h"
#include "game/battle/BattleVictoryGrant.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/stages/StagesManager.h"
#include "platform/RandomId.h"

using engine::WaitForSeconds;

// Judges one clear or star condition from the live state of the battle: the cards still listed,
// the wave and turn counters. An id that matches none of the four gives false, so a requirement
// unknown here can neither win the battle nor add a star.
bool BattleManager::IsRequirementMet(const BattleStagesScriptableObject::RequirementData& requirement) const {
    const int living = static_cast<int>(battleCardDataList.size());
    const auto& id = requirement.requirementID;
    // An empty monster list is not enough by itself: with three waves, clearing the second leaves
    // nowWave at 2 and the condition stays unmet.
    if (id == "starrating_001")
        return nowWave >= static_cast<int>(battleStagesData.enemies.size()) && battleMonsterDataList.empty();
    if (id == "starrating_002") return living >= playerStartCardCount;
    // The value is the number of cards that may be lost. Starting with 5 and ending with 3 means 2
    // lost, so a value of 2 passes and 1 fails.
    if (id == "starrating_003") return requirement.value >= playerStartCardCount - living;
    // The limit is inclusive: a value of 10 still passes on turn 10.
    if (id == "starrating_004") return requirement.value >= nowTurn;
    return false;
}

// Settles the battle once. The flags go up before the wait, so that input, auto play and a running
// skill, which tests isEnd before its next action, stop while the two seconds pass. The
// requirements are read after the wait, from the state as it is then.
engine::Routine BattleManager::IEwaitLastMonsterDead() {
    canControl = false;
    autoOn = false;
    isEnd = true;
    co_await WaitForSeconds(2.f);
    if (!IsRequirementMet(battleStagesData.clearRequirement)) {
        // Not won: the defeat panel ends it, and nothing is saved.
        engine::Debug::LogWarning("Clear requirement " + battleStagesData.clearRequirement.requirementID + " of " +
                                  stageID + " not met");
        Defeated();
        co_return;
    }
    // The clear itself is worth one star and the two further conditions count independently:
    // missing the second but meeting the third still gives 2 stars.
    const int star = 1 + (IsRequirementMet(battleStagesData.twoRatingRequirement) ? 1 : 0) +
                     (IsRequirementMet(battleStagesData.threeRatingRequirement) ? 1 : 0);
    Victory(star);
}

// Collects the rows in the order first clear, newly reached stars, repeat rewards. It compares
// with the stage's stored record, so it has to run before the grant records this victory. Without
// a StagesManager the stage counts as unfinished with rating 0, which makes the first-clear and
// star lists available.
std::vector<RewardData> BattleManager::ReadRewardItem(int getStar) {
    std::vector<RewardData> rows;
    auto* stages = StagesManager::instance;
    const bool finished = stages && stages->IsStageFinished(stageID);
    const int rating = stages ? stages->GetStageRating(stageID) : 0;
    if (!battleStagesData.firstClearReward.empty() && !finished)
        rows.insert(rows.end(), battleStagesData.firstClearReward.begin(), battleStagesData.firstClearReward.end());
    const std::vector<RewardData>* starRewards[] = {&battleStagesData.oneStarRatingReward,
                                                    &battleStagesData.twoStarRatingReward,
                                                    &battleStagesData.threeStarRatingReward};
    for (int k = 1; k <= 3; ++k) {
        const auto& list = *starRewards[k - 1];
        // A star list is added only for a star reached now and not held before: with a stored
        // rating of 1 and 3 stars now, lists 2 and 3 are added and list 1 is not.
        if (!list.empty() && getStar >= k && rating < k) rows.insert(rows.end(), list.begin(), list.end());
    }
    for (const auto& repeat : battleStagesData.repeatReward) {
        RewardData row = repeat;
        // The amount is drawn here and written to both ends of the range, so the reward panel and
        // the grant work from the same fixed figure. It is drawn before the probability test, even
        // for a row that is then dropped.
        row.minAmont = row.maxAmont = engine::Random::Range(repeat.minAmont, repeat.maxAmont);
        if (engine::Random::value() <= repeat.probability) rows.push_back(row);
    }
    return rows;
}

void BattleManager::Victory(int star) {
    // Victory and Defeated share this guard: the first to set result decides the battle, and later
    // calls to either do nothing.
    if (result != Result::None) return;
    result = Result::Victory;
    victoryStar = star;
    StartRoutine(IEWaitVictory(star));
}

engine::Routine BattleManager::IEWaitVictory(int star) {
    // Runs alongside this routine, so its five seconds also cover the one-second pause below and
    // the start of the grant.
    StartRoutine(IEVictoryTimeOut());
    engine::Debug::Log("勝利,星數:" + std::to_string(star));
    if (bgm_Audio) bgm_Audio->Stop();
    engine::Time::SetTimeScale(1);
    co_await WaitForSeconds(1.f);
    if (BattleUI::instance) BattleUI::instance->StageVictory(star);
    // The random amounts are drawn once per victory and kept in pendingReward. A retry sends these
    // same rows instead of drawing again.
    pendingReward = ReadRewardItem(star);
    pendingStar = star;
    if (BattleUI::instance) BattleUI::instance->ShowReward(pendingReward);
    ReportLevelEnd("Victory", star);
    // The id is made once, before the first attempt, and IEGrantVictory reuses it, so a retry is
    // sent under the same id as the attempt that failed.
    grantRequestId_ = platform::RandomHexId(32);
    grantRoutine_ = StartRoutine(IEGrantVictory());
}

// Serves both the first attempt and the retries, taking its input from the pending members. Only a
// successful answer sets getReward, which closes the retry and silences the time-out.
engine::Routine BattleManager::IEGrantVictory() {
    if (timeOutPanel) timeOutPanel->SetActive(false);
    auto grant = battle::GrantVictory(stageID, pendingStar, pendingReward, battleStagesData.energyRequired,
                                      grantRequestId_);
    co_await grant;
    // The result is read only once the task has completed successfully; a completed task that
    // answers false is handled like a failed one.
    if (grant.IsCompletedSuccessfully() && grant.Result()) {
        getReward = true;
        if (timeOutPanel) timeOutPanel->SetActive(false);
        co_return;
    }
    // Nothing was paid or recorded: the rewards stay to be claimed with the retry.
    engine::Debug::LogWarning("Can't get " + stageID + " battle stage reward!!");
    if (timeOutPanel) timeOutPanel->SetActive(true);
}

void BattleManager::OnClick_RetryReward() {
    // A retry needs a won battle, an unpaid reward and no attempt in progress, so a double click
    // cannot start a second grant beside the first.
    if (result != Result::Victory || getReward || grantRoutine_.running()) return;
    grantRoutine_ = StartRoutine(IEGrantVictory());
}

// Only warns the player and reports the delay; it does not cancel the grant. If the grant succeeds
// later, IEGrantVictory hides the panel again.
engine::Routine BattleManager::IEVictoryTimeOut() {
    co_await WaitForSeconds(5.f);
    if (getReward) co_return;
    if (timeOutPanel) timeOutPanel->SetActive(true);
    const std::string text = "Can't get " + stageID + " battle stage reward!!";
    engine::Debug::LogWarning(text);
    if (PlayFabAnalyticsManager::instance) PlayFabAnalyticsManager::instance->Error("Playfab", text);
}

void BattleManager::Defeated() {
    if (result != Result::None) return;
    result = Result::Defeat;
    StartRoutine(IEWaitDefeated());
}

engine::Routine BattleManager::IEWaitDefeated() {
    // The enemies' routine is stopped first, so it does not go on acting during the two seconds
    // before the defeat panel.
    if (enemieActionRoutine_.running()) StopRoutine(enemieActionRoutine_);
    engine::Time::SetTimeScale(1);
    canControl = autoOn = false;
    isEnd = true;
    if (bgm_Audio) bgm_Audio->Stop();
    engine::Debug::Log("戰鬥失敗");
    co_await WaitForSeconds(2.f);
    if (BattleUI::instance) BattleUI::instance->StageDefeated();
    ReportLevelEnd("Defeated");
}
