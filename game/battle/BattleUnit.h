#pragma once
// The numbers of one battle unit (a card or a monster) and the rules that change them: the
// statuses recomputed from scratch in list order, renewed per source, counted down with their
// start mark; a hit through the injury multiplier and the shields; a heal capped at the
// starting HP. Plain data: the views (BattleCardData, BattleMonsterData) add what is shown.
#include <string>
#include <vector>

#include "engine/core/scene/GameObject.h"
#include "game/foundation/titledata/cards/CardType.h"

// One active status on a unit (BattleSkillManager::BuffValue).
struct BattleBuffValue {
    std::string unitID;  // the unit that gave it
    std::string statusID;
    float value = 0;
    int turn = 0;
    // When false the next countdown only sets it, so the status lasts one countdown longer.
    bool buffStarted = false;
    engine::Ref<engine::GameObject> icon;  // a card's status icon
};

class BattleUnit {
public:
    // "status_008" on a monster divides by (1 - v/100): v stops here, so the factor stays finite.
    static constexpr float kMonsterInjuryUpBound = 99.f;

    explicit BattleUnit(bool monster) : isMonster_(monster) {}
    virtual ~BattleUnit() = default;

    std::string unitID;
    int positionID = 0;
    CardType::ElementType elementType = CardType::ElementType::Fire;
    int level = 1;
    int initialHP = 0, initialATK = 0, nowHP = 0, nowATK = 0, nowShield = 0;
    float injuryMultiplier = 1, damageMultiplier = 1, reboundMultiplier = 0, lifeStealMultiplier = 0;
    int keepDamage = 0, keepHeal = 0;
    float targetWeight = 1;
    bool canAction = true;
    bool isDead = false;
    bool invincible = false;
    std::vector<BattleBuffValue> statusList;

    bool isMonster() const { return isMonster_; }

    // Recomputes every status number from the list (never gives the action back).
    void RecomputeStatuses();
    // The same status from the same source takes the new turns (value kept) and true is
    // returned; otherwise the entry is appended. Recomputes either way.
    bool RenewOrAppend(const BattleBuffValue& buff);
    // Walks the list from its end: started entries lose a turn and leave at 0, the others
    // become started. Recomputes.
    void CountDownStatuses();

    struct Hit {
        int damage = 0;    // after the injury multiplier
        int absorbed = 0;  // taken by shields
        int taken = 0;     // the rest, taken from HP unless invincible
        bool fell = false; // HP reached 0 with this hit
    };
    // A fallen unit takes nothing. The injury multiplier applies to attacks (normalAttack), not to
    // poison; shields absorb first; HP never goes below 0.
    Hit TakeHit(int damage, bool normalAttack);
    // HP up by max(value, 0), capped at initialHP; a fallen unit is not healed.
    void Heal(int value);
    // A two-turn "status_015" entry of that value, not yet started and from no source, appended
    // (a gained shield, not renewed). Not recomputed.
    BattleBuffValue& AppendShield(int value);

protected:
    // A status entry leaves the list (counted down or used up by damage).
    virtual void OnStatusRemoved(BattleBuffValue& /*entry*/) {}

private:
    int AbsorbWithShields(int damage);
    bool isMonster_;
};
