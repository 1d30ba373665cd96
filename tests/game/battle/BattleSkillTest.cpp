// Card skills run through the battle: amounts flat or a share of the caster's HP or ATK, effect
// actions applied their number of times with fresh picks, status actions once with their turns,
// range None reusing this skill's random picks, self-damage, and the action used at the end.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

using Action = CardSkillScriptableObject::SkillAction;
using AttributeBonus = BattleValueType::AttributeBonus;
using Effect = BattleValueType::Effect;
using Range = BattleValueType::Range;
using Target = BattleValueType::Target;

// actionData is filled by position, so the order of its fields matters. The third one holds the
// number of runs here, but the number of turns in Status below; actionType tells the two apart.
Action Effects(Range range, Target target, int times, Effect effect, AttributeBonus bonus, float value) {
    Action a;
    a.actionType = "Action";
    a.actionData = {range, target, times, effect, "", bonus, value};
    return a;
}

Action Status(Range range, Target target, int turns, const std::string& status, AttributeBonus bonus, float value) {
    Action a;
    a.actionType = "Buff";
    a.actionData = {range, target, turns, Effect::None, status, bonus, value};
    return a;
}

// Tests build their skill with Caster, which also enters the battle, and then run it with
// UseAndFinish, or call UseSkill themselves when the timing in between matters.
class BattleSkill : public BattleFixture {
protected:
    // The caster in slot 0 (card_001) with these actions for its skill, ready in the first turn.
    BattleCardData& Caster(std::vector<Action> actions) {
        // Replaced before the battle is entered, so that the battle starts with the new action
        // list in place.
        PlayFabTitleDataManager::instance->ReadCardSkillData("skill_001")->skillActionDataList = std::move(actions);
        Enter("stage_battle_main_normal_001", {"card_001", "card_002", "card_003"});
        // EXPECT is used because ASSERT contains a plain return, which does not compile in a
        // function that returns a reference.
        EXPECT_TRUE(UntilPlayerTurn());
        auto& caster = Slot(0);
        caster.nowSkillCD = 0;
        return caster;
    }
    void UseAndFinish(BattleCardData& caster) {
        caster.UseSkill();
        // Without this check a skill that never started would pass the wait below at once.
        ASSERT_TRUE(skills().skilling);
        ASSERT_TRUE(RunUntil([] { return !skills().skilling; }, 10));
    }
};

TEST_F(BattleSkill, AmountsAreFlatOrAShareOfTheCastersCurrentStats) {
    auto& caster = Caster({});
    caster.nowATK = 101;
    // No skill is running here, so the caster and the action that Value() works from are set by
    // hand.
    skills().battleCardData = &caster;
    // An ATK of 101 makes the truncation visible: 150 % is 151.5 and counts as 151. A negative
    // share, -50.5, counts as 0.
    struct Case {
        AttributeBonus bonus;
        float value;
        int amount;
    } cases[] = {{AttributeBonus::ATK, 150, 151},
                 {AttributeBonus::None, 30, 30},
                 {AttributeBonus::ATK, -50, 0},
                 {AttributeBonus::HP, 10, 105}};  // 10 % of 1050
    for (const auto& c : cases) {
        const auto action = Effects(Range::Single, Target::Enemy, 1, Effect::Damage, c.bonus, c.value);
        // Points at a local of this loop pass, so it must be cleared after the loop or it would be
        // left dangling.
        skills().nowAction = &action;
        EXPECT_EQ(skills().Value(), c.amount) << c.value;
    }
    skills().nowAction = nullptr;
}

TEST_F(BattleSkill, RandomHitsAreEachFreshPicksAndRangeNoneGivesThemTheStatus) {
    engine::Random::InitState(3);
    auto& caster = Caster({Effects(Range::Random, Target::Enemy, 3, Effect::Damage, AttributeBonus::None, 10),
                           Status(Range::None, Target::Enemy, 2, "status_010", AttributeBonus::None, 5)});
    std::vector<int> hp;
    for (BattleMonsterData* m : battle().battleMonsterDataList) hp.push_back(m->nowHP);
    UseAndFinish(caster);
    // The list keeps repeats, so picks A, B, A give size 3, while the set built next holds 2
    // monsters and 2 status entries are expected.
    ASSERT_EQ(skills().tempRandomMonstertList.size(), 3u) << "three runs, three picks";
    std::set<BattleMonsterData*> picked;
    for (BattleMonsterData* m : skills().tempRandomMonstertList) picked.insert(m);
    std::size_t entries = 0;
    for (std::size_t i = 0; i < battle().battleMonsterDataList.size(); ++i) {
        auto& m = *battle().battleMonsterDataList[i];
        entries += m.statusList.size();
        // Only a drop is checked, not its size, since a monster picked twice is hit twice.
        if (picked.count(&m)) EXPECT_LT(m.nowHP, hp[i]);
        else EXPECT_EQ(m.nowHP, hp[i]);
    }
    EXPECT_EQ(entries, picked.size()) << "a monster picked twice has one entry, renewed";
    EXPECT_FALSE(caster.canAction);
}

TEST_F(BattleSkill, AStatusActionIsAppliedOnceWithItsTurns) {
    // The 3 is a turn count, so one entry with 3 turns is expected and not three entries.
    auto& caster = Caster({Status(Range::Single, Target::Team, 3, "status_001", AttributeBonus::None, 10)});
    UseAndFinish(caster);
    ASSERT_EQ(caster.statusList.size(), 1u);
    EXPECT_EQ(caster.statusList[0].turn, 3);
    EXPECT_TRUE(caster.statusList[0].buffStarted) << "copies given to cards start at once";
    // The source is stored as card_4 and not under the card's ID card_001. Renewal compares this
    // source, so changing its form changes which entries are renewed.
    EXPECT_EQ(caster.statusList[0].unitID, "card_4");
    EXPECT_EQ(caster.nowATK, caster.initialATK + 10);
}

TEST_F(BattleSkill, SingleTeamDamageHurtsTheCasterItself) {
    auto& caster = Caster({Effects(Range::Single, Target::Team, 1, Effect::Damage, AttributeBonus::None, 100)});
    // Range Single with target Team resolves to the caster, so its own HP is noted before the
    // skill runs.
    const int hp = caster.nowHP;
    UseAndFinish(caster);
    EXPECT_EQ(caster.nowHP, hp - 100);
}

TEST_F(BattleSkill, AnEmptyActionListWaitsHalfASecondThenUsesTheAction) {
    auto& caster = Caster({});
    caster.UseSkill();
    EXPECT_FALSE(battle().canControl);
    // 0.4 is still inside the half second and 0.4 + 0.2 = 0.6 is past it, which brackets the wait
    // from both sides. Control is taken away from the start and comes back with the end of the
    // skill.
    RunFor(0.4);
    EXPECT_TRUE(skills().skilling);
    RunFor(0.2);
    EXPECT_FALSE(skills().skilling);
    EXPECT_FALSE(caster.canAction);
    EXPECT_TRUE(battle().canControl);
}

TEST_F(BattleSkill, AllTeamShieldsAbsorbTheMonstersHits) {
    auto& caster = Caster({Effects(Range::All, Target::Team, 1, Effect::Shield, AttributeBonus::None, 5000)});
    UseAndFinish(caster);
    for (BattleCardData* card : battle().battleCardDataList) {
        EXPECT_EQ(card->nowShield, 5000) << card->cardID;
        // The shield is held as a status entry, and nowShield is the amount that results from it.
        EXPECT_EQ(card->statusList.size(), 1u);
    }
    // HP is noted after the shields are up and before the monsters act; DefendAll then lets the
    // round run on to turn 2. The comparison goes by index, so it also needs the card list to keep
    // its order.
    std::vector<int> hp;
    for (BattleCardData* card : battle().battleCardDataList) hp.push_back(card->nowHP);
    DefendAll();
    ASSERT_TRUE(UntilTurn(2));
    for (std::size_t i = 0; i < hp.size(); ++i) EXPECT_EQ(battle().battleCardDataList[i]->nowHP, hp[i]) << "shielded";
}

}  // namespace
}  // namespace battle_test
