#pragma once
// The battle scene's turn engine. It reads the stage ("BattleStage_ID") and the team
// ("TeamSlot_0".."TeamSlot_4"; slot i is played by view 4 - i), waits for the loading screen,
// brings in the waves "Wave1".."WaveN", alternates player and monster turns, detects the end,
// rates it with stars and, on a victory, grants the rewards and records the stage in one
// awaited backend call. Every wait is in scaled game time (x1 runs at time scale 1.2, x2 at 2.0)
// and every draw goes through engine::Random, so one seed and one input give one battle.
//
// Routines coordinate through flags only: `canControl` gates input, auto play and skills;
// BattleSkillManager::skilling holds back the turn change, falls and auto play;
// `waitSpawnMonster` holds the next player turn until the wave is on the field; `isEnd` stops
// everything at its next check.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "game/battle/BattleCardData.h"
#include "game/battle/BattleMonsterData.h"
#include "game/foundation/titledata/cards/BattleStagesScriptableObject.h"
#include "game/foundation/titledata/cards/CardType.h"
#include "game/foundation/titledata/RewardData.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

class BattleManager : public engine::Component {
public:
    static inline BattleManager* instance = nullptr;

    std::string stageID;
    BattleStagesScriptableObject::BattleStagesData battleStagesData;
    // The five views as the scene sets them (view 4 - i plays team slot i).
    std::array<engine::Ref<BattleCardData>, 5> battleCardViews;
    // The living cards: empty slots and fallen cards leave it.
    std::vector<engine::Ref<BattleCardData>> battleCardDataList;
    int nowWave = 0;
    int nowTurn = 0;
    engine::Ref<engine::Transform> monster_Transform;
    // Copied once per spawned monster; it carries a BattleMonsterData.
    engine::Prefab monsterTemplate;
    int leftMonster = 0;
    std::vector<engine::Ref<BattleMonsterData>> battleMonsterDataList;
    engine::Ref<BattleMonsterData> targetMonster;
    int targetMonsterNum = 0;
    engine::Ref<BattleMonsterData> recordTargetMonster;
    engine::Ref<engine::AudioSource> bgm_Audio;
    std::vector<std::shared_ptr<engine::AudioClip>> battleBGMList;
    bool isMyTurn = false;
    bool canControl = false;
    int loadEndCount = 0;
    bool isEnd = false;
    int playerStartCardCount = 0;
    int monsterSpawnedCount = 0;
    bool waitSpawnMonster = false;
    std::array<std::string, 5> playerTeamCardList;
    bool autoOn = false;
    float gameSpeed = 1;
    bool isTutorial = false;
    bool isSecondTutorial = false;
    // Shown when the victory grant has not completed in time or failed; its retry sends the
    // same grant again.
    engine::Ref<engine::GameObject> timeOutPanel;
    bool getReward = false;
    // The victory's rewards while they wait to be granted (kept for a retry).
    std::vector<RewardData> pendingReward;
    int pendingStar = 0;
    // The battle ended in victory or defeat (the panel's result); 0 while it runs.
    enum class Result { None, Victory, Defeat } result = Result::None;
    // The star count of the victory.
    int victoryStar = 0;

    // --- Turns ---
    void ConsumeAction(const std::string& _id);
    void EndTrun(bool _isMyTurnEnd);
    void Dead(const std::string& _id, int _position, bool _isMyTeam);
    void TargetChange(BattleMonsterData* _targetMonster);
    void AutoMode(bool _AutoOn);
    void GameSpeedChange();
    void Victory(int star);
    void Defeated();
    void MonsterGetProvoke();
    // Asks again for the victory grant that failed.
    void OnClick_RetryReward();

    // --- Combat ---
    void TeamAttackAction(BattleCardData* battleCardData, int _value, bool _SingleTarget);
    void MonsterAttackAction(BattleMonsterData* battleMonsterData, int _value, bool _SingleTarget);
    void MonsterAttackEffect(BattleMonsterData* battleMonsterData, BattleCardData* target);
    BattleCardData* GetRandomBattleCard();
    BattleMonsterData* GetRandomMonster();
    static float CalculateElementCounter(CardType::ElementType _attackType, CardType::ElementType _targetType);
    static float CalculateLevelGap(int attacker_level, int target_level);

    // --- End of the battle ---
    // Whether a star-rating requirement holds now.
    bool IsRequirementMet(const BattleStagesScriptableObject::RequirementData& requirement) const;
    // The rewards of a victory with that many stars, read before the stage is recorded.
    std::vector<RewardData> ReadRewardItem(int getStar);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ClearWave();
    bool SpwanMonster();
    void MyTurn();
    void EnemieTurn();
    engine::Routine IEWaitLoadingImage();
    engine::Routine IEWaitLoadingStart();
    engine::Routine IENextWaveCutscene();
    engine::Routine IEEndTurnRestTime(bool _isMyTurnEnd);
    engine::Routine IEEnemieAction();
    engine::Routine IEAutoTurnAction();
    engine::Routine IEDeadAnimation(int _position);
    engine::Routine IEwaitLastMonsterDead();
    engine::Routine IEWaitVictory(int star);
    engine::Routine IEVictoryTimeOut();
    engine::Routine IEWaitDefeated();
    engine::Routine WaitAnimation(engine::Ref<BattleCardData> card, int value);
    // Grants the pending rewards and records the stage; shows the retry panel when it fails.
    engine::Routine IEGrantVictory();
    // Logs why the battle cannot run and goes home.
    void AbandonBattle(const std::string& why);
    void CloseLoadingJob();
    void LoadMap();
    // The analytics event "level_end" and the backend's battle event.
    void ReportLevelEnd(const std::string& success, int star = 0);
    static bool TutorialKeyNotDone(const char* key);
    // With a taunting monster on the field, auto play aims by the monsters' weights.
    void PickTauntTarget();

    engine::RoutineHandle autoRoutine_;
    engine::RoutineHandle enemieActionRoutine_;
    engine::RoutineHandle grantRoutine_;
    engine::RoutineHandle lastAttack_;
    // The victory grant's request id: a retry is the same request, which the backend applies once.
    std::string grantRequestId_;
    bool mapLoaded_ = false;
    bool loadingJobClosed_ = false;
};
