#pragma once
// The battle screen's display layer: banners, the target monster's bar, the wave's monster bars,
// floating numbers over monsters, monster animations, the skill information, the victory and
// defeat panels and the auto and speed buttons. One per battle scene; it decides nothing about
// the battle's outcome. The least of it so far: every call is accepted and shows nothing.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "game/foundation/titledata/RewardData.h"

namespace engine {
class Image;
}
class BattleCardData;
class BattleMonsterData;

class BattleUI : public engine::Component {
public:
    static inline BattleUI* instance = nullptr;

    // The battle background; its picture is set by the turn engine when the map arrives.
    engine::Ref<engine::Image> map_image;

    // Turn and wave counters from BattleManager, when loading has finished.
    void BattleStartUpdateUI();
    // Restores auto and speed from "BattleAuto" and "BattleSpeed" (not in the scripted battles).
    void InitFunctionButton();
    void WaveStart();
    void EnemiesTurnStart();
    void PlayerTurnStart();
    // After a wave's monsters are placed.
    void MonsterTeamHPSliderInit();
    void TargetChangeValueUI(BattleMonsterData* targetMonster);
    void UpdateMonsterUI(BattleMonsterData* targetMonster);
    // type "damage", "heal" or "shield".
    void MonsterGetHit(int value, const std::string& type, BattleMonsterData* battleMonsterData);
    void MonsterGetHitAnimation(BattleMonsterData* battleMonster);
    void MonsterAttackAnimation();
    void MonsterDeadAnimation(BattleMonsterData* battleMonster);
    void PlayerAttackMonsterEffect(const std::string& element);
    void PlayerSkillAttackMonsterEffect(const std::string& element, BattleMonsterData* battleMonsterData);
    void ShowStunBuffEffect();
    void ShowPoisonBuffEffect();
    void ShowCounterAttackBuffEffect();
    void ShowTauntBuffEffect();
    void ShowPositiveBuffEffect();
    void ShowNegativeBuffEffect();
    void SkillInfoButton(bool open, BattleCardData* battleCardData);
    void StageVictory(int star);
    void ShowReward(const std::vector<RewardData>& rewardDatas);
    void StageDefeated();
    void AutoButton();
    void SpeedUpButton();
    void MenuPageButton();
    void QAPageButton(bool open);
    void CardActionWarning();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
