// The turn engine on the virtual clock: set-up from the team slots, turns, waves, stuns, skills'
// cool-downs, auto play, the end and its stars, and the battles it refuses to run.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "engine/core/Random.h"
#include "game/battle/BattleMenuUI.h"
#include "game/battle/BattleStatusUI.h"
#include "game/battle/BattleTargetMonsterController.h"
#include "game/battle/BattleTutorialManager.h"
#include "game/battle/BattleUI.h"
#include "tests/game/battle/BattleFixture.h"

namespace battle_test {
namespace {

// Its first wave has two monsters and its second has one; the tests below count on both numbers.
constexpr const char* kStage = "stage_battle_main_normal_001";

class BattleFlow : public BattleFixture {
protected:
    // A normal attack by touch: the attack lands 0.1 s later, then the action is used.
    void Attack(BattleCardData& card) {
        card.AttackAnimation();
        battle().TeamAttackAction(&card, card.nowATK, true);
        // Waits past the moment the attack lands, so the damage is in before the action is used up
        // and the turn can move on.
        RunFor(0.2);
        battle().ConsumeAction(card.cardID);
    }
    // One hashing step: xor, then multiply, wrapping at 64 bits. The order of the values matters,
    // so two units that swap their HP give a different sum.
    static uint64_t Mix(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }
    // Every unit's HP, shield and statuses.
    static uint64_t Checksum() {
        uint64_t h = 1469598103934665603ull;
        auto unit = [&h](const BattleUnit& u) {
            h = Mix(h, static_cast<uint64_t>(u.nowHP));
            h = Mix(h, static_cast<uint64_t>(u.nowShield));
            for (const auto& s : u.statusList) {
                // std::hash promises equal results only within one run of the program. That is
                // enough here, since both battles are played in the same test.
                h = Mix(h, std::hash<std::string>{}(s.statusID + s.unitID));
                // Packs the turns left and the value, kept to three decimals, into one number: 2
                // turns and 0.25 give 2000006 + 250 = 2000256.
                h = Mix(h, static_cast<uint64_t>(s.turn) * 1000003u + static_cast<uint64_t>(s.value * 1000));
            }
        };
        for (BattleCardData* c : battle().battleCardDataList) unit(*c);
        for (BattleMonsterData* m : battle().battleMonsterDataList) unit(*m);
        return h;
    }
    // An auto battle of the seed: one checksum per player turn, then the reward list.
    std::vector<uint64_t> PlayAuto(uint32_t seed) {
        // Seeded before the scene loads, so that random draws made while the battle is being set
        // up repeat as well.
        engine::Random::InitState(seed);
        Enter(kStage, {"card_001", "card_002", "card_003"});
        std::vector<uint64_t> sums;
        int turn = 0;
        EXPECT_TRUE(UntilPlayerTurn());
        battle().AutoMode(true);
        EXPECT_TRUE(RunUntil([&] {
            // The condition is tested over and over, so the remembered turn number keeps it to one
            // checksum per turn. It starts at 0 while battles start at turn 1, so the first turn
            // is recorded too.
            if (battle().nowTurn != turn && battle().canControl) {
                turn = battle().nowTurn;
                sums.push_back(Checksum());
            }
            // Needs both a result and rewards. A lost battle leaves the reward list empty, so it
            // would run into the time limit and fail the expectation.
            return battle().result != BattleManager::Result::None && !battle().pendingReward.empty();
        }, 600));
        for (const auto& r : battle().pendingReward) sums.push_back(Mix(std::hash<std::string>{}(r.rewardID), r.maxAmont));
        return sums;
    }
};

TEST_F(BattleFlow, SlotsZeroAndThreeFightInTeamSlotOrder) {
    Enter(kStage, {"card_001", "", "", "card_005"});
    ASSERT_TRUE(UntilPlayerTurn());
    auto& list = battle().battleCardDataList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(battle().playerStartCardCount, 2);
    EXPECT_EQ(list.back().get(), &Slot(0)) << "the list walked from its end takes slot 0 first";
    EXPECT_EQ(list.front().get(), &Slot(3));
    // A slot that was never filled shows the "no card" picture, not the one for a fallen card.
    EXPECT_TRUE(Slot(1).nonecard_image->activeSelf());
    EXPECT_FALSE(Slot(1).dead_image->activeSelf());
    // Level 1 strengthens by 5 %, in 32-bit floats: 1.05f is a little below 1.05, so 200 x 1.05f and
    // 900 x 1.05f truncate one lower while 1000 x 1.05f rounds to 1050.
    EXPECT_EQ(Slot(0).initialHP, 1050);
    EXPECT_EQ(Slot(0).initialATK, 209);
    EXPECT_EQ(Slot(3).initialHP, 944);
    // Slot 0 is played by view 4 - 0 = 4, and the unit id carries the view's number, not the
    // slot's.
    EXPECT_EQ(Slot(0).unitID, "card_4");
    // The first wave: two monsters, the first the target, unit ids by spawn count.
    ASSERT_EQ(battle().battleMonsterDataList.size(), 2u);
    EXPECT_EQ(battle().targetMonster.get(), battle().battleMonsterDataList[0].get());
    EXPECT_EQ(battle().battleMonsterDataList[1]->unitID, "monster_2");
    EXPECT_EQ(battle().nowWave, 1);
    EXPECT_EQ(battle().nowTurn, 1);
}

TEST_F(BattleFlow, ATeamCardMissingFromTheCollectionFightsAtLevelOneRankZero) {
    // With own set to false, Enter names the card in the team slot but leaves it out of the
    // collection.
    Enter(kStage, {"card_007"}, 1, 0, /*own=*/false);
    ASSERT_TRUE(UntilPlayerTurn());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Team card card_007 is not owned"));
    EXPECT_EQ(Slot(0).level, 1);
    EXPECT_EQ(Slot(0).rank, 0);
    // The product is about 314.99999, but floats near 315 are some 0.00003 apart, so it rounds to
    // 315 before it is truncated.
    EXPECT_EQ(Slot(0).initialATK, 315);  // int(300 x 1.05)
}

TEST_F(BattleFlow, KillingTheWavesLastMonsterEndsTheTurnWithoutAMonsterTurn) {
    Enter(kStage, {"card_001", "card_002", "card_003"});
    ASSERT_TRUE(UntilPlayerTurn());
    battle().battleMonsterDataList[1]->GetHit(100000, false);
    // Waits until the dead monster has left the list and control is back, so that the next attack
    // starts from a settled field.
    ASSERT_TRUE(RunUntil([] { return battle().battleMonsterDataList.size() == 1 && battle().canControl; }));
    // One HP left makes the next hit fatal whatever the card's attack is.
    battle().targetMonster->nowHP = 1;
    // Taken from the two cards that do not attack. A monster turn that hit either of them would
    // lower the sum.
    const int hp = Slot(1).nowHP + Slot(2).nowHP;
    Attack(Slot(0));
    EXPECT_TRUE(Slot(1).canAction) << "the other cards do not act";
    ASSERT_TRUE(UntilTurn(2));
    EXPECT_EQ(battle().nowWave, 2);
    EXPECT_EQ(Slot(1).nowHP + Slot(2).nowHP, hp) << "no monster turn came between";
    for (BattleCardData* card : battle().battleCardDataList) EXPECT_TRUE(card->canAction);
    EXPECT_EQ(battle().battleMonsterDataList.size(), 1u);
    // Unit ids go on counting across waves: the first wave used 1 and 2.
    EXPECT_EQ(battle().battleMonsterDataList[0]->unitID, "monster_3");
}

TEST_F(BattleFlow, AllCardsStunnedEndTheTurnAtOnce) {
    Enter(kStage, {"card_001", "card_002"});
    ASSERT_TRUE(UntilPlayerTurn());
    for (BattleCardData* card : battle().battleCardDataList) {
        // A stun of one turn, given during turn 1, costs the cards turn 2 and is gone by turn 3.
        BattleBuffValue stun;
        stun.unitID = "monster_monster_1";
        stun.statusID = "status_009";
        stun.turn = 1;
        card->GetBuff(stun);
    }
    battle().ConsumeAction("");  // nobody can act any more: the monsters' turn
    // Waits for the turn number alone, since with every card stunned the turn may pass on without
    // any input.
    ASSERT_TRUE(RunUntil([] { return battle().nowTurn == 2; }, 30));
    for (BattleCardData* card : battle().battleCardDataList) EXPECT_FALSE(card->canAction) << "the stun was only started";
    ASSERT_TRUE(RunUntil([] { return battle().nowTurn == 3 && battle().canControl; }, 30)) << "the turn ended by itself";
    for (BattleCardData* card : battle().battleCardDataList) EXPECT_TRUE(card->canAction);
}

TEST_F(BattleFlow, ASkillWithCoolDownThreeIsFirstUsableInTurnFour) {
    Enter(kStage, {"card_001", "card_003"});
    auto& caster = Slot(0);
    for (int turn = 1; turn <= 3; ++turn) {
        // Waiting for the turn number comes first. UntilPlayerTurn alone could be satisfied by the
        // turn that is just ending.
        ASSERT_TRUE(UntilTurn(turn));
        ASSERT_TRUE(UntilPlayerTurn());
        // The counter runs 3, 2, 1 over the first three turns and reaches 0 in the fourth.
        EXPECT_EQ(caster.nowSkillCD, 4 - turn);
        caster.UseSkill();
        EXPECT_FALSE(skills().skilling) << "refused in turn " << turn;
        // A refused skill leaves the card its action, so the caster has to defend like the others
        // for the turn to end.
        DefendAll();
    }
    ASSERT_TRUE(UntilTurn(4));
    ASSERT_TRUE(UntilPlayerTurn());
    EXPECT_EQ(caster.nowSkillCD, 0);
    const int before = battle().targetMonster->nowHP;
    caster.UseSkill();
    EXPECT_TRUE(skills().skilling);
    EXPECT_EQ(caster.nowSkillCD, 3);
    ASSERT_TRUE(RunUntil([] { return !skills().skilling; }));
    EXPECT_FALSE(caster.canAction) << "the skill used the card's action";
    // The skill may have killed the target. The pointer is then empty, and that counts as 0 HP,
    // which is still below the value before.
    EXPECT_LT(battle().targetMonster ? battle().targetMonster->nowHP : 0, before);
}

TEST_F(BattleFlow, ASkillWithoutARecordUsesTheActionAndEnds) {
    Enter(kStage, {"card_001", "card_003"});
    ASSERT_TRUE(UntilPlayerTurn());
    auto& caster = Slot(0);
    caster.skillID = "skill_none";
    // Clears the cool-down so that UseSkill gets as far as looking for the record; otherwise it
    // would be refused, as in the test above.
    caster.nowSkillCD = 0;
    caster.UseSkill();
    ASSERT_TRUE(skills().skilling);
    RunFor(0.6);
    EXPECT_FALSE(skills().skilling);
    EXPECT_FALSE(caster.canAction);
    // The other card has not acted yet, so the turn has to stay with the player.
    EXPECT_TRUE(battle().canControl);
    EXPECT_TRUE(Slot(1).canAction);
}

TEST_F(BattleFlow, AutoPlayWinsStageOneWithThreeStarsAndTheRewardsOfAFirstClear) {
    engine::Random::InitState(11);
    Enter(kStage, {"card_001", "card_002", "card_003"}, 10);
    ASSERT_TRUE(UntilPlayerTurn());
    battle().AutoMode(true);
    ASSERT_TRUE(RunUntil([] { return battle().result != BattleManager::Result::None; }, 600));
    EXPECT_EQ(battle().result, BattleManager::Result::Victory);
    EXPECT_EQ(battle().victoryStar, 3);
    EXPECT_LE(battle().nowTurn, 5);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // The rewards arrive some time after the result is set, so they need a wait of their own.
    ASSERT_TRUE(RunUntil([] { return !battle().pendingReward.empty(); }, 5));
    std::vector<std::string> ids;
    for (const auto& r : battle().pendingReward) ids.push_back(r.rewardID);
    // First clear, then the one-, two- and three-star rewards, then the repeats that were drawn.
    ASSERT_GE(ids.size(), 7u);
    EXPECT_EQ(std::vector(ids.begin(), ids.begin() + 7),
              (std::vector<std::string>{"currency_diamonds", "item_exps", "currency_coins", "currency_coins", "item_exps",
                                        "currency_diamonds", "currency_coins"}));
    const auto& coins = battle().pendingReward[6];
    EXPECT_GE(coins.maxAmont, 100);
    // The amount is drawn from a half-open range: 100 can come up, 200 cannot.
    EXPECT_LT(coins.maxAmont, 200);
}

TEST_F(BattleFlow, TheSameSeedReplaysTheSameBattle) {
    const auto first = PlayAuto(2024);
    // Two empty lists would compare equal, so this makes sure that something was recorded before
    // the comparison counts.
    ASSERT_GT(first.size(), 2u);
    // The second battle loads the scene anew. Enter adds a card only if the collection lacks it,
    // so the team is not owned twice and starts at the same level.
    const auto second = PlayAuto(2024);
    EXPECT_EQ(first, second);
}

TEST_F(BattleFlow, AnUnmetClearRequirementEndsInDefeat) {
    // Stage hands out a reference into the loaded title data, so the change has to be made before
    // Enter starts the battle that reads it.
    Stage(kStage).clearRequirement = {"starrating_004", 0};
    Enter(kStage, {"card_001", "card_002", "card_003"}, 10);
    ASSERT_TRUE(UntilPlayerTurn());
    battle().AutoMode(true);
    ASSERT_TRUE(RunUntil([] { return battle().result != BattleManager::Result::None; }, 600));
    // The team and level are those that win the stage in the auto play test; the unmet requirement
    // turns the outcome into a defeat.
    EXPECT_EQ(battle().result, BattleManager::Result::Defeat);
    EXPECT_TRUE(battle().pendingReward.empty());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Clear requirement starrating_004"));
}

TEST_F(BattleFlow, AStageWithoutARowOrAWaveEntryGoesHome) {
    // Enter still succeeds, because it waits only for a new BattleManager to appear; the way home
    // comes after that.
    Enter("stage_battle_main_normal_404", {"card_001"});
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Home"; }, 5));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "No battle stage \"stage_battle_main_normal_404\""));

    // Only the second entry is renamed, so the first wave plays as usual and the gap shows when
    // the battle asks for Wave2.
    Stage(kStage).enemies[1].wave = "Wave7";
    Enter(kStage, {"card_001", "card_002", "card_003"}, 10);
    ASSERT_TRUE(UntilPlayerTurn());
    battle().AutoMode(true);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Home"; }, 300));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "has no entry Wave2"));
}

TEST_F(BattleFlow, LeavingTheSceneClearsEveryStatic) {
    Enter(kStage, {"card_001"});
    ASSERT_TRUE(UntilPlayerTurn());
    // A scale other than 1 is set first, so that the last check proves it was reset on leaving.
    engine::Time::SetTimeScale(2);
    engine::SceneManager::LoadScene("Home");
    // Gives the scene change time to take place, since the old objects have to be gone before the
    // pointers are checked.
    RunFrames(2);
    EXPECT_EQ(BattleManager::instance, nullptr);
    EXPECT_EQ(BattleSkillManager::instance, nullptr);
    EXPECT_EQ(BattleUI::instance, nullptr);
    EXPECT_EQ(BattleMenuUI::instance, nullptr);
    EXPECT_EQ(BattleStatusUI::instance, nullptr);
    EXPECT_EQ(BattleTutorialManager::instance, nullptr);
    EXPECT_EQ(BattleTargetMonsterController::instance, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(BattleFlow, SpeedModesSetTheTimeScale) {
    Enter(kStage, {"card_001"});
    ASSERT_TRUE(UntilPlayerTurn());
    // Speed 1 runs at 1.2, not at real time; the other two speeds are used as the scale unchanged.
    for (auto [speed, scale] : {std::pair{1.f, 1.2f}, {2.f, 2.f}, {3.f, 3.f}}) {
        battle().gameSpeed = speed;
        battle().GameSpeedChange();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale) << speed;
    }
}

}  // namespace
}  // namespace battle_test
