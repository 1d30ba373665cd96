// The battle's arithmetic with the worked examples: the element table, level gaps, a monster's
// level factor, damage in 32-bit floats with truncation, and the weighted target pick.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Random.h"
#include "game/battle/BattleRules.h"

namespace battle_rules_test {
namespace {

using E = CardType::ElementType;

TEST(BattleRules, ElementTableByAttackerAndTarget) {
    // The order gives the table its indices: rows are attackers and columns are targets. Fire
    // beats Earth, Earth beats Water and Water beats Fire at 1.2, with 0.8 the other way round,
    // while Light and Dark each get 1.2 against the other.
    const E order[] = {E::Fire, E::Water, E::Earth, E::Light, E::Dark};
    const float table[5][5] = {{1.0f, 0.8f, 1.2f, 1.0f, 1.0f},
                               {1.2f, 1.0f, 0.8f, 1.0f, 1.0f},
                               {0.8f, 1.2f, 1.0f, 1.0f, 1.0f},
                               {1.0f, 1.0f, 1.0f, 1.0f, 1.2f},
                               {1.0f, 1.0f, 1.0f, 1.2f, 1.0f}};
    for (int a = 0; a < 5; ++a)
        for (int t = 0; t < 5; ++t)
            EXPECT_EQ(battle::CalculateElementCounter(order[a], order[t]), table[a][t]) << a << " against " << t;
    // A value outside the five elements falls back to the neutral 1.0.
    EXPECT_EQ(battle::CalculateElementCounter(static_cast<E>(9), E::Fire), 1.0f);
}

TEST(BattleRules, LevelGapStepsByWholeTensWithoutLowerBound) {
    // The gap is 1 + 0.2 per whole ten levels, cut toward zero: 1 against 16 is -15, one whole
    // ten, so 0.8; 1 against 6 is -5, no whole ten, so 1.0. Rounding down instead would turn that
    // second case into 0.8.
    struct Case {
        int attacker, target;
        float gap;
    } cases[] = {{1, 16, 0.8f}, {1, 6, 1.0f}, {6, 1, 1.0f}, {16, 1, 1.2f}, {1, 61, -0.2f}, {1, 51, 0.0f}, {3, 12, 1.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(battle::CalculateLevelGap(c.attacker, c.target), c.gap) << c.attacker << " vs " << c.target;
}

TEST(BattleRules, DamageIsTruncatedFloatProductAndNeverNegativeOnceTaken) {
    // ATK 100, Fire against Earth 15 levels higher: 100 x 1.2 x 0.8 = 96.
    EXPECT_EQ(battle::AttackDamage(1.f, 100, battle::CalculateElementCounter(E::Fire, E::Earth),
                                   battle::CalculateLevelGap(1, 16)),
              96);
    // 100 x 1.2 x 1.2 = 144. The result is truncated, so a float product just under 144 would come
    // out as 143.
    EXPECT_EQ(battle::AttackDamage(1.f, 100, 1.2f, battle::CalculateLevelGap(16, 1)), 144);
    // 60 levels above: the factor is -0.2, a negative product (a hit taken counts it as 0).
    EXPECT_LT(battle::AttackDamage(1.f, 100, 1.0f, battle::CalculateLevelGap(1, 61)), 0);
}

TEST(BattleRules, MonsterLevelFactor) {
    // The factors fit 1 + (level - 1) x a rate that rises with the level: 10 x 0.125 at level 11,
    // 20 x 0.2 at 21, then 27 x 0.25 at 28 and 49 x 0.25 at 50.
    struct Case {
        int level;
        float factor;
    } cases[] = {{1, 1.0f}, {11, 2.25f}, {21, 5.0f}, {28, 7.75f}, {50, 13.25f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(battle::MonsterLevelFactor(c.level), c.factor) << c.level;
    const float f = battle::MonsterLevelFactor(11);
    EXPECT_EQ(battle::Trunc(1000.f * f), 2250);
    // 137 x 2.25 = 308.25, and the fraction is dropped.
    EXPECT_EQ(battle::Trunc(137.f * f), 308);
}

TEST(BattleRules, TruncGuardsTheConversion) {
    EXPECT_EQ(battle::Trunc(2.9f), 2);
    EXPECT_EQ(battle::Trunc(-2.9f), -2);
    // Casting NaN or an out-of-range float to int is undefined in C++, so these inputs need fixed
    // answers.
    EXPECT_EQ(battle::Trunc(std::nanf("")), 0);
    EXPECT_EQ(battle::Trunc(INFINITY), INT_MAX);
    EXPECT_EQ(battle::Trunc(-INFINITY), INT_MIN);
}

TEST(BattleRules, RunningSumPickSkipsTheFallenAndFallsBackToTheLast) {
    const std::vector<float> w{1, 1, 1};
    EXPECT_EQ(battle::PickByRunningSum(w, {false, false, false}, 0.f), 0u);
    EXPECT_EQ(battle::PickByRunningSum(w, {false, false, false}, 1.5f), 1u);
    // A fallen unit's share passes to the next one.
    EXPECT_EQ(battle::PickByRunningSum(w, {true, false, false}, 0.5f), 1u);
    // With everyone fallen the last index still comes back, so the result does not prove that the
    // unit is alive.
    EXPECT_EQ(battle::PickByRunningSum(w, {true, true, true}, 0.5f), 2u);
    // Empty input gives the largest size_t, which a caller must check for before indexing.
    EXPECT_EQ(battle::PickByRunningSum({}, {}, 0.f), static_cast<std::size_t>(-1));
}

TEST(BattleRules, TauntDrawsTheTauntingCard99TimesIn103) {
    engine::Random::InitState(7);
    // The weights add up to 4 + 99 = 103, the upper end of the draw below.
    const std::vector<float> w{1, 1, 99, 1, 1};
    const std::vector<bool> fallen(5, false);
    int taunted = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i)
        if (battle::PickByRunningSum(w, fallen, engine::Random::Range(0.f, 103.f)) == 2) ++taunted;
    // The expected share is about 0.961. Over 20000 draws its standard deviation is near 0.0014,
    // so 0.01 leaves ample room.
    EXPECT_NEAR(static_cast<double>(taunted) / draws, 99.0 / 103.0, 0.01);
}

}  // namespace
}  // namespace battle_rules_test
