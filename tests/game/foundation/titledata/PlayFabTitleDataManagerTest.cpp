// The walk over a title-data reply, the lookups, card power and the description helpers.
#include "tests/game/foundation/titledata/TitleDataTestSupport.h"

namespace titledata_test {
namespace {

using engine::LogLevel;
using M = PlayFabTitleDataManager;

// Feeds small JSON tables to PlayFabTitleDataManager and checks the lists, lookups and numbers
// that come out. Most tests use the manager as a plain object: ProcessTitleData walks a whole
// reply in the order given, or a single Load call fills one table, and the Read and Calculate
// methods then work on the stored rows. Several tests reuse one manager across calls, so they also
// show which tables a call replaces and which it leaves alone. The last fixture boots the engine
// to check the manager as a component, with its single instance and its lifetime.
Json Card(const char* id, int hp, int atk) {
    return {{"CardID", id},  {"CardName", id}, {"CharacterName", "Ronin"}, {"ElementType", "Fire"},
            {"CharacterClass", "Attack"}, {"Rarity", 3}, {"HP", hp}, {"ATK", atk}, {"Skill", ""}};
}

// The key "Bonus Stengthen" has to keep this spelling, because the loader fills bonusStrengthen
// from it. The calculation tests depend on that bonus.
Json Level(int level, float each, float bonus) {
    return {{"Level", level},          {"EXP", 100},           {"Coin", 0}, {"Element Material", 0},
            {"Universal Material", 0}, {"Each Level Strengthen", each}, {"Bonus Stengthen", bonus}};
}

// Levels 1 to 30, each adding 0.25, with a bonus of 0.5 at levels 10 and 20.
std::string LevelTable() {
    Json rows = Json::array();
    for (int level = 1; level <= 30; ++level) {
        rows.push_back(Level(level, 0.25f, level == 10 || level == 20 ? 0.5f : 0));
    }
    return rows.dump();
}

const std::string kCurrencies = TableOf({{{"Id", "currency_diamonds"}, {"Playfab Id", "DM"}, {"Name", "Diamonds"}},
                                         {{"Id", "currency_energy"}, {"Playfab Id", "EN"}, {"Name", "Energy"}}});
const std::string kItems = TableOf({{{"ItemId", "item_exps"}, {"ItemName", "Small EXP Potion"}}});
// Two rows for the same zone, which the loader folds into one entry with two stage IDs. Tests
// therefore expect one zone, not two.
const std::string kArrangement = TableOf({{{"Zone", "zone_main_001"}, {"Stage ID", "stage_story_main_001"}},
                                          {{"Zone", "zone_main_001"}, {"Stage ID", "stage_battle_main_normal_001"}}});
const std::string kNames = TableOf({{{"Zone ID", "zone_main_001"}, {"Name", "Harbour Town"}}});
// The Reward column is itself a JSON array written as a string, so it is encoded a second time
// inside the table.
const std::string kMilestones = TableOf({{{"Star Required", 3}, {"Reward", R"(["currency_diamonds/50"])"}},
                                         {{"Star Required", 6}, {"Reward", R"(["currency_diamonds/80"])"}}});
const std::string kSideStories = TableOf({{{"Game Book ID", "EventSideStory_001"}, {"Server Book ID", "srv_001"}}});

class TitleDataManager : public TitleDataFixture {};

TEST_F(TitleDataManager, ZoneNamesApplyOnlyToZonesAlreadyLoaded) {
    M m;
    // The names come first here, when no zone exists to receive them. That is no failure: the walk
    // succeeds and the zone loaded afterwards just has an empty name.
    ASSERT_TRUE(m.ProcessTitleData({{"StageMapNameData", kNames}, {"StageMapArrangementData", kArrangement}}));
    ASSERT_NE(m.ReadStageMapArrangementData("zone_main_001"), nullptr);
    EXPECT_EQ(m.ReadStageMapArrangementData("zone_main_001")->name, "");

    // The same manager takes the same tables in the other order. The name now finds its zone, and
    // the zone list still has one entry because the arrangement replaces the earlier one.
    ASSERT_TRUE(m.ProcessTitleData({{"StageMapArrangementData", kArrangement}, {"StageMapNameData", kNames}}));
    EXPECT_EQ(m.ReadStageMapArrangementData("zone_main_001")->name, "Harbour Town");
    EXPECT_EQ(m.stageMapArrangementSO->stageMapArrangementList.size(), 1u);
}

TEST_F(TitleDataManager, TheWalkStopsAtTheFirstFailingTable) {
    M m;
    Json monster = {{"ID", "monster_001"}, {"Name", "Slime"}, {"ElementType", "Water"}, {"HP", 10}, {"ATK", 1},
                    {"LevelFactor", 0.05}, {"AttackType", "Single"}, {"AttackEffect", ""}, {"AnchorsMaxY", 1},
                    {"AnchorsMinY", 0}, {"Icon", "i"}};
    // The order of the entries matters. An unknown key sits between good tables to show that it is
    // passed over, and the side stories come after the bad table to show that they are not
    // reached. The monster table has a good row, a row with text for HP, and another good row.
    M::TitleDataReply reply = {
        {"CurrencyData", kCurrencies},
        {"NotATable", "whatever"},
        {"ItemData", kItems},
        {"MonsterData", TableOf({monster, WithChanges(monster, {{"HP", "lots"}}), monster})},
        {"EventSideStoriesList", kSideStories},
    };
    EXPECT_FALSE(m.ProcessTitleData(reply));
    EXPECT_EQ(m.currencySO->currencyDataList.size(), 2u);
    EXPECT_EQ(m.itemSO->itemDataList.size(), 1u);
    // The row read before the bad one is kept, so a failed table is left partly filled and not
    // rolled back; the third row is never read.
    EXPECT_EQ(m.monsterInfoSO->monsterDataList.size(), 1u);
    EXPECT_TRUE(m.eventSideStoriesListSO->storyList.empty());
    // Rows are numbered from 1 in the message, so the bad entry at array index 1 is reported as
    // row 2.
    EXPECT_EQ(Count(LogLevel::Error, "Error processing title data: MonsterData row 2 column \"HP\""), 1);
    EXPECT_TRUE(Logged(LogLevel::Info, "Title Data for key 'NotATable': whatever"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Title Data for key 'CurrencyData': " + kCurrencies));
    // A key is logged when the walk reaches it, so a missing line proves that the walk had ended.
    EXPECT_FALSE(Logged(LogLevel::Info, "Title Data for key 'EventSideStoriesList'"));
}

TEST_F(TitleDataManager, EmptyTablesAndBadMailDoNotStopTheWalk) {
    M m;
    // An empty array is a valid table with no rows. Unreadable mail is logged but does not fail
    // the walk, as the side stories loaded after it confirm.
    EXPECT_TRUE(m.ProcessTitleData(
        {{"CurrencyData", "[]"}, {"MessageData", "not json"}, {"EventSideStoriesList", kSideStories}}));
    EXPECT_TRUE(m.currencySO->currencyDataList.empty());
    EXPECT_EQ(m.eventSideStoriesListSO->storyList.size(), 1u);
    EXPECT_TRUE(Logged(LogLevel::Error, "Error loading message data: "));

    // For an ordinary table, valid JSON is not enough: a single object in place of an array fails
    // the walk.
    EXPECT_FALSE(m.ProcessTitleData({{"CurrencyData", "{\"Id\":1}"}}));
    EXPECT_TRUE(Logged(LogLevel::Error, "Error processing title data: CurrencyData: value is not a JSON array"));
}

TEST_F(TitleDataManager, ASecondWalkGivesTheSameTables) {
    M m;
    M::TitleDataReply reply = {{"CardInfoData", TableOf({Card("card_001", 1000, 200), Card("card_002", 800, 150)})},
                               {"CurrencyData", kCurrencies},
                               {"StageMapArrangementData", kArrangement},
                               {"StageMapNameData", kNames},
                               {"RatingMilestoneData", kMilestones}};
    ASSERT_TRUE(m.ProcessTitleData(reply));
    // The same reply a second time must replace rows and not append them. Two cards would
    // otherwise become four, and the zone would list its two stages twice. The card dictionary is
    // checked as well as the list, since both are filled from the same table.
    ASSERT_TRUE(m.ProcessTitleData(reply));
    EXPECT_EQ(m.cardInfoSO->cardDataList.size(), 2u);
    EXPECT_EQ(m.cardDataDictionary.size(), 2u);
    EXPECT_EQ(m.currencySO->currencyDataList.size(), 2u);
    EXPECT_EQ(m.stageMapArrangementSO->stageMapArrangementList.size(), 1u);
    EXPECT_EQ(m.ReadStageMapArrangementData("zone_main_001")->stageID.size(), 2u);
    EXPECT_EQ(m.ratingMilestoneSO->ratingMilestoneList.size(), 2u);
}

TEST_F(TitleDataManager, LookupsFindTheFirstMatchOrNothing) {
    M m;
    ASSERT_TRUE(m.ProcessTitleData({{"CurrencyData", kCurrencies},
                                    {"CardLevelData", LevelTable()},
                                    {"RatingMilestoneData", kMilestones},
                                    {"EventSideStoriesList", kSideStories},
                                    {"StageMapArrangementData", kArrangement}}));
    ASSERT_NE(m.ReadCurrencyData("currency_diamonds"), nullptr);
    EXPECT_EQ(m.ReadCurrencyData("currency_diamonds")->playfabID, "DM");
    EXPECT_EQ(m.ReadCardLevelData(20)->bonusStrengthen, 0.5f);
    // Milestones are looked up by position counted from 0, not by the number of stars.
    EXPECT_EQ(m.ReadRatingMilestoneData(0)->starRequired, 3);
    EXPECT_EQ(m.ReadRatingMilestoneData(1)->starRequired, 6);
    EXPECT_EQ(m.ReadEventSideStoriesListData(0)->gameBookID, "EventSideStory_001");
    // The lookup by ID and the lookup by position must lead to the same stored entry, not to two
    // equal copies.
    EXPECT_EQ(m.ReadEventSideStoriesListData(std::string("EventSideStory_001")), m.ReadEventSideStoriesListData(0));

    // Pointers to different row types are kept as const void* so that one loop can check them all.
    // Some tables here were never loaded, while others are loaded but lack the key: level 31 is
    // one past the end, and "Currency_Diamonds" differs from a stored ID only in its capitals, so
    // matching is case-sensitive.
    const void* misses[] = {
        m.ReadBattleStagesData("stage_battle_main_normal_001"),
        m.ReadCardData("card_001"),
        m.ReadCardLevelData(31),
        m.ReadCardSkillData("skill_001"),
        m.ReadStatusData("status_001"),
        m.ReadCurrencyData("Currency_Diamonds"),
        m.ReadItemData("item_exps"),
        m.ReadMonsterInfoData("monster_001"),
        m.ReadMonthDailyRewardData(1),
        m.ReadStarRatingRequirementsData("starrating_001"),
        m.ReadStoryStagesData("stage_story_main_001"),
        m.ReadStageMapArrangementData("zone_main_002"),
        m.ReadMessageData("1"),
        m.ReadEventSideStoriesListData(std::string("EventSideStory_002")),
    };
    for (size_t i = 0; i < std::size(misses); ++i) EXPECT_EQ(misses[i], nullptr) << "lookup " << i;
    EXPECT_FALSE(Logged(LogLevel::Error, ""));

    EXPECT_EQ(m.ReadRatingMilestoneData(2), nullptr);
    EXPECT_EQ(m.ReadRatingMilestoneData(-1), nullptr);
    EXPECT_EQ(m.ReadEventSideStoriesListData(1), nullptr);
    // Each position outside the list logs one error: 2 and -1 against two milestones, and 1
    // against the single side story.
    EXPECT_EQ(Count(LogLevel::Error, "no entry at position"), 3);
}

TEST_F(TitleDataManager, StrengthenSumsLevelsAndBonusesInFloat) {
    M m;
    ASSERT_TRUE(m.LoadCardLevelData(LevelTable()));
    struct Case {
        int level;
        bool ascension;
        float expected;
    };
    // Level 10 sums to 10 * 0.25 = 2.5, and its own bonus of 0.5 counts only when ascended, giving
    // 3.0. At level 11 that bonus is already passed, so 2.75 + 0.5 = 3.25 either way. Level 20
    // gives 5.0 + 0.5 = 5.5, or 6.0 with its own bonus. Level 0 adds nothing. Quarters and halves
    // are exact in binary, so exact comparison is sound.
    const Case cases[] = {{1, false, 0.25f},  {10, false, 2.5f}, {10, true, 3.0f}, {11, false, 3.25f},
                          {11, true, 3.25f}, {20, false, 5.5f}, {20, true, 6.0f}, {0, false, 0.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(m.CalculateStrengthen(c.level, c.ascension), c.expected) << c.level << " " << c.ascension;
    }

    M tenths;
    Json rows = Json::array();
    for (int level = 1; level <= 25; ++level) rows.push_back(Level(level, 0.1f, 0));
    ASSERT_TRUE(tenths.LoadCardLevelData(rows.dump()));
    // Adding 0.1 step by step in 32-bit floats ends one representable value below 2.5. Summing in
    // double, or multiplying 0.1 by 25, would round to 2.5 and break this check.
    EXPECT_EQ(tenths.CalculateStrengthen(25, false), 2.499999761581421f);
}

TEST_F(TitleDataManager, CardPowerFollowsTheFloatFormula) {
    const std::string cards = TableOf({Card("card_001", 1000, 200), Card("card_002", 100, 100)});
    M m;
    ASSERT_TRUE(m.LoadCardInfoData(cards));
    // With no level table the strengthening is 0 and the factor is 1, so the result is 1000 + 5 *
    // 200 = 2000.
    EXPECT_EQ(m.CalculateCardPower("card_001", 1, 0), 2000);  // no level table: hp + 5 atk

    M half;
    ASSERT_TRUE(half.LoadCardInfoData(cards));
    ASSERT_TRUE(half.LoadCardLevelData(TableOf({Level(1, 0.5f, 0)})));
    // One level of 0.5 makes the factor 1.5, and 2000 * 1.5 = 3000.
    EXPECT_EQ(half.CalculateCardPower("card_001", 1, 0), 3000);

    ASSERT_TRUE(m.LoadCardLevelData(LevelTable()));
    struct Case {
        const char* card;
        int level;
        int rank;
        int expected;
    };
    // The card rows scale the base of 2000. At level 25 the levels give 6.25 and the two passed
    // bonuses 1.0, so the factor is 8.25 and the power 16500 at either rank. An unknown card has a
    // power of 0.
    const Case cases[] = {
        {"card_001", 10, 1, 8000},   // ascended: 1 + 3.0
        {"card_001", 10, 0, 7000},   // not ascended: 1 + 2.5
        {"card_001", 25, 2, 16500},  // 1 + 7.25
        {"card_001", 25, 3, 16500},  // bonuses of passed levels count either way
        {"card_009", 10, 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m.CalculateCardPower(c.card, c.level, c.rank), c.expected) << c.card << " " << c.level;
    }

    // 25 levels of 0.1 sum to just below 2.5 in 32-bit floats, so the power truncates to 2099.
    M tenths;
    ASSERT_TRUE(tenths.LoadCardInfoData(cards));
    Json rows = Json::array();
    for (int level = 1; level <= 25; ++level) rows.push_back(Level(level, 0.1f, 0));
    ASSERT_TRUE(tenths.LoadCardLevelData(rows.dump()));
    // The base is 100 + 5 * 100 = 600. An exact factor of 3.5 would give 2100, so this catches any
    // change to the order or precision of the sum.
    EXPECT_EQ(tenths.CalculateCardPower("card_002", 25, 2), 2099);
    // Three levels give f just below 1.3: f * 800 rounds to 1040 and the sum to 2210. A fused
    // multiply-add would keep f * 800 unrounded and truncate 2209.9998 to 2209.
    ASSERT_TRUE(tenths.LoadCardInfoData(TableOf({Card("card_003", 800, 180)})));
    // In exact arithmetic this is (800 + 5 * 180) * 1.3 = 2210. Only the cards were replaced just
    // before, so the table of 0.1 levels still applies.
    EXPECT_EQ(tenths.CalculateCardPower("card_003", 3, 0), 2210);
    // Asking for the power of an unknown card is silent too: nothing in this test may log.
    EXPECT_TRUE(logs.empty());
}

TEST_F(TitleDataManager, DescriptionHelpersFillPlaceholders) {
    M m;
    EXPECT_EQ(m.FillValueToRequirement("Win within {0} turns", 3), "Win within 3 turns");
    // A text without a placeholder comes back unchanged, and the unused value is no cause for a
    // warning.
    EXPECT_EQ(m.FillValueToRequirement("Clear every wave", 3), "Clear every wave");
    EXPECT_EQ(m.FillStatusValue("ATK +{0}%", 12.5f), "ATK +12.5%");
    // A whole float is written without a decimal part, while 12.5 above keeps its digit.
    EXPECT_EQ(m.FillStatusValue("Shield {0}", 50.0f), "Shield 50");
    EXPECT_EQ(m.FillSKillValueToDesc("Deals {0} damage for {1} turns", 150, 2), "Deals 150 damage for 2 turns");
    // Doubled braces stand for literal ones, so only the single-braced {0} takes the value.
    EXPECT_EQ(m.FillValueToRequirement("{{0}} is {0}", 7), "{0} is 7");
    // The format keeps at most one decimal. 12.25 is exact in binary and a true tie, and the
    // expected 12.3 shows that ties round away from zero and not to the even digit.
    EXPECT_EQ(m.FillStatusValue("Heals {0:0.#}% of HP", 12.25f), "Heals 12.3% of HP");
    EXPECT_FALSE(Logged(LogLevel::Warning, ""));
    // A placeholder with no value to fill it stays in the text, the others are still filled, and a
    // warning is logged.
    EXPECT_EQ(m.FillValueToRequirement("{0} of {1} cards", 3), "3 of {1} cards");
    EXPECT_TRUE(Logged(LogLevel::Warning, ""));
}

TEST_F(TitleDataManager, OverrideTextsReplaceWholeTables) {
    M m;
    ASSERT_TRUE(m.ProcessTitleData({{"CardInfoData", TableOf({Card("card_001", 1000, 200), Card("card_002", 1, 1)})},
                                    {"StageMapArrangementData", kArrangement},
                                    {"CurrencyData", kCurrencies}}));
    // Only the card and zone-name overrides are set. The arrangement text is left out at first, to
    // show what a name override does by itself.
    m.cardInfo_text = TableOf({Card("card_001", 5, 5)});
    m.stageMapName_text = kNames;
    m.ApplyLocalOverrideData();
    EXPECT_EQ(m.cardInfoSO->cardDataList.size(), 2u);  // switch off: nothing changes

    m.useLocalOverrideData = true;
    m.ApplyLocalOverrideData();
    ASSERT_EQ(m.cardInfoSO->cardDataList.size(), 1u);
    EXPECT_EQ(m.ReadCardData("card_001")->hp, 5);
    // The dictionary must shrink along with the list, or card_002 would still be found there after
    // its row is gone.
    EXPECT_EQ(m.cardDataDictionary.size(), 1u);
    EXPECT_TRUE(m.stageMapArrangementSO->stageMapArrangementList.empty());  // names alone name nothing
    // A table without an override text keeps the rows from the earlier walk.
    EXPECT_EQ(m.currencySO->currencyDataList.size(), 2u);

    // Both stage-map texts share one list: emptied once, then arranged, then named.
    m.stageMapArrangement_text = kArrangement;
    // Applying again is allowed: the zone list is rebuilt and the cards are simply replaced by the
    // same single row.
    m.ApplyLocalOverrideData();
    ASSERT_EQ(m.stageMapArrangementSO->stageMapArrangementList.size(), 1u);
    EXPECT_EQ(m.ReadStageMapArrangementData("zone_main_001")->name, "Harbour Town");
}

}  // namespace
}  // namespace titledata_test

#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class TitleDataManagerComponent : public EngineFixture {};

TEST_F(TitleDataManagerComponent, FirstInstanceSurvivesSceneLoadsAndStartEmptiesTheLists) {
    PlayFabTitleDataManager* first = nullptr;
    PlayFabTitleDataManager* copy = nullptr;
    Boot({{"Title",
           [&](engine::Scene& s) {
               auto& root = s.CreateObject("Managers");
               auto& holder = s.CreateObject("TitleData");
               // The manager is deliberately placed below another object, so surviving a scene
               // load depends on its whole root being moved.
               holder.SetParent(&root);
               first = &holder.AddComponent<PlayFabTitleDataManager>();
               // A leftover row planted before the first frame, so that finding the list empty
               // later proves Start cleared it.
               first->currencySO->currencyDataList.push_back({"stale", "XX", {}});
               copy = &s.CreateObject("Copy").AddComponent<PlayFabTitleDataManager>();
           }},
          {"Next", [](engine::Scene&) {}}});
    // Taken while the copy still exists. The reference turns false once its object is destroyed,
    // which a raw pointer could not show.
    engine::Ref<PlayFabTitleDataManager> copyRef(copy);
    RunFrames(2);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(PlayFabTitleDataManager::instance, first);
    EXPECT_TRUE(first->currencySO->currencyDataList.empty());
    // The build index of -1 marks the scene that holds kept objects, which is not in the boot
    // list. The root is checked because the manager itself is a child.
    EXPECT_EQ(first->gameObject().root()->scene()->buildIndex(), -1);

    engine::SceneManager::LoadScene(1);
    RunFrames(2);
    EXPECT_EQ(PlayFabTitleDataManager::instance, first);
    ShutDown();
    // Shut-down has to clear the static pointer, or later code in the same process would find a
    // manager that no longer exists.
    EXPECT_EQ(PlayFabTitleDataManager::instance, nullptr);
}

}  // namespace
