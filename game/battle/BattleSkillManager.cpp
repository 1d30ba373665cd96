/*
 * Plays a card's skill as a timed sequence of actions. SkillData stores the caster and the skill
 * record and starts IEAnimation, which walks the action list and points nowAction at the current
 * entry. From there Action applies heals, damage and shields, while AddBuff hands out statuses;
 * both choose their units by the entry's target and range. Units hit by random effects are
 * remembered in two lists, so that a later status action of the same skill can reach them. The
 * caster, the record and nowAction are shared by these steps, so one skill has to finish before
 * the next starts.
 */
#include "game/battle/BattleSkillManager.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/battle/BattleAudio.h"
#include "game/battle/BattleCardData.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleMonsterData.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleUI.h"
#include "game/foundation/titledata/EnumMembers.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"

using Range = BattleValueType::Range;
using Target = BattleValueType::Target;

namespace {

void Sound(const std::string& name) {
    if (BattleAudio::instance) BattleAudio::instance->PlayAudio(name);
}

// Returns a copy of the list. An effect can make a unit fall and so change the battle's live list,
// which would invalidate a loop running over it directly.
template <class T>
std::vector<engine::Ref<T>> Snapshot(const std::vector<engine::Ref<T>>& list) {
    return list;
}

}  // namespace

// All the state is set before the routine starts, as the routine reads it from the members.
// Clearing the random picks keeps a status action from landing on units chosen by the previous
// skill.
void BattleSkillManager::SkillData(BattleCardData* _battleCardData) {
    skilling = true;
    battleCardData = _battleCardData;
    auto* titles = PlayFabTitleDataManager::instance;
    skillData = titles && _battleCardData ? titles->ReadCardSkillData(_battleCardData->skillID) : nullptr;
    nowAction = nullptr;
    tempRandomMonstertList.clear();
    tempRandomCardtList.clear();
    StartRoutine(IEAnimation());
}

engine::Routine BattleSkillManager::IEAnimation() {
    if (BattleManager::instance) BattleManager::instance->canControl = false;
    co_await engine::WaitForSeconds(0.5f);
    // The id is copied now, because the card may be gone by the time the action is consumed at the
    // end.
    const std::string caster = battleCardData ? battleCardData->cardID : std::string();
    if (!skillData || !skillData->skillActionDataList) {
        // Without a record or an action list the skill is one without actions.
        engine::Debug::LogWarning("Skill " + (battleCardData ? battleCardData->skillID : std::string()) +
                                  " has no actions");
    } else {
        for (const auto& action : *skillData->skillActionDataList) {
            // Tested again before each action, since the battle can end or the caster can
            // disappear during the waits.
            if (!BattleManager::instance || BattleManager::instance->isEnd || !battleCardData) break;
            nowAction = &action;
            // Any type other than "Action" is treated as a status action. It is applied once, and
            // its effectiveTimes is a duration in turns rather than a number of runs.
            if (action.actionType != "Action") {
                AddBuff();
                co_await engine::WaitForSeconds(0.5f);
                continue;
            }
            // Here effectiveTimes repeats the effect: 3 means three runs with 0.25 s after each
            // and 0.5 s at the end, 1.25 s in all. Zero applies nothing and leaves only the last
            // pause.
            for (int run = 0; run < action.actionData.effectiveTimes; ++run) {
                Action();
                co_await engine::WaitForSeconds(0.25f);
            }
            co_await engine::WaitForSeconds(0.5f);
        }
    }
    nowAction = nullptr;
    if (auto* manager = BattleManager::instance) {
        // The action is consumed whatever happened above, so a skill without a record or one cut
        // short by the battle's end still uses the card's action.
        manager->ConsumeAction(caster);
        // Control comes back only while there is a living target; a skill that leaves none keeps
        // the player's input off.
        if (manager->targetMonster && !manager->targetMonster->isDead) manager->canControl = true;
    }
    skilling = false;
}

// ---- effect actions ----

void BattleSkillManager::Action() {
    if (!nowAction || !battleCardData) return;
    // The switch picks the kind of effect; the Apply...Effect methods then pick the units by
    // range.
    switch (data().effect) {
    case BattleValueType::Effect::Heal:
        ApplyHealEffect();
        Sound("Healing");
        break;
    case BattleValueType::Effect::Damage:
        ApplyDamageEffect();
        if (BattleAudio::instance) BattleAudio::instance->ClassificationElement("SkillAttack", battleCardData->elementType);
        break;
    case BattleValueType::Effect::Shield:
        ApplyShieldEffect();
        Sound("AddShield");
        break;
    case BattleValueType::Effect::None:
        break;
    }
}

// The amount of an effect as a whole number, either flat or as a percentage of the caster's stat.
// HP uses initialHP, so the caster's wounds do not lower it, while ATK uses nowATK and follows its
// current value. A bonus of 150 with nowATK 201 gives 301.5, cut to 301.
int BattleSkillManager::Value() const {
    if (!nowAction || !battleCardData) return 0;
    const float v = data().attributeBonusValue;
    float amount = 0;
    switch (data().attributeBonusType) {
    case BattleValueType::AttributeBonus::None: amount = v; break;
    case BattleValueType::AttributeBonus::HP: amount = v / 100.f * static_cast<float>(battleCardData->initialHP); break;
    case BattleValueType::AttributeBonus::ATK: amount = v / 100.f * static_cast<float>(battleCardData->nowATK); break;
    }
    const int value = battle::Trunc(amount);
    // A negative amount becomes 0, so a heal cannot harm and a hit cannot heal.
    return value < 0 ? 0 : value;
}

// Same formula as Value, but the fraction and the sign are kept for statuses: 25 percent of a
// nowATK of 50 stays 12.5, where Value would give 12.
float BattleSkillManager::CalculateBuffValue() const {
    if (!nowAction || !battleCardData) return 0;
    const float v = data().attributeBonusValue;
    switch (data().attributeBonusType) {
    case BattleValueType::AttributeBonus::None: return v;
    case BattleValueType::AttributeBonus::HP: return v / 100.f * static_cast<float>(battleCardData->initialHP);
    case BattleValueType::AttributeBonus::ATK: return v / 100.f * static_cast<float>(battleCardData->nowATK);
    }
    // Reached only if the type holds a value outside the three listed.
    return 0;
}

// Builds the method names by pasting Kind onto them, so Heal leads to ApplySingleTargetHeal,
// ApplyAllTargetsHeal and ApplyRandomTargetHeal. A new kind needs all three methods. Range None
// only logs for effects, unlike for status actions.
#define DISPATCH_BY_RANGE(Kind)                                                                  \
    switch (data().range) {                                                                      \
    case Range::None: engine::Debug::Log(skillData->skillID + " is no effect"); break;          \
    case Range::Single: ApplySingleTarget##Kind(); break;                                       \
    case Range::All: ApplyAllTargets##Kind(); break;                                            \
    case Range::Random: ApplyRandomTarget##Kind(); break;                                       \
    }

void BattleSkillManager::ApplyHealEffect() { DISPATCH_BY_RANGE(Heal) }
void BattleSkillManager::ApplyDamageEffect() { DISPATCH_BY_RANGE(Damage) }
void BattleSkillManager::ApplyShieldEffect() { DISPATCH_BY_RANGE(Shield) }
#undef DISPATCH_BY_RANGE

namespace {

// Heal and shield reach the same units: the caster or the target, everyone on a side, or one
// random pick that later status actions of range None reuse.
template <class OnCard, class OnMonster>
void ForTargets(BattleSkillManager& skills, Range range, Target target, OnCard onCard, OnMonster onMonster) {
    auto* manager = BattleManager::instance;
    if (!manager) return;
    if (target == Target::None) {
        engine::Debug::Log(skills.skillData->skillID + " is no target");
        return;
    }
    const bool team = target == Target::Team;
    if (range == Range::Single) {
        if (team) onCard(*skills.battleCardData);
        else if (manager->targetMonster) onMonster(*manager->targetMonster);
    } else if (range == Range::All) {
        if (team) {
            // The loop runs over a copy of references, and an entry that has become null by its
            // turn is skipped.
            for (BattleCardData* card : Snapshot(manager->battleCardDataList))
                if (card) onCard(*card);
        } else {
            for (BattleMonsterData* monster : Snapshot(manager->battleMonsterDataList))
                if (monster) onMonster(*monster);
        }
    } else if (range == Range::Random) {
        if (team) {
            if (auto* card = manager->GetRandomBattleCard()) {
                onCard(*card);
                // Repeated runs add a pick each time, so the same card can be listed twice and
                // later receive the status twice.
                skills.tempRandomCardtList.emplace_back(card);
            }
        } else if (auto* monster = manager->GetRandomMonster()) {
            onMonster(*monster);
            skills.tempRandomMonstertList.emplace_back(monster);
        }
    }
}

}  // namespace

void BattleSkillManager::ApplySingleTargetHeal() {
    // Value is worked out inside the callback, once per unit, so it reflects the caster's stats at
    // the moment that unit is treated.
    ForTargets(*this, Range::Single, data().target, [this](BattleCardData& c) { c.GetHeal(Value()); },
               [this](BattleMonsterData& m) { m.GetHeal(Value()); });
}
void BattleSkillManager::ApplyAllTargetsHeal() {
    ForTargets(*this, Range::All, data().target, [this](BattleCardData& c) { c.GetHeal(Value()); },
               [this](BattleMonsterData& m) { m.GetHeal(Value()); });
}
void BattleSkillManager::ApplyRandomTargetHeal() {
    ForTargets(*this, Range::Random, data().target, [this](BattleCardData& c) { c.GetHeal(Value()); },
               [this](BattleMonsterData& m) { m.GetHeal(Value()); });
}
void BattleSkillManager::ApplySingleTargetShield() {
    ForTargets(*this, Range::Single, data().target, [this](BattleCardData& c) { c.GetShield(Value()); },
               [this](BattleMonsterData& m) { m.GetShield(Value()); });
}
void BattleSkillManager::ApplyAllTargetsShield() {
    ForTargets(*this, Range::All, data().target, [this](BattleCardData& c) { c.GetShield(Value()); },
               [this](BattleMonsterData& m) { m.GetShield(Value()); });
}
void BattleSkillManager::ApplyRandomTargetShield() {
    ForTargets(*this, Range::Random, data().target, [this](BattleCardData& c) { c.GetShield(Value()); },
               [this](BattleMonsterData& m) { m.GetShield(Value()); });
}

void BattleSkillManager::ApplySingleTargetDamage() {
    // With target Team and range Single the unit is the caster itself, so a skill can be made to
    // cost its own card health.
    ForTargets(*this, Range::Single, data().target, [this](BattleCardData& c) { DamageCard(c); },
               [this](BattleMonsterData& m) { DamageMonster(m); });
}
void BattleSkillManager::ApplyAllTargetsDamage() {
    ForTargets(*this, Range::All, data().target, [this](BattleCardData& c) { DamageCard(c); },
               [this](BattleMonsterData& m) { DamageMonster(m); });
}

// Does not go through ForTargets, because a monster already dead is neither hit nor remembered
// here.
void BattleSkillManager::ApplyRandomTargetDamage() {
    auto* manager = BattleManager::instance;
    if (!manager) return;
    if (data().target == Target::None) {
        engine::Debug::Log(skillData->skillID + " is no target");
    } else if (data().target == Target::Team) {
        if (manager->battleCardDataList.empty()) return;
        if (auto* card = manager->GetRandomBattleCard()) {
            DamageCard(*card);
            tempRandomCardtList.emplace_back(card);
        }
    } else {
        if (manager->battleMonsterDataList.empty()) return;
        auto* monster = manager->GetRandomMonster();
        if (!monster || monster->isDead) return;
        DamageMonster(*monster);
        // Remembered after the hit, even if the hit felled the monster; the later status action
        // skips it only if the reference has become null.
        tempRandomMonstertList.emplace_back(monster);
    }
}

namespace {

void LogSkillHit(const std::string& caster, const std::string& unit, int amount, int value, float multiplier,
                 float element) {
    engine::Debug::Log(engine::Format("{0}對{1}造成{2}點傷害,詳情:基礎傷害:{3},傷害增益:{4},克制效果:{5}", caster, unit,
                                      amount, value, multiplier, element));
}

}  // namespace

void BattleSkillManager::DamageCard(BattleCardData& card) {
    const int value = Value();
    const float element = battle::CalculateElementCounter(battleCardData->elementType, card.elementType);
    // The level gap is fixed at 1, so skill damage ignores levels. A value of 100 with
    // damageMultiplier 1.5, Fire against Earth at 1.2, gives 180.
    const int amount = battle::AttackDamage(battleCardData->damageMultiplier, value, element, 1.f);
    LogSkillHit(battleCardData->cardID, card.cardID, amount, value, battleCardData->damageMultiplier, element);
    card.GetHit(amount, true);
}

// Same sum as DamageCard, followed by the attack effect on screen. The monster is still used after
// GetHit, so a fatal hit must not destroy the object before this method returns.
void BattleSkillManager::DamageMonster(BattleMonsterData& monster) {
    const int value = Value();
    const float element = battle::CalculateElementCounter(battleCardData->elementType, monster.elementType);
    const int amount = battle::AttackDamage(battleCardData->damageMultiplier, value, element, 1.f);
    LogSkillHit(battleCardData->cardID, monster.monsterID, amount, value, battleCardData->damageMultiplier, element);
    monster.GetHit(amount, true);
    if (BattleUI::instance)
        BattleUI::instance->PlayerSkillAttackMonsterEffect(std::string(EnumName(battleCardData->elementType)), &monster);
}

// ---- status actions ----

void BattleSkillManager::AddBuff() {
    if (!nowAction || !battleCardData) return;
    BuffValue buff;
    buff.unitID = battleCardData->unitID;
    buff.statusID = data().statusID;
    buff.value = CalculateBuffValue();
    // For a status, effectiveTimes is how many turns it lasts.
    buff.turn = data().effectiveTimes;
    buff.buffStarted = false;
    if (data().target == Target::None) {
        engine::Debug::Log(skillData->skillID + " is no target");
        return;
    }
    switch (data().range) {
    // Range None means the units that earlier random effects of this skill picked, for example a
    // random hit followed by a status on that same monster.
    case Range::None: ApplyRandomAttackTargetBuff(buff); break;
    case Range::Single: ApplySingleTargetBuff(buff); break;
    case Range::All: ApplyAllTargetsBuff(buff); break;
    case Range::Random: ApplyRandomTargetBuff(buff); break;
    }
}

namespace {

// Gives each receiver a record of its own, with buffStarted set by the caller; the source record
// stays unchanged for the next unit.
BattleBuffValue CopyOf(const BattleBuffValue& buff, bool started) {
    BattleBuffValue copy;
    copy.unitID = buff.unitID;
    copy.statusID = buff.statusID;
    copy.value = buff.value;
    copy.turn = buff.turn;
    copy.buffStarted = started;
    return copy;
}

}  // namespace

// The two lists are filled only by random effect actions, so a status action placed before them in
// the skill, or without them, reaches nobody.
void BattleSkillManager::ApplyRandomAttackTargetBuff(const BuffValue& buff) {
    if (data().target == Target::Team) {
        for (BattleCardData* card : Snapshot(tempRandomCardtList))
            if (card) card->GetBuff(CopyOf(buff, true));
    } else {
        for (BattleMonsterData* monster : Snapshot(tempRandomMonstertList))
            if (monster) monster->GetBuff(CopyOf(buff, false));
    }
}

// A card gets a copy marked as started. For a monster the record itself is moved, with buffStarted
// still false as AddBuff set it.
void BattleSkillManager::ApplySingleTargetBuff(BuffValue buff) {
    auto* manager = BattleManager::instance;
    if (data().target == Target::Team) battleCardData->GetBuff(CopyOf(buff, true));
    else if (manager && manager->targetMonster) manager->targetMonster->GetBuff(std::move(buff));
}

void BattleSkillManager::ApplyAllTargetsBuff(const BuffValue& buff) {
    auto* manager = BattleManager::instance;
    if (!manager) return;
    if (data().target == Target::Team) {
        // Works on a copy of the list as the damage loops do, so a change to the live list while
        // statuses are applied does not disturb the loop.
        for (BattleCardData* card : Snapshot(manager->battleCardDataList))
            if (card) card->GetBuff(CopyOf(buff, true));
    } else {
        for (BattleMonsterData* monster : Snapshot(manager->battleMonsterDataList))
            if (monster) monster->GetBuff(CopyOf(buff, false));
    }
}

// Makes a fresh random pick, which may differ from the unit an earlier effect hit, and does not
// store it for later actions. Only one unit receives the record, so it is moved rather than
// copied.
void BattleSkillManager::ApplyRandomTargetBuff(BuffValue buff) {
    auto* manager = BattleManager::instance;
    if (!manager) return;
    if (data().target == Target::Team) {
        if (auto* card = manager->GetRandomBattleCard()) card->GetBuff(std::move(buff));
    } else if (!manager->battleMonsterDataList.empty()) {
        if (auto* monster = manager->GetRandomMonster()) monster->GetBuff(std::move(buff));
    }
}
