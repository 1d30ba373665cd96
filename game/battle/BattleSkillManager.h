#pragma once
// The skill executor: runs a card's skill actions one after another as a routine with fixed
// pauses (0.5 s before, 0.25 s between the runs of an effect, 0.5 s after each action), then
// consumes the card's action. While a skill runs, `skilling` holds the turn engine back. A skill
// id without a record, or a record without actions, is a skill without actions.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "game/battle/BattleUnit.h"
#include "game/foundation/titledata/cards/CardSkillScriptableObject.h"

class BattleCardData;
class BattleMonsterData;

class BattleSkillManager : public engine::Component {
public:
    using BuffValue = BattleBuffValue;

    static inline BattleSkillManager* instance = nullptr;

    engine::Ref<BattleCardData> battleCardData;
    // The caster's record (none for an unknown skill id).
    const CardSkillScriptableObject::SkillData* skillData = nullptr;
    const CardSkillScriptableObject::SkillAction* nowAction = nullptr;
    std::vector<engine::Ref<BattleMonsterData>> tempRandomMonstertList;
    std::vector<engine::Ref<BattleCardData>> tempRandomCardtList;
    bool skilling = false;

    // Starts the card's skill and returns at once.
    void SkillData(BattleCardData* _battleCardData);

    // One application of the current effect action.
    void Action();
    // The integer amount of the current action (flat, or a percentage of the caster's HP or ATK).
    int Value() const;
    // The status value of the current action (not truncated).
    float CalculateBuffValue() const;
    // The current status action, handed out by its range.
    void AddBuff();

protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    engine::Routine IEAnimation();
    void ApplyHealEffect();
    void ApplyDamageEffect();
    void ApplyShieldEffect();
    void ApplySingleTargetHeal();
    void ApplyAllTargetsHeal();
    void ApplyRandomTargetHeal();
    void ApplySingleTargetDamage();
    void ApplyAllTargetsDamage();
    void ApplyRandomTargetDamage();
    void ApplySingleTargetShield();
    void ApplyAllTargetsShield();
    void ApplyRandomTargetShield();
    void ApplyRandomAttackTargetBuff(const BuffValue& buff);
    void ApplySingleTargetBuff(BuffValue buff);
    void ApplyAllTargetsBuff(const BuffValue& buff);
    void ApplyRandomTargetBuff(BuffValue buff);
    void DamageCard(BattleCardData& card);
    void DamageMonster(BattleMonsterData& monster);
    const CardSkillScriptableObject::ActionData& data() const { return nowAction->actionData; }
};
