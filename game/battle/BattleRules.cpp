/*
 * Pure functions that turn levels, elements and weights into battle numbers. They keep no state,
 * so the same arguments give the same result, and the random draw for a pick is made by the
 * caller.
 */
#include "game/battle/BattleRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace battle {

int Trunc(float value) {
    if (std::isnan(value)) return 0;
    // The limits are tested before the cast because converting an out-of-range float to int is
    // undefined in C++.
    if (value >= 2147483520.f) return INT_MAX;  // the largest float below 2^31
    if (value <= -2147483648.f) return INT_MIN;
    return static_cast<int>(value);
}

float CalculateElementCounter(CardType::ElementType attacker, CardType::ElementType target) {
    using E = CardType::ElementType;
    const bool beats = (attacker == E::Fire && target == E::Earth) || (attacker == E::Earth && target == E::Water) ||
                       (attacker == E::Water && target == E::Fire) || (attacker == E::Light && target == E::Dark) ||
                       (attacker == E::Dark && target == E::Light);
    const bool beaten = (attacker == E::Fire && target == E::Water) || (attacker == E::Water && target == E::Earth) ||
                        (attacker == E::Earth && target == E::Fire);
    if (beats) return 1.2f;
    if (beaten) return 0.8f;
    return 1.0f;
}

float CalculateLevelGap(int attackerLevel, int targetLevel) {
    // Integer division makes steps of ten levels: a gap of 19 counts as 1 and gives 0.8, a gap of
    // 9 either way changes nothing.
    const int tens = (targetLevel - attackerLevel) / 10;
    return static_cast<float>(tens) * -0.2f + 1.f;
}

float MonsterLevelFactor(int level) {
    const float steps = static_cast<float>(level - 1);
    // The growth per level reaches its cap at level 28; beyond it the factor rises by 0.25 a
    // level.
    const float g = std::clamp(steps * 0.0075f + 0.05f, 0.f, 0.25f);
    return g * steps + 1.f;
}

int AttackDamage(float damageMultiplier, int value, float element, float levelGap) {
    float d = damageMultiplier * static_cast<float>(value);
    d = d * element;
    d = d * levelGap;
    return Trunc(d);
}

std::size_t PickByRunningSum(const std::vector<float>& weights, const std::vector<bool>& fallen, float r) {
    if (weights.empty()) return static_cast<std::size_t>(-1);
    float sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Fallen entries still add their weight, so their share passes to the next one standing:
        // weights 1, 1, 2 with the first fallen and r 0.5 pick index 1. The fallen list must be at
        // least as long as the weights.
        sum += weights[i];
        if (!fallen[i] && sum >= r) return i;
    }
    return weights.size() - 1;
}

}  // namespace battle
