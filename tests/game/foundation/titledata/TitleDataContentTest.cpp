// The game's own title-data tables: every one parses, and their ids refer to each other.
#include <set>

#include "game/foundation/titledata/RewardFormat.h"
#include "engine/text/Strings.h"
#include "tests/game/foundation/titledata/TitleDataTestSupport.h"
#include "tests/support/game/ContentTitleData.h"

namespace titledata_test {
namespace {

using engine::LogLevel;

// Loads the shipped tables into a new manager for each test. A fatal failure in SetUp makes gtest
// skip the test body, so the bodies can rely on a completed load.
class TitleDataContent : public TitleDataFixture {
protected:
    void SetUp() override {
        TitleDataFixture::SetUp();
        // The instance is static and outlives a single test, so it's cleared before the load
        // rather than after it.
        MultiLanguageManager::instance = nullptr;  // no translation manager: the default language count
        ASSERT_TRUE(m.ProcessTitleData(testing_support::ContentTitleData()));
    }

    // A reward may name a currency, an item or a card, so an id is good if one of the three tables
    // has it.
    bool IsRewardId(const std::string& id) {
        return m.ReadCurrencyData(id) != nullptr || m.ReadItemData(id) != nullptr || m.ReadCardData(id) != nullptr;
    }
    // Checks what the parsers let through: an id without a row, an amount of zero or less, a
    // reversed range such as 30-10, and a probability outside 0 (exclusive) to 1 (inclusive).
    void ExpectRewards(const std::vector<RewardData>& rewards, const std::string& where) {
        for (const auto& r : rewards) {
            EXPECT_TRUE(IsRewardId(r.rewardID)) << where << ": " << r.rewardID;
            EXPECT_GT(r.minAmont, 0) << where;
            EXPECT_LE(r.minAmont, r.maxAmont) << where;
            EXPECT_GT(r.probability, 0.0f) << where;
            EXPECT_LE(r.probability, 1.0f) << where;
        }
    }
    bool IsStage(const std::string& id) {
        return m.ReadBattleStagesData(id) != nullptr || m.ReadStoryStagesData(id) != nullptr;
    }

    PlayFabTitleDataManager m;
};

TEST_F(TitleDataContent, EveryTableParses) {
    // The empty text matches any message, so one error or warning logged during the load fails the
    // test.
    EXPECT_EQ(Count(LogLevel::Error, ""), 0);
    EXPECT_FALSE(Logged(LogLevel::Warning, ""));
    EXPECT_EQ(m.currencySO->currencyDataList.size(), 5u);
    EXPECT_EQ(m.itemSO->itemDataList.size(), 10u);
    // Only the first element spells out std::pair; it fixes the element type of the list, and the
    // braces after it convert to that type.
    for (auto [id, code] : {std::pair{"currency_diamonds", "DM"}, {"currency_energy", "EN"}, {"currency_shards", "SH"},
                            {"currency_moonstones", "MS"}, {"currency_coins", "CN"}}) {
        ASSERT_NE(m.ReadCurrencyData(id), nullptr) << id;
        EXPECT_EQ(m.ReadCurrencyData(id)->playfabID, code);
    }
    EXPECT_EQ(m.characterStatusSO->characterStatuseList.size(), 16u);
    // The loop wants a row for each day from 1 to 30. Row 32 is looked up by itself below, since
    // day numbers aren't limited to those of a month.
    for (int day = 1; day <= 30; ++day) {
        EXPECT_NE(m.ReadMonthDailyRewardData(day), nullptr) << day;
    }
    EXPECT_EQ(m.ReadMonthDailyRewardData(32)->reward, "card_010/1");
    // Zone names come from a separate table, so an empty name means that no name row reached this
    // zone.
    for (const auto& zone : m.stageMapArrangementSO->stageMapArrangementList) {
        EXPECT_NE(zone.name, "") << zone.zone;
    }
}

TEST_F(TitleDataContent, CardsCoverEveryElementAndClassWithKnownSkills) {
    // The sets drop repeats, so their sizes count the distinct elements and classes that the cards
    // use.
    std::set<CardType::ElementType> elements;
    std::set<CardType::CharacterClass> classes;
    for (const auto& card : m.cardInfoSO->cardDataList) {
        elements.insert(card.elementType);
        classes.insert(card.characterClass);
        // A card may have no skill; only a skill that is named must exist.
        if (!card.skill.empty()) {
            EXPECT_NE(m.ReadCardSkillData(card.skill), nullptr) << card.cardId;
        }
        EXPECT_EQ(card.cardDesc.at(0).empty(), false) << card.cardId;
    }
    EXPECT_EQ(elements.size(), 5u);
    EXPECT_EQ(classes.size(), 5u);
    for (const char* id : {"card_001", "card_010", "card_019"}) {
        EXPECT_NE(m.ReadCardData(id), nullptr) << id;
    }
    for (const auto& skill : m.cardSkillSO->skillDataList) {
        // The list is absent when the action cell was empty, and such a skill has nothing to look
        // up.
        if (!skill.skillActionDataList) continue;
        for (const auto& action : *skill.skillActionDataList) {
            // The loader takes a fourth entry that isn't an effect as a status id and leaves the
            // effect at None. A misspelt effect in an "Action" therefore parses, and is caught
            // only here.
            if (action.actionType == "Action") {
                EXPECT_NE(action.actionData.effect, BattleValueType::Effect::None) << skill.skillID;
            } else {
                EXPECT_NE(m.ReadStatusData(action.actionData.statusID), nullptr) << skill.skillID;
            }
        }
    }
    for (const auto& monster : m.monsterInfoSO->monsterDataList) {
        if (monster.attackEffect) {
            EXPECT_NE(m.ReadStatusData(monster.attackEffect->statusID), nullptr) << monster.monsterID;
        }
    }
    // Levels run through the highest rank gate (rank 5 at level 50), with a cost at every tenth level.
    for (int level = 1; level <= 60; ++level) ASSERT_NE(m.ReadCardLevelData(level), nullptr) << level;
    for (int level = 10; level <= 50; level += 10) EXPECT_GT(m.ReadCardLevelData(level)->coin, 0) << level;
}

TEST_F(TitleDataContent, StagesRewardsAndMapReferToExistingRows) {
    for (const auto& stage : m.battleStagesSO->battleStagesDataList) {
        const std::string& id = stage.stageID;
        EXPECT_FALSE(stage.firstClearReward.empty()) << id;
        ExpectRewards(stage.firstClearReward, id);
        ExpectRewards(stage.oneStarRatingReward, id);
        ExpectRewards(stage.twoStarRatingReward, id);
        ExpectRewards(stage.threeStarRatingReward, id);
        ExpectRewards(stage.repeatReward, id);
        // Pointers let the three requirements share one loop without being copied. The loader
        // accepts any id text, so the lookup is what ties it to a row.
        for (const auto* requirement :
             {&stage.clearRequirement, &stage.twoRatingRequirement, &stage.threeRatingRequirement}) {
            EXPECT_NE(m.ReadStarRatingRequirementsData(requirement->requirementID), nullptr) << id;
        }
        EXPECT_FALSE(stage.enemies.empty()) << id;
        // Waves must be numbered from 1 without gaps, in list order: index 0 has to be "Wave1",
        // index 1 "Wave2".
        for (size_t w = 0; w < stage.enemies.size(); ++w) {
            EXPECT_EQ(stage.enemies[w].wave, "Wave" + std::to_string(w + 1)) << id;
            for (const auto& monster : stage.enemies[w].waveDataList) {
                EXPECT_NE(m.ReadMonsterInfoData(monster.monsterID), nullptr) << id << " " << monster.monsterID;
            }
        }
        if (!stage.unlockRequirement.empty()) {
            EXPECT_TRUE(IsStage(stage.unlockRequirement)) << id;
        }
        // A normal stage needs a hard twin whose id differs in that one part:
        // "stage_battle_main_normal_001" requires "stage_battle_main_hard_001". The 7 is the
        // length of "_normal".
        if (id.find("_normal") != std::string::npos) {
            std::string hard = id;
            hard.replace(hard.find("_normal"), 7, "_hard");
            EXPECT_NE(m.ReadBattleStagesData(hard), nullptr) << id;
        }
    }
    for (const auto& stage : m.storyStagesSO->storyStagesDataList) {
        ExpectRewards(stage.firstClearReward, stage.stageID);
        // Every chapter pays one to four rewards, as many as the stage popup has slots for.
        EXPECT_GE(stage.firstClearReward.size(), 1u) << stage.stageID;
        EXPECT_LE(stage.firstClearReward.size(), 4u) << stage.stageID;
        EXPECT_GT(stage.energyRequired, 0) << stage.stageID;
        // The requirement is a comma-separated list. Only the parts that contain "stage_" are
        // looked up as stages; other parts pass unchecked.
        for (const auto& item : engine::Split(stage.unlockRequirement, ',')) {
            if (item.find("stage_") != std::string::npos) {
                EXPECT_TRUE(IsStage(item)) << stage.stageID;
            }
        }
        // The column is looked up as a battle stage only when its text contains "_battle".
        if (stage.affectionReward.find("_battle") != std::string::npos) {
            EXPECT_NE(m.ReadBattleStagesData(stage.affectionReward), nullptr) << stage.stageID;
        }
    }
    ASSERT_NE(m.ReadStoryStagesData("stage_story_main_001"), nullptr);
    for (const auto& milestone : m.ratingMilestoneSO->ratingMilestoneList) ExpectRewards(milestone.reward, "milestone");
    // The loader keeps a daily reward as raw text, so this is where its format is tested. The
    // fixed form applies, and a text that doesn't parse ends the test, because reward would then
    // hold nothing worth looking up.
    for (const auto& day : m.monthDailyRewardSO->monthDailyRewardDataList) {
        RewardData reward;
        std::string error;
        ASSERT_TRUE(RewardSpec::TryParseFixed(day.reward, reward, error)) << day.day;
        EXPECT_TRUE(IsRewardId(reward.rewardID)) << day.day;
    }
    for (const auto& zone : m.stageMapArrangementSO->stageMapArrangementList) {
        for (const auto& id : zone.stageID) {
            EXPECT_TRUE(IsStage(id)) << zone.zone << " " << id;
        }
    }
    for (const char* zone : {"zone_main_001", "zone_main_002", "zone_universalmaterial"}) {
        EXPECT_NE(m.ReadStageMapArrangementData(zone), nullptr) << zone;
    }
}

TEST_F(TitleDataContent, MailHasEveryKind) {
    std::set<MessageType::Type> kinds;
    for (const auto& mail : m.messageSO->MessageDataList) {
        kinds.insert(mail.MessageType);
        // Message ids are stored as text but must still read as integers.
        EXPECT_TRUE(TitleDataTable::ParseInt(mail.MessageID).has_value()) << mail.MessageID;
        EXPECT_FALSE(mail.Title.at(0).empty()) << mail.MessageID;
    }
    // Comparing whole sets demands all three kinds and also rejects a fourth.
    EXPECT_EQ(kinds, (std::set<MessageType::Type>{MessageType::Type::Notice, MessageType::Type::Gift,
                                                 MessageType::Type::Popup}));
    auto* welcome = m.ReadMessageData("1");
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->MessageType, MessageType::Type::Gift);
    EXPECT_EQ(welcome->RewardDatas.size(), 2u);
    EXPECT_EQ(m.ReadMessageData("7")->RewardDatas.size(), 2u);
}

}  // namespace
}  // namespace titledata_test
