/*
 * Keeps a unit's numbers in step with its status list. Renewing and counting down change the list
 * and then rebuild the numbers, while a hit lowers shield entries and nowShield together, so a
 * later rebuild gives the same shield.
 */
#include "game/battle/BattleUnit.h"

#include <algorithm>

#include "game/battle/BattleRules.h"

void BattleUnit::RecomputeStatuses() {
    nowShield = 0;
    targetWeight = 1;
    injuryMultiplier = damageMultiplier = 1;
    nowATK = initialATK;
    reboundMultiplier = lifeStealMultiplier = 0;
    keepDamage = keepHeal = 0;
    // List order matters where flat and percentage changes mix: with 100 ATK, +20 then +50% gives
    // 180, but +50% then +20 gives 170. nowATK is truncated after each entry.
    for (const auto& entry : statusList) {
        const float v = entry.value;
        const auto& id = entry.statusID;
        const float atk = static_cast<float>(nowATK);
        if (id == "status_001") nowATK = battle::Trunc(atk + v);
        else if (id == "status_002") nowATK = battle::Trunc(atk - v);
        else if (id == "status_003") nowATK = battle::Trunc(atk * (1.f + v / 100.f));
        else if (id == "status_004") nowATK = battle::Trunc(atk * (1.f - v / 100.f));
        else if (id == "status_005") damageMultiplier *= 1.f + v / 100.f;
        else if (id == "status_006") damageMultiplier *= 1.f - v / 100.f;
        else if (id == "status_007") injuryMultiplier *= 1.f - v / 100.f;
        else if (id == "status_008") {
            // At v = 50 a monster takes double (1 / 0.5), a card one and a half times.
            if (isMonster_) injuryMultiplier /= 1.f - std::min(v, kMonsterInjuryUpBound) / 100.f;
            else injuryMultiplier *= 1.f + v / 100.f;
        } else if (id == "status_009") canAction = false;
        else if (id == "status_010") keepDamage = battle::Trunc(static_cast<float>(keepDamage) + v);
        else if (id == "status_011") keepHeal = battle::Trunc(static_cast<float>(keepHeal) + v);
        else if (id == "status_012") reboundMultiplier += v / 100.f;
        else if (id == "status_013") lifeStealMultiplier += v / 100.f;
        else if (id == "status_014") targetWeight = 99;
        else if (id == "status_015") nowShield = battle::Trunc(static_cast<float>(nowShield) + v);
    }
}

bool BattleUnit::RenewOrAppend(const BattleBuffValue& buff) {
    for (auto& entry : statusList) {
        if (entry.statusID == buff.statusID && entry.unitID == buff.unitID) {
            // buffStarted is kept as well, so a renewed entry that has already started loses a
            // turn at the next countdown.
            entry.turn = buff.turn;
            RecomputeStatuses();
            return true;
        }
    }
    statusList.push_back(buff);
    RecomputeStatuses();
    return false;
}

void BattleUnit::CountDownStatuses() {
    // Going backwards, an erase shifts only entries already visited.
    for (std::size_t i = statusList.size(); i-- > 0;) {
        auto& entry = statusList[i];
        if (!entry.buffStarted) {
            entry.buffStarted = true;
            continue;
        }
        if (--entry.turn <= 0) {
            // The hook runs before the erase because entry refers into the list; it must not add
            // or remove entries itself.
            OnStatusRemoved(entry);
            statusList.erase(statusList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    RecomputeStatuses();
}

int BattleUnit::AbsorbWithShields(int damage) {
    // Oldest shield first. Shields of 30 and 50 against 60 damage: the first is used up and
    // removed, the second drops to 20, and 0 is returned.
    for (std::size_t i = 0; i < statusList.size() && damage > 0;) {
        auto& entry = statusList[i];
        if (entry.statusID != "status_015") {
            ++i;
            continue;
        }
        // A shield equal to the damage stays in the list with value 0.
        if (entry.value >= static_cast<float>(damage)) {
            entry.value -= static_cast<float>(damage);
            nowShield -= damage;
            damage = 0;
            ++i;
        } else {
            const int used = battle::Trunc(entry.value);
            nowShield -= used;
            damage -= used;
            OnStatusRemoved(entry);
            statusList.erase(statusList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return damage;
}

BattleUnit::Hit BattleUnit::TakeHit(int damage, bool normalAttack) {
    Hit hit;
    if (isDead) return hit;
    const float m = normalAttack ? injuryMultiplier : 1.f;
    hit.damage = battle::Trunc(m * static_cast<float>(std::max(damage, 0)));
    int rest = hit.damage;
    // Tested on nowShield, not on the list, so a shield from AppendShield absorbs nothing until
    // nowShield has been brought up to date.
    if (nowShield > 0) rest = AbsorbWithShields(rest);
    hit.absorbed = hit.damage - rest;
    hit.taken = rest;
    // An invincible unit still uses up its shields, and taken still reports the rest.
    if (!invincible) nowHP -= rest;
    if (nowHP <= 0) {
        nowHP = 0;
        // isDead is not set here; the caller learns of the fall from this mark.
        hit.fell = true;
    }
    return hit;
}

void BattleUnit::Heal(int value) {
    if (isDead) return;
    // Added as long long so that a huge heal can't overflow before the cap.
    nowHP = static_cast<int>(std::min<long long>(static_cast<long long>(nowHP) + std::max(value, 0), initialHP));
}

BattleBuffValue& BattleUnit::AppendShield(int value) {
    BattleBuffValue shield;
    shield.statusID = "status_015";
    shield.value = static_cast<float>(value);
    shield.turn = 2;
    statusList.push_back(shield);
    // The reference holds only until statusList next changes size.
    return statusList.back();
}
