// A unit's numbers: statuses recomputed in list order, renewed per source, counted down with
// their start mark; hits through the injury multiplier and the shields; heals capped.
#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/BattleUnit.h"

namespace battle_unit_test {
namespace {

// The defaults give a started entry from one fixed source. Tests about countdowns pass started
// themselves, and tests about renewal pass the source.
BattleBuffValue Status(const std::string& id, float value, int turn, bool started = true, const std::string& from = "card_1") {
    BattleBuffValue b;
    b.unitID = from;
    b.statusID = id;
    b.value = value;
    b.turn = turn;
    b.buffStarted = started;
    return b;
}

// Current and initial numbers start equal. Recomputing works up from initialATK, and initialHP is
// the cap for heals.
BattleUnit Unit(bool monster, int hp = 1000, int atk = 100) {
    BattleUnit u(monster);
    u.initialHP = u.nowHP = hp;
    u.initialATK = u.nowATK = atk;
    return u;
}

TEST(BattleUnit, EachStatusChangesItsNumber) {
    // Amounts are either flat or percent: 15.5 on status_001 gives 115.5, cut to 115, while 20 on
    // status_003 gives 100 x 1.2 = 120. Untouched multipliers and the weight rest at 1, rebound
    // and life steal at 0. status_016 and the unknown status_999 change none of these numbers.
    struct Case {
        const char* id;
        float v;
        int atk;
        float damage, injury, rebound, lifeSteal, weight;
        int keepDamage, keepHeal, shield;
    } cases[] = {
        {"status_001", 15.5f, 115, 1, 1, 0, 0, 1, 0, 0, 0},
        {"status_002", 15.5f, 84, 1, 1, 0, 0, 1, 0, 0, 0},
        {"status_003", 20, 120, 1, 1, 0, 0, 1, 0, 0, 0},
        {"status_004", 25, 75, 1, 1, 0, 0, 1, 0, 0, 0},
        {"status_005", 20, 100, 1.2f, 1, 0, 0, 1, 0, 0, 0},
        {"status_006", 20, 100, 0.8f, 1, 0, 0, 1, 0, 0, 0},
        {"status_007", 50, 100, 1, 0.5f, 0, 0, 1, 0, 0, 0},
        {"status_008", 20, 100, 1, 1.2f, 0, 0, 1, 0, 0, 0},
        {"status_010", 16.9f, 100, 1, 1, 0, 0, 1, 16, 0, 0},
        {"status_011", 30, 100, 1, 1, 0, 0, 1, 0, 30, 0},
        {"status_012", 30, 100, 1, 1, 0.3f, 0, 1, 0, 0, 0},
        {"status_013", 20, 100, 1, 1, 0, 0.2f, 1, 0, 0, 0},
        {"status_014", 0, 100, 1, 1, 0, 0, 99, 0, 0, 0},
        {"status_015", 40.7f, 100, 1, 1, 0, 0, 1, 0, 0, 40},
        {"status_016", 10, 100, 1, 1, 0, 0, 1, 0, 0, 0},
        {"status_999", 10, 100, 1, 1, 0, 0, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A fresh unit for each row, so no entry carries over into the next one.
        auto u = Unit(false);
        u.statusList.push_back(Status(c.id, c.v, 2));
        u.RecomputeStatuses();
        EXPECT_EQ(u.nowATK, c.atk) << c.id;
        EXPECT_FLOAT_EQ(u.damageMultiplier, c.damage) << c.id;
        EXPECT_FLOAT_EQ(u.injuryMultiplier, c.injury) << c.id;
        EXPECT_FLOAT_EQ(u.reboundMultiplier, c.rebound) << c.id;
        EXPECT_FLOAT_EQ(u.lifeStealMultiplier, c.lifeSteal) << c.id;
        EXPECT_FLOAT_EQ(u.targetWeight, c.weight) << c.id;
        EXPECT_EQ(u.keepDamage, c.keepDamage) << c.id;
        EXPECT_EQ(u.keepHeal, c.keepHeal) << c.id;
        EXPECT_EQ(u.nowShield, c.shield) << c.id;
        // status_009 is not in the table because it does take the action; the stun test covers it.
        EXPECT_TRUE(u.canAction) << c.id;
    }
}

TEST(BattleUnit, AttackStepsTruncateAfterEachEntryInListOrder) {
    auto u = Unit(false, 1000, 101);
    // Truncating just once at the end would give 151.5 + 0.9 = 152.4, so 152; the expected 151
    // proves the cut after each step.
    u.statusList = {Status("status_003", 50, 2), Status("status_001", 0.9f, 2)};
    u.RecomputeStatuses();
    EXPECT_EQ(u.nowATK, 151);  // int(101 x 1.5) = 151, then int(151 + 0.9) = 151
}

TEST(BattleUnit, StunTakesTheActionAndTheRecomputeNeverGivesItBack) {
    auto u = Unit(false);
    // One turn and not started, so the entry survives the first countdown and goes on the second.
    u.statusList.push_back(Status("status_009", 0, 1, false, "monster_monster_1"));
    u.RecomputeStatuses();
    EXPECT_FALSE(u.canAction);
    // The next player turn: the action comes back, the first countdown only starts the entry.
    u.canAction = true;
    // The action must be given back before the countdown, which takes it away again while the stun
    // lasts. In the reverse order a stunned unit would be free to act.
    u.CountDownStatuses();
    EXPECT_FALSE(u.canAction);
    ASSERT_EQ(u.statusList.size(), 1u);
    // The turn after: it runs out, and the card is free.
    u.canAction = true;
    u.CountDownStatuses();
    EXPECT_TRUE(u.canAction);
    EXPECT_TRUE(u.statusList.empty());
}

TEST(BattleUnit, SameSourceRenewsTheTurnsAndOtherSourcesAddEntries) {
    auto u = Unit(false);
    EXPECT_FALSE(u.RenewOrAppend(Status("status_001", 10, 1, false, "card_1")));
    // True means an entry was renewed, false that one was added. A renewal replaces the turns, 1
    // by 3, but keeps the old value of 10, not the new 50.
    EXPECT_TRUE(u.RenewOrAppend(Status("status_001", 50, 3, false, "card_1")));
    ASSERT_EQ(u.statusList.size(), 1u);
    EXPECT_EQ(u.statusList[0].turn, 3);
    EXPECT_FLOAT_EQ(u.statusList[0].value, 10);
    EXPECT_FALSE(u.RenewOrAppend(Status("status_001", 5, 1, false, "card_2")));
    // 100 + 10 + 5. The test never recomputes by itself, so RenewOrAppend has to do it.
    EXPECT_EQ(u.nowATK, 115);  // both count
}

TEST(BattleUnit, CountdownLastsTurnCountdownsWhenStartedAndOneMoreWhenNot) {
    for (bool started : {true, false}) {
        auto u = Unit(false);
        u.statusList.push_back(Status("status_001", 10, 2, started));
        int countdowns = 0;
        while (!u.statusList.empty()) {
            u.CountDownStatuses();
            ++countdowns;
        }
        // A started entry goes 2, 1, 0 and is removed on the second countdown; otherwise the first
        // countdown only sets the mark.
        EXPECT_EQ(countdowns, started ? 2 : 3);
        // Removing the last entry must also recompute, or the bonus of 10 would stay.
        EXPECT_EQ(u.nowATK, 100);
    }
}

TEST(BattleUnit, ShieldsAbsorbInOrderBeforeHP) {
    auto u = Unit(false);
    // The attack status sits between the two shields to show that absorbing passes over other
    // entries.
    u.statusList = {Status("status_015", 30, 2), Status("status_001", 5, 2), Status("status_015", 40, 2)};
    u.RecomputeStatuses();
    ASSERT_EQ(u.nowShield, 70);
    // The first shield gives its 30 and the second 20 of its 40, which leaves 20.
    const auto hit = u.TakeHit(50, true);
    EXPECT_EQ(hit.absorbed, 50);
    EXPECT_EQ(hit.taken, 0);
    EXPECT_EQ(u.nowHP, 1000);
    ASSERT_EQ(u.statusList.size(), 2u);  // the first shield is used up
    EXPECT_EQ(u.statusList[1].statusID, "status_015");
    EXPECT_FLOAT_EQ(u.statusList[1].value, 20);
    EXPECT_EQ(u.nowShield, 20);
    // More than the shields hold: the rest reaches HP.
    const auto through = u.TakeHit(45, true);
    EXPECT_EQ(through.absorbed, 20);
    EXPECT_EQ(through.taken, 25);
    EXPECT_EQ(u.nowHP, 975);
}

TEST(BattleUnit, MonsterShieldsAbsorbAsCardShieldsDo) {
    auto m = Unit(true);
    // The entry is not started, yet it absorbs at once: 50 - 30 = 20 reaches HP. The start mark
    // matters for the countdown only.
    m.statusList.push_back(Status("status_015", 30, 2, false, ""));
    m.RecomputeStatuses();
    m.TakeHit(50, true);
    EXPECT_EQ(m.nowHP, 980);
    EXPECT_EQ(m.nowShield, 0);
}

TEST(BattleUnit, InjuryMultiplierAppliesToAttacksNotToPoison) {
    auto u = Unit(false);
    u.statusList = {Status("status_007", 50, 1), Status("status_008", 20, 2)};  // defend with damage taken up
    u.RecomputeStatuses();
    EXPECT_EQ(u.TakeHit(100, true).damage, 60);  // 100 x 0.5 x 1.2
    // With false the multiplier is skipped, as for poison, and the full 100 counts.
    EXPECT_EQ(u.TakeHit(100, false).damage, 100);
    EXPECT_EQ(u.TakeHit(-40, true).damage, 0);
    // 1000 - 60 - 100 - 0; the negative hit does not heal.
    EXPECT_EQ(u.nowHP, 840);
}

TEST(BattleUnit, MonsterDamageTakenUpIsBoundedSoTheFactorStaysFinite) {
    // A monster's factor is 1 / (1 - v / 100), which would divide by zero at 100 and turn negative
    // at 250, so the value has to be bounded first. A card uses 1 + v / 100 and gets 1.2 where a
    // monster gets 1.25.
    for (float v : {20.f, 99.f, 100.f, 250.f}) {
        auto m = Unit(true);
        m.statusList.push_back(Status("status_008", v, 2));
        m.RecomputeStatuses();
        EXPECT_TRUE(std::isfinite(m.injuryMultiplier)) << v;
        EXPECT_GT(m.injuryMultiplier, 1.f) << v;
    }
    auto m = Unit(true);
    m.statusList.push_back(Status("status_008", 20, 2));
    m.RecomputeStatuses();
    EXPECT_FLOAT_EQ(m.injuryMultiplier, 1.25f);  // 1 / (1 - 0.2)
}

TEST(BattleUnit, HPStopsAtZeroAndAFallenUnitTakesNothing) {
    auto u = Unit(false, 100);
    auto hit = u.TakeHit(150, true);
    EXPECT_TRUE(hit.fell);
    EXPECT_EQ(u.nowHP, 0);
    // The test marks the unit dead itself, the state in which hits and heals are both ignored.
    u.isDead = true;
    EXPECT_EQ(u.TakeHit(10, true).taken, 0);
    u.Heal(50);
    EXPECT_EQ(u.nowHP, 0);
}

TEST(BattleUnit, HealIsCappedAtTheStartingHP) {
    auto u = Unit(false, 100);
    u.nowHP = 90;
    // 90 + 30 would be 120, so the cap at 100 applies.
    u.Heal(30);
    EXPECT_EQ(u.nowHP, 100);
    u.nowHP = 50;
    u.Heal(-20);
    EXPECT_EQ(u.nowHP, 50);
}

TEST(BattleUnit, InvincibleTakesNoHP) {
    auto u = Unit(false, 100);
    u.invincible = true;
    const auto hit = u.TakeHit(150, true);
    // taken still reports the full 150, so it must not be read as the HP that was lost.
    EXPECT_EQ(hit.taken, 150);
    EXPECT_FALSE(hit.fell);
    EXPECT_EQ(u.nowHP, 100);
}

}  // namespace
}  // namespace battle_unit_test
