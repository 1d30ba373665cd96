#pragma once
// The battle's arithmetic, free of any scene: element and level factors, a monster's level
// factor, the damage of a hit and the weighted picks. Everything is in 32-bit floats and every
// conversion to an integer truncates toward zero (the build's -ffp-contract=off keeps each step
// rounded as written).
#include <cstddef>
#include <vector>

#include "game/foundation/titledata/cards/CardType.h"

namespace battle {

// Truncates toward zero; NaN gives 0 and values beyond the int range stop at its ends.
int Trunc(float value);

// Damage factor of an attacker's element against a target's: Fire > Earth > Water > Fire, Light
// and Dark beat each other (1.2 and 0.8); 1.0 otherwise.
float CalculateElementCounter(CardType::ElementType attacker, CardType::ElementType target);
// ((target - attacker) / 10, truncated) x -0.2 + 1. Unbounded: far stronger targets give 0 or less.
float CalculateLevelGap(int attackerLevel, int targetLevel);
// A monster's stat factor at a level: g = clamp((level - 1) x 0.0075 + 0.05, 0, 0.25), g x (level - 1) + 1.
float MonsterLevelFactor(int level);
// int(damageMultiplier x value x element x levelGap).
int AttackDamage(float damageMultiplier, int value, float element, float levelGap);

// The weighted pick of the battle: given a draw r in [0, total], the first entry not fallen whose
// running sum of weights reaches r; the last entry when none does; -1 for no entries.
std::size_t PickByRunningSum(const std::vector<float>& weights, const std::vector<bool>& fallen, float r);

}  // namespace battle
