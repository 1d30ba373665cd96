// One table of cases per title-data parser: a valid base row, changed column by column.
#include <functional>

#include <fmt/format.h>

#include "tests/game/foundation/titledata/TitleDataTestSupport.h"

namespace titledata_test {
namespace {

using engine::LogLevel;
using M = PlayFabTitleDataManager;
using Loader = bool (M::*)(const std::string&);

// One variation of a base row together with its expected outcome: either the column that must be
// blamed, or a check of the parsed values.
struct Case {
    std::string name;
    // Applied to a copy of the base row. A value replaces or adds a column, and std::nullopt takes
    // the column out, which tests "missing" apart from "empty".
    Changes changes;
    std::string failingColumn;  // empty: the row parses
    // Runs only when the row is expected to parse, and may be left empty when success alone is
    // enough.
    std::function<void(M&)> check;
};

class TitleDataParsers : public TitleDataFixture {
protected:
    // Drives one loader through its cases. Each case loads a table of a single row, so an error
    // must name row 1. A failing case checks both the return value and the logged column, so a row
    // rejected because of some other column doesn't pass by accident.
    void Run(Loader load, const std::string& key, const Json& base, const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(key + ": " + c.name);
            // Loaders append to the manager's lists, and the checks read element 0. A manager
            // shared between cases would show them the first case's row, and old log lines would
            // satisfy or break later expectations.
            M manager;
            logs.clear();
            bool ok = (manager.*load)(TableOf({WithChanges(base, c.changes)}));
            if (!c.failingColumn.empty()) {
                EXPECT_FALSE(ok);
                // The expected text ends at the closing quote of the column name, so the reason
                // that the loader adds after it isn't compared here.
                EXPECT_TRUE(Logged(LogLevel::Error, "Error processing title data: " + key + " row 1 column \"" +
                                                        c.failingColumn + "\""))
                    << (logs.empty() ? "no log" : logs.back().message);
            } else {
                EXPECT_TRUE(ok);
                // gtest evaluates the streamed text only when the expectation fails. A row that
                // parses without logging therefore never reaches logs.back(), which must not be
                // called on an empty container.
                EXPECT_FALSE(Logged(LogLevel::Error, "")) << logs.back().message;
                if (c.check) c.check(manager);
            }
        }
    }
};

// Writes a reward list as one comparable string of "id:min-max@probability" entries. Each entry
// ends in a space, so expected strings do too. fmt prints the shortest form of a float, giving
// "@1" and "@0.5" where std::to_string would give six decimals.
std::string Rewards(const std::vector<RewardData>& rewards) {
    std::string out;
    for (const auto& r : rewards) {
        out += r.rewardID + ":" + std::to_string(r.minAmont) + "-" + std::to_string(r.maxAmont) + "@" +
               fmt::format("{}", r.probability) + " ";
    }
    return out;
}

TEST_F(TitleDataParsers, BattleStages) {
    // Numbers appear both as text ("6") and as JSON numbers (3), since a cell may hold either.
    // Reward and enemy cells are JSON arrays stored inside a string, so they are parsed a second
    // time after the table itself.
    const Json base = {
        {"Stage ID", "stage_battle_main_normal_001"},
        {"Name", "Forest Path"},
        {"Name (1)", "Trilha"},
        {"Difficulty Name", "Normal"},
        {"Energy Required", "6"},
        {"Unlock Requirement", "stage_story_main_001"},
        {"First Clear Reward", R"(["currency_diamonds/30","item_exps/3"])"},
        {"1 Star Rating Reward", R"(["currency_coins/500"])"},
        {"2 Star Rating Reward", ""},
        {"3 Star Rating Reward", R"(["currency_diamonds/10"])"},
        {"Repeat Reward", R"(["currency_coins/100-200","item_exps/1/0.5"])"},
        {"Daily First Clear Bonus Multiply (Repeat Reward * ?)", "2"},
        {"Recommended Level", 3},
        {"Recommended Power", "1500"},
        {"1 Star Rating Requirement", "starrating_001"},
        {"2 Star Rating Requirement", "starrating_002"},
        {"3 Star Rating Requirement", "starrating_004/5"},
        {"Enemies", R"([{"Wave1":["monster_001/1","monster_002/2"]},{"Wave2":["monster_004/3"]}])"},
        {"Map", "map_forest"},
    };
    // The explicit auto& return type keeps the lambda from copying the stage. at(0) throws if the
    // load added no row, which is reported as a failure instead of reading past the end.
    auto stage = [](M& m) -> auto& { return m.battleStagesSO->battleStagesDataList.at(0); };
    // The reward columns differ in strictness. First clear must hold at least one fixed reward, so
    // an empty cell fails. The star and repeat columns may be empty, but the column itself must
    // exist. Only the repeat reward takes a range and a probability. The map may be missing
    // altogether.
    Run(&M::LoadBattleStagesData, "BattleStagesData", base,
        {
            {"every column", {}, "",
             [&](M& m) {
                 auto& s = stage(m);
                 EXPECT_EQ(s.stageID, "stage_battle_main_normal_001");
                 // A localised text becomes a list with one entry per language: "Name" is index 0
                 // and "Name (1)" is index 1.
                 EXPECT_EQ(s.name, (std::vector<std::string>{"Forest Path", "Trilha"}));
                 // The base row has no "Difficulty Name (1)". The second entry is still there as
                 // an empty string, so a language index stays in range.
                 EXPECT_EQ(s.difficultyName, (std::vector<std::string>{"Normal", ""}));
                 EXPECT_EQ(s.energyRequired, 6);
                 EXPECT_EQ(s.unlockRequirement, "stage_story_main_001");
                 // A fixed reward is stored as a range with equal ends and probability 1:
                 // "currency_diamonds/30" becomes 30-30@1.
                 EXPECT_EQ(Rewards(s.firstClearReward), "currency_diamonds:30-30@1 item_exps:3-3@1 ");
                 EXPECT_EQ(Rewards(s.oneStarRatingReward), "currency_coins:500-500@1 ");
                 EXPECT_TRUE(s.twoStarRatingReward.empty());
                 EXPECT_EQ(Rewards(s.threeStarRatingReward), "currency_diamonds:10-10@1 ");
                 EXPECT_EQ(Rewards(s.repeatReward), "currency_coins:100-200@1 item_exps:1-1@0.5 ");
                 EXPECT_EQ(s.dailyFirstClearBonus, 2);
                 EXPECT_EQ(s.recommendedLevel, 3);
                 EXPECT_EQ(s.recommendedPower, 1500);
                 // A requirement is an id with an optional value after a slash. "starrating_001"
                 // alone leaves the value at 0, while "starrating_004/5" gives 5.
                 EXPECT_EQ(s.clearRequirement.requirementID, "starrating_001");
                 EXPECT_EQ(s.clearRequirement.value, 0);
                 EXPECT_EQ(s.threeRatingRequirement.requirementID, "starrating_004");
                 EXPECT_EQ(s.threeRatingRequirement.value, 5);
                 // A fatal check, because the lines below index into the vector. It returns from
                 // this lambda only, so Run still goes on to the next case.
                 ASSERT_EQ(s.enemies.size(), 2u);
                 EXPECT_EQ(s.enemies[0].wave, "Wave1");
                 ASSERT_EQ(s.enemies[0].waveDataList.size(), 2u);
                 EXPECT_EQ(s.enemies[0].waveDataList[1].monsterID, "monster_002");
                 // Each monster text is "id/level", so "monster_002/2" is monster_002 at level 2.
                 // The level is required; a bare id fails the Enemies column.
                 EXPECT_EQ(s.enemies[0].waveDataList[1].monsterLevel, 2);
                 EXPECT_EQ(s.enemies[1].waveDataList[0].monsterLevel, 3);
                 EXPECT_EQ(s.map, "map_forest");
             }},
            {"empty first-clear reward", {{"First Clear Reward", ""}}, "First Clear Reward", {}},
            {"ranged first-clear reward", {{"First Clear Reward", R"(["currency_diamonds/10-20/0.5"])"}},
             "First Clear Reward", {}},
            {"first-clear probability ignored", {{"First Clear Reward", R"(["currency_diamonds/10/0.5"])"}}, "",
             [&](M& m) { EXPECT_EQ(Rewards(stage(m).firstClearReward), "currency_diamonds:10-10@1 "); }},
            {"reward id alone", {{"First Clear Reward", R"(["currency_diamonds"])"}}, "First Clear Reward", {}},
            {"star reward id alone", {{"1 Star Rating Reward", R"(["currency_coins"])"}}, "1 Star Rating Reward", {}},
            {"repeat reward id alone", {{"Repeat Reward", R"(["currency_coins"])"}}, "Repeat Reward", {}},
            {"star reward column missing", {{"2 Star Rating Reward", std::nullopt}}, "2 Star Rating Reward", {}},
            {"star reward not an array", {{"3 Star Rating Reward", R"({"a":1})"}}, "3 Star Rating Reward", {}},
            {"empty repeat reward", {{"Repeat Reward", ""}}, "",
             [&](M& m) { EXPECT_TRUE(stage(m).repeatReward.empty()); }},
            {"repeat reward missing", {{"Repeat Reward", std::nullopt}}, "Repeat Reward", {}},
            {"negative repeat amount", {{"Repeat Reward", R"(["currency_coins/-5"])"}}, "Repeat Reward", {}},
            {"bad integer", {{"Energy Required", "six"}}, "Energy Required", {}},
            {"daily bonus column not named exactly",
             {{"Daily First Clear Bonus Multiply (Repeat Reward * ?)", std::nullopt},
              {"Daily First Clear Bonus Multiply (Repeat Reward * ?) ", "2"}},
             "Daily First Clear Bonus Multiply (Repeat Reward * ?)", {}},
            {"empty requirement", {{"2 Star Rating Requirement", ""}}, "",
             [&](M& m) {
                 // An empty cell is accepted here and gives an empty id with value 0; only a
                 // missing column is an error.
                 EXPECT_EQ(stage(m).twoRatingRequirement.requirementID, "");
                 EXPECT_EQ(stage(m).twoRatingRequirement.value, 0);
             }},
            {"requirement value not a number", {{"1 Star Rating Requirement", "starrating_003/x"}},
             "1 Star Rating Requirement", {}},
            {"requirement missing", {{"3 Star Rating Requirement", std::nullopt}}, "3 Star Rating Requirement", {}},
            {"first Wave property wins",
             {{"Enemies", R"([{"Note":"boss","Wave2":["monster_001/1"],"Wave1":["x/1"]}])"}},
             "",
             [&](M& m) {
                 // One array element yields one wave, taken from the first property whose name
                 // begins with "Wave". "Note" is passed over, and Wave2 wins because it's written
                 // before Wave1. An object type that sorted its keys would yield Wave1 with
                 // monster x instead.
                 ASSERT_EQ(stage(m).enemies.size(), 1u);
                 EXPECT_EQ(stage(m).enemies[0].wave, "Wave2");
                 EXPECT_EQ(stage(m).enemies[0].waveDataList.at(0).monsterID, "monster_001");
             }},
            {"wave without Wave property", {{"Enemies", R"([{"Note":["monster_001/1"]}])"}}, "Enemies", {}},
            {"wave value not an array", {{"Enemies", R"([{"Wave1":"monster_001/1"}])"}}, "Enemies", {}},
            {"wave element not an object", {{"Enemies", R"([["monster_001/1"]])"}}, "Enemies", {}},
            {"monster without level", {{"Enemies", R"([{"Wave1":["monster_001"]}])"}}, "Enemies", {}},
            {"empty enemies", {{"Enemies", ""}}, "Enemies", {}},
            {"missing map", {{"Map", std::nullopt}}, "", [&](M& m) { EXPECT_EQ(stage(m).map, ""); }},
        });
}

TEST_F(TitleDataParsers, CardLevels) {
    // "Bonus Stengthen" is the column name that the loader looks up, letter for letter. A table
    // with the usual spelling fails as if the column were missing, so the spelling can't be
    // changed on one side alone.
    const Json base = {{"Level", 10}, {"EXP", "500"}, {"Coin", 2000}, {"Element Material", 3},
                       {"Universal Material", 1}, {"Each Level Strengthen", "0.25"}, {"Bonus Stengthen", 0.5}};
    Run(&M::LoadCardLevelData, "CardLevelData", base,
        {
            {"every column", {}, "",
             [](M& m) {
                 auto& l = m.cardLevelSO->cardLevelList.at(0);
                 EXPECT_EQ(l.level, 10);
                 EXPECT_EQ(l.exp, 500);
                 EXPECT_EQ(l.coin, 2000);
                 EXPECT_EQ(l.elementMaterial, 3);
                 EXPECT_EQ(l.universalMaterial, 1);
                 // Exact comparison works here because 0.25 and 0.5 have exact binary forms. One
                 // is given as text and the other as a JSON number.
                 EXPECT_EQ(l.eachLevelStrengthen, 0.25f);
                 EXPECT_EQ(l.bonusStrengthen, 0.5f);
             }},
            {"bonus column spelled right", {{"Bonus Stengthen", std::nullopt}, {"Bonus Strengthen", 0.5}},
             "Bonus Stengthen", {}},
            {"bad decimal", {{"Each Level Strengthen", "a quarter"}}, "Each Level Strengthen", {}},
            {"bad integer", {{"Coin", "2k"}}, "Coin", {}},
        });
}

TEST_F(TitleDataParsers, Cards) {
    // This base row has no "Source (1)", while it does have both description columns, so it covers
    // a complete and an incomplete localised text.
    const Json base = {{"CardID", "card_006"},       {"CardName", "Twin Flames"}, {"CharacterName", "Ronin/Jun"},
                       {"CardDesc", "Back to back."}, {"CardDesc (1)", "Costas."}, {"ElementType", "Fire"},
                       {"CharacterClass", "Guard"},   {"Rarity", "5"},            {"HP", 1000},
                       {"ATK", "200"},                {"Skill", "skill_005"},     {"Source", "Summon"}};
    auto card = [](M& m) -> auto& { return m.cardInfoSO->cardDataList.at(0); };
    Run(&M::LoadCardInfoData, "CardInfoData", base,
        {
            {"every column", {}, "",
             [&](M& m) {
                 auto& c = card(m);
                 EXPECT_EQ(c.cardId, "card_006");
                 EXPECT_EQ(c.cardName, "Twin Flames");
                 // Character names are split at the slash: "Ronin/Jun" gives two names. These are
                 // two characters, not two languages.
                 EXPECT_EQ(c.characterName, (std::vector<std::string>{"Ronin", "Jun"}));
                 EXPECT_EQ(c.cardDesc, (std::vector<std::string>{"Back to back.", "Costas."}));
                 EXPECT_EQ(c.elementType, CardType::ElementType::Fire);
                 EXPECT_EQ(c.characterClass, CardType::CharacterClass::Guard);
                 EXPECT_EQ(c.rarity, 5);
                 EXPECT_EQ(c.hp, 1000);
                 EXPECT_EQ(c.atk, 200);
                 EXPECT_EQ(c.skill, "skill_005");
                 EXPECT_EQ(c.source, (std::vector<std::string>{"Summon", ""}));
                 // The same load also fills a dictionary keyed by card id, which has to agree with
                 // the list.
                 EXPECT_EQ(m.cardDataDictionary.at("card_006").cardName, "Twin Flames");
             }},
            {"empty character name", {{"CharacterName", ""}}, "",
             [&](M& m) { EXPECT_EQ(card(m).characterName, std::vector<std::string>{""}); }},
            {"character name missing", {{"CharacterName", std::nullopt}}, "CharacterName", {}},
            {"card id missing", {{"CardID", std::nullopt}}, "CardID", {}},
            {"class by number", {{"CharacterClass", "5"}}, "",
             [&](M& m) { EXPECT_EQ(card(m).characterClass, CardType::CharacterClass::Hexmancer); }},
            {"unknown element", {{"ElementType", "Wind"}}, "ElementType", {}},
            {"element in lower case", {{"ElementType", "fire"}}, "ElementType", {}},
            {"no skill", {{"Skill", std::nullopt}}, "", [&](M& m) { EXPECT_EQ(card(m).skill, ""); }},
        });
}

TEST_F(TitleDataParsers, Skills) {
    // An action is an object whose property name is the action type and whose value lists five
    // entries: range, target, times, effect or status id, and bonus as "attribute/value". The cell
    // holds an array of such objects, and a fault anywhere inside is reported against the
    // SkillAction column as a whole.
    const Json base = {{"ID", "skill_001"},
                       {"ElementType", "Fire"},
                       {"Name", "Flame Burst"},
                       {"Desc", "Burns every enemy."},
                       {"SkillAction", R"([{"Action":["All","Enemy","2","Damage","ATK/150%"]}])"},
                       {"CD", "3"}};
    auto skill = [](M& m) -> auto& { return m.cardSkillSO->skillDataList.at(0); };
    // value() throws when the cell gave no list at all, and at(0) throws when the list is empty,
    // so a check that expects an action can't silently read nothing.
    auto action = [&](M& m) -> auto& { return skill(m).skillActionDataList.value().at(0); };
    // Builds a cell with one "Buff" action around the given entries. The entries bring their own
    // quotes, which lets a case mix text and bare numbers or leave an entry out.
    auto withAction = [](const std::string& entries) {
        return Changes{{"SkillAction", "[{\"Buff\":[" + entries + "]}]"}};
    };
    Run(&M::LoadCardSkillData, "CardSkillData", base,
        {
            {"every column", {}, "",
             [&](M& m) {
                 auto& s = skill(m);
                 EXPECT_EQ(s.skillID, "skill_001");
                 EXPECT_EQ(s.elementType, CardType::ElementType::Fire);
                 EXPECT_EQ(s.name, "Flame Burst");
                 EXPECT_EQ(s.desc, (std::vector<std::string>{"Burns every enemy.", ""}));
                 EXPECT_EQ(s.cd, 3);
                 auto& a = action(m);
                 EXPECT_EQ(a.actionType, "Action");
                 EXPECT_EQ(a.actionData.range, BattleValueType::Range::All);
                 EXPECT_EQ(a.actionData.target, BattleValueType::Target::Enemy);
                 EXPECT_EQ(a.actionData.effectiveTimes, 2);
                 EXPECT_EQ(a.actionData.effect, BattleValueType::Effect::Damage);
                 // The fourth entry matched an effect name, so the status id stays empty; just one
                 // of the two is filled from that entry.
                 EXPECT_EQ(a.actionData.statusID, "");
                 EXPECT_EQ(a.actionData.attributeBonusType, BattleValueType::AttributeBonus::ATK);
                 // The percent sign is dropped and the number kept as written: "ATK/150%" gives
                 // 150, not 1.5. Code that applies the bonus has to divide by 100 itself.
                 EXPECT_EQ(a.actionData.attributeBonusValue, 150.0f);
             }},
            {"empty action cell", {{"SkillAction", ""}}, "",
             [&](M& m) { EXPECT_FALSE(skill(m).skillActionDataList.has_value()); }},
            {"empty action list", {{"SkillAction", "[]"}}, "",
             [&](M& m) { EXPECT_TRUE(skill(m).skillActionDataList.value().empty()); }},
            {"action column missing", {{"SkillAction", std::nullopt}}, "SkillAction", {}},
            {"status id in place of an effect", withAction(R"("Single","Team","3","burn_01","None/20")"), "",
             [&](M& m) {
                 // "burn_01" isn't an effect, so it is kept as a status id and the effect stays
                 // None. No lookup in the status table happens at this point, so an unknown id
                 // still parses. The bonus "None/20" shows that the percent sign is optional.
                 auto& a = action(m);
                 EXPECT_EQ(a.actionType, "Buff");
                 EXPECT_EQ(a.actionData.effect, BattleValueType::Effect::None);
                 EXPECT_EQ(a.actionData.statusID, "burn_01");
                 EXPECT_EQ(a.actionData.attributeBonusValue, 20.0f);
             }},
            {"effect by number", withAction(R"("Random","Enemy",1,"2","HP/20%")"), "",
             [&](M& m) {
                 // "2" is read as the number of an effect and becomes Damage, not a status id
                 // named "2". The times entry is a bare JSON number here and is accepted like the
                 // text form.
                 EXPECT_EQ(action(m).actionData.effect, BattleValueType::Effect::Damage);
                 EXPECT_EQ(action(m).actionData.range, BattleValueType::Range::Random);
             }},
            {"first property counts",
             {{"SkillAction", R"([{"Heal":["Single","Team","1","Heal","HP/10%"],"Other":[]}])"}}, "",
             [&](M& m) { EXPECT_EQ(action(m).actionType, "Heal"); }},
            {"four entries", withAction(R"("Single","Team","1","Heal")"), "SkillAction", {}},
            {"unknown range", withAction(R"("Everyone","Team","1","Heal","HP/10%")"), "SkillAction", {}},
            {"times not an integer", withAction(R"("Single","Team","x","Heal","HP/10%")"), "SkillAction", {}},
            {"bonus without value", withAction(R"("Single","Team","1","Heal","HP")"), "SkillAction", {}},
            {"bonus value not a number", withAction(R"("Single","Team","1","Heal","HP/much%")"), "SkillAction", {}},
            {"unknown bonus", withAction(R"("Single","Team","1","Heal","DEF/10%")"), "SkillAction", {}},
            {"action not an object", {{"SkillAction", R"([["Single"]])"}}, "SkillAction", {}},
            {"action without property", {{"SkillAction", R"([{}])"}}, "SkillAction", {}},
            {"cool-down missing", {{"CD", std::nullopt}}, "CD", {}},
        });
}

TEST_F(TitleDataParsers, Statuses) {
    // The "{0}" placeholders are stored as written; loading doesn't fill them in.
    const Json base = {{"ID", "status_003"}, {"Name", "ATK Up"}, {"Effect", "ATK +{0}%"}, {"Effect (1)", "ATQ +{0}%"}};
    Run(&M::LoadCharacterStatusData, "CharacterStatusData", base,
        {
            {"every column", {}, "",
             [](M& m) {
                 auto& s = m.characterStatusSO->characterStatuseList.at(0);
                 EXPECT_EQ(s.statusId, "status_003");
                 EXPECT_EQ(s.name, (std::vector<std::string>{"ATK Up", ""}));
                 EXPECT_EQ(s.effectDesc, (std::vector<std::string>{"ATK +{0}%", "ATQ +{0}%"}));
             }},
            {"localised column missing", {{"Name", std::nullopt}}, "",
             [](M& m) { EXPECT_EQ(m.characterStatusSO->characterStatuseList.at(0).name.size(), 2u); }},
            {"object where text is expected", {{"Name", Json::object()}}, "Name", {}},
        });
}

TEST_F(TitleDataParsers, Monsters) {
    // AttackEffect packs five fields into one comma-separated text: target, status id, bonus,
    // turns and probability. They are read by position, so a text with four fields is rejected
    // instead of being filled with defaults.
    const Json base = {{"ID", "monster_002"},     {"Name", "Tide Sprite"},
                       {"ElementType", "Water"},  {"HP", "1000"},
                       {"ATK", "100"},            {"LevelFactor", "0.05"},
                       {"AttackType", "Single"},  {"AttackEffect", "Enemy,poison_01,ATK/10%,2,30%"},
                       {"AnchorsMaxY", "0.8"},    {"AnchorsMinY", 0.2},
                       {"Icon", "monster_002_Icon"}};
    auto monster = [](M& m) -> auto& { return m.monsterInfoSO->monsterDataList.at(0); };
    Run(&M::LoadMonsterInfoData, "MonsterData", base,
        {
            {"every column", {}, "",
             [&](M& m) {
                 auto& mo = monster(m);
                 EXPECT_EQ(mo.monsterID, "monster_002");
                 EXPECT_EQ(mo.elementType, CardType::ElementType::Water);
                 EXPECT_EQ(mo.hp, 1000);
                 EXPECT_EQ(mo.atk, 100);
                 // 0.05 has no exact binary form, so this holds only if the text is converted to
                 // the same nearest float as the literal. The same goes for 0.8 and 0.2 below.
                 EXPECT_EQ(mo.levelFactor, 0.05f);
                 EXPECT_EQ(mo.attackType, BattleValueType::Range::Single);
                 // The checks below reach through the optional, which is undefined when it's
                 // empty, so this one has to be fatal.
                 ASSERT_TRUE(mo.attackEffect.has_value());
                 EXPECT_EQ(mo.attackEffect->target, BattleValueType::Target::Enemy);
                 EXPECT_EQ(mo.attackEffect->statusID, "poison_01");
                 EXPECT_EQ(mo.attackEffect->attributeBonusType, BattleValueType::AttributeBonus::ATK);
                 // "ATK/10%" splits into the attribute and the value 10. The bonus uses the same
                 // slash form as a skill action.
                 EXPECT_EQ(mo.attackEffect->attributeBonusValue, 10.0f);
                 EXPECT_EQ(mo.attackEffect->turn, 2);
                 // Kept in percent as written, so "30%" is 30. Reward probabilities differ: they
                 // run from 0 to 1.
                 EXPECT_EQ(mo.attackEffect->probability, 30.0f);
                 EXPECT_EQ(mo.anchorsMaxY, 0.8f);
                 EXPECT_EQ(mo.anchorsMinY, 0.2f);
                 EXPECT_EQ(mo.icon, "monster_002_Icon");
             }},
            {"no attack effect", {{"AttackEffect", ""}}, "",
             [&](M& m) { EXPECT_FALSE(monster(m).attackEffect.has_value()); }},
            {"attack effect column missing", {{"AttackEffect", std::nullopt}}, "AttackEffect", {}},
            {"four effect fields", {{"AttackEffect", "Enemy,poison_01,ATK/10%,2"}}, "AttackEffect", {}},
            {"unknown effect target", {{"AttackEffect", "Foe,poison_01,ATK/10%,2,30%"}}, "AttackEffect", {}},
            {"bonus without value", {{"AttackEffect", "Enemy,poison_01,ATK,2,30%"}}, "AttackEffect", {}},
            {"turns not an integer", {{"AttackEffect", "Enemy,poison_01,ATK/10%,two,30%"}}, "AttackEffect", {}},
            {"probability not a number", {{"AttackEffect", "Enemy,poison_01,ATK/10%,2,often"}}, "AttackEffect", {}},
            {"unknown attack range", {{"AttackType", "Line"}}, "AttackType", {}},
            {"bad level factor", {{"LevelFactor", "fast"}}, "LevelFactor", {}},
        });
}

TEST_F(TitleDataParsers, CurrenciesItemsSignInRulesAndSideStories) {
    // These tables have few columns, so their base rows are written inline and the checks read the
    // lists directly.
    Run(&M::LoadCurrencyData, "CurrencyData",
        {{"Id", "currency_diamonds"}, {"Playfab Id", "DM"}, {"Name", "Diamonds"}, {"Name (1)", "Diamantes"}},
        {
            {"every column", {}, "",
             [](M& m) {
                 auto& c = m.currencySO->currencyDataList.at(0);
                 EXPECT_EQ(c.currencyID, "currency_diamonds");
                 EXPECT_EQ(c.playfabID, "DM");
                 // Only the name is localised; the two ids are plain text, and an array in such a
                 // cell fails the row.
                 EXPECT_EQ(c.currencyName, (std::vector<std::string>{"Diamonds", "Diamantes"}));
             }},
            {"array where text is expected", {{"Playfab Id", Json::array({"DM"})}}, "Playfab Id", {}},
        });
    Run(&M::LoadItemData, "ItemData",
        {{"ItemId", "item_exps"}, {"ItemName", "Small EXP Potion"}, {"ItemDescription", "Gives 500 EXP."}},
        {
            {"every column", {}, "",
             [](M& m) {
                 auto& i = m.itemSO->itemDataList.at(0);
                 EXPECT_EQ(i.itemID, "item_exps");
                 EXPECT_EQ(i.itemName, (std::vector<std::string>{"Small EXP Potion", ""}));
                 // The item name is a list by language, but the description is a single string.
                 EXPECT_EQ(i.itemDesc, "Gives 500 EXP.");
             }},
        });
    // The header "Reward(For prgrammer)" is matched as spelled, so it has to stay the same in the
    // table and the loader.
    Run(&M::LoadMonthDailyRewardData, "MonthDailyRewardData", {{"Day", "32"}, {"Reward(For prgrammer)", "card_010/1"}},
        {
            {"every column", {}, "",
             [](M& m) {
                 auto& d = m.monthDailyRewardSO->monthDailyRewardDataList.at(0);
                 // The loader takes any integer as a day, including 32, and doesn't hold it to the
                 // length of a month.
                 EXPECT_EQ(d.day, 32);
                 // The reward is stored unparsed. Whoever uses it has to run it through the fixed
                 // reward parser and handle a failure there, because a malformed text wouldn't
                 // stop this load.
                 EXPECT_EQ(d.reward, "card_010/1");
             }},
            {"day not a number", {{"Day", "first"}}, "Day", {}},
        });
    Run(&M::LoadStarRatingRequirementsData, "StarRatingRequirementsData",
        {{"Type ID", "starrating_004"}, {"Description", "Win within {0} turns"}, {"Equation", "nowTurn <= value"}},
        {
            {"every column", {}, "",
             [](M& m) {
                 auto& r = m.starRatingRequirementsSO->starRatingRequirementsDataList.at(0);
                 EXPECT_EQ(r.typeID, "starrating_004");
                 EXPECT_EQ(r.desc, (std::vector<std::string>{"Win within {0} turns", ""}));
                 // The equation is kept as text, and loading doesn't evaluate it.
                 EXPECT_EQ(r.equation, "nowTurn <= value");
             }},
        });
    Run(&M::LoadEventSideStoriesList, "EventSideStoriesList",
        {{"Game Book ID", "EventSideStory_001"},
         {"Server Book ID", "srv_001_en"},
         {"Server Book ID (1)", "srv_001_pt"}},
        {
            {"every column", {}, "",
             [](M& m) {
                 auto& s = m.eventSideStoriesListSO->storyList.at(0);
                 EXPECT_EQ(s.gameBookID, "EventSideStory_001");
                 // The row gives no book name, which leaves the field empty and doesn't fail the
                 // load.
                 EXPECT_EQ(s.bookName, "");
                 EXPECT_EQ(s.serverBookID, (std::vector<std::string>{"srv_001_en", "srv_001_pt"}));
             }},
        });
}

TEST_F(TitleDataParsers, StoryStagesAndMilestones) {
    // Here the energy is a JSON number and the chapter is text; both end up as integers.
    const Json story = {{"Stage ID", "stage_story_main_002"},
                        {"Old Chapter ID", "2"},
                        {"Image in Map", "map_ch2"},
                        {"Name", "The Oath"},
                        {"Description", "Words under the old tree."},
                        {"Energy Required", 5},
                        {"Unlock Requirement", "stage_battle_main_normal_001"},
                        {"First Clear Reward", R"(["currency_diamonds/20","item_exps/2"])"},
                        {"Affection Reward", "stage_battle_affection_001"}};
    auto stage = [](M& m) -> auto& { return m.storyStagesSO->storyStagesDataList.at(0); };
    Run(&M::LoadStoryStagesData, "StoryStagesData", story,
        {
            {"every column", {}, "",
             [&](M& m) {
                 auto& s = stage(m);
                 EXPECT_EQ(s.stageID, "stage_story_main_002");
                 EXPECT_EQ(s.oldChapterID, 2);
                 EXPECT_EQ(s.imageInMap, "map_ch2");
                 // Name and description are single strings here, unlike the language lists of a
                 // battle stage.
                 EXPECT_EQ(s.name, "The Oath");
                 EXPECT_EQ(s.desc, "Words under the old tree.");
                 EXPECT_EQ(s.energyRequired, 5);
                 EXPECT_EQ(s.unlockRequirement, "stage_battle_main_normal_001");
                 EXPECT_EQ(Rewards(s.firstClearReward), "currency_diamonds:20-20@1 item_exps:2-2@1 ");
                 EXPECT_EQ(s.affectionReward, "stage_battle_affection_001");
             }},
            {"empty first-clear reward", {{"First Clear Reward", ""}}, "",
             [&](M& m) { EXPECT_TRUE(stage(m).firstClearReward.empty()); }},
            {"first-clear reward missing", {{"First Clear Reward", std::nullopt}}, "",
             [&](M& m) { EXPECT_TRUE(stage(m).firstClearReward.empty()); }},
            {"ranged first-clear reward", {{"First Clear Reward", R"(["currency_diamonds/1-2"])"}},
             "First Clear Reward", {}},
            {"chapter missing", {{"Old Chapter ID", std::nullopt}}, "Old Chapter ID", {}},
        });
    // A milestone is strict about its reward: empty, missing and malformed cells each fail the
    // row.
    Run(&M::LoadRatingMilestoneData, "RatingMilestoneData",
        {{"Star Required", 3}, {"Reward", R"(["currency_diamonds/50"])"}},
        {
            {"every column", {}, "",
             [](M& m) {
                 auto& r = m.ratingMilestoneSO->ratingMilestoneList.at(0);
                 EXPECT_EQ(r.starRequired, 3);
                 EXPECT_EQ(Rewards(r.reward), "currency_diamonds:50-50@1 ");
             }},
            {"empty reward", {{"Reward", ""}}, "Reward", {}},
            {"reward missing", {{"Reward", std::nullopt}}, "Reward", {}},
            {"bad amount", {{"Reward", R"(["currency_diamonds/x"])"}}, "Reward", {}},
        });
}

TEST_F(TitleDataParsers, DuplicateCardIdsKeepTheFirstRow) {
    M m;
    // Skill, source and description columns are left out, and the loads still succeed, so these
    // are optional.
    Json card = {{"CardID", "card_001"}, {"CardName", "First"}, {"CharacterName", "Ronin"}, {"ElementType", "Fire"},
                 {"CharacterClass", "Attack"}, {"Rarity", 3}, {"HP", 1}, {"ATK", 1}};
    // The second row repeats the id within one table, and the next load repeats it in a later one.
    // Both loads return true: a repeated card is skipped and isn't treated as a failure.
    ASSERT_TRUE(m.LoadCardInfoData(TableOf({card, WithChanges(card, {{"CardName", "Second"}})})));
    ASSERT_TRUE(m.LoadCardInfoData(TableOf({WithChanges(card, {{"CardName", "Third"}})})));
    ASSERT_EQ(m.cardInfoSO->cardDataList.size(), 1u);
    EXPECT_EQ(m.cardInfoSO->cardDataList[0].cardName, "First");
    // The dictionary has to keep the same row as the list. If it took the last one, a lookup by id
    // would disagree with the list.
    EXPECT_EQ(m.cardDataDictionary.at("card_001").cardName, "First");
}

TEST_F(TitleDataParsers, AFailingRowKeepsTheRowsBeforeIt) {
    M m;
    Json level = {{"Level", 1}, {"EXP", 1}, {"Coin", 0}, {"Element Material", 0}, {"Universal Material", 0},
                  {"Each Level Strengthen", 0.1}, {"Bonus Stengthen", 0}};
    // The third of four rows has a bad EXP. Loading stops there: the first two rows stay in the
    // list, and the valid fourth row is never added, which gives a size of 2.
    EXPECT_FALSE(m.LoadCardLevelData(
        TableOf({level, WithChanges(level, {{"Level", 2}}), WithChanges(level, {{"EXP", "?"}}), level})));
    EXPECT_EQ(m.cardLevelSO->cardLevelList.size(), 2u);
    // Rows are numbered from 1 in the message, so the bad row at index 2 is reported as row 3.
    EXPECT_TRUE(Logged(LogLevel::Error, "Error processing title data: CardLevelData row 3 column \"EXP\""));
}

TEST_F(TitleDataParsers, ZonesAreGroupedInOrderOfFirstAppearance) {
    M m;
    auto row = [](const char* zone, const char* stage) { return Json{{"Zone", zone}, {"Stage ID", stage}}; };
    // Z2 comes first because it appears first in the table, even though Z1 would sort before it.
    // Its second stage, s3, joins the existing zone although a Z1 row lies between them.
    ASSERT_TRUE(m.LoadStageMapArrangementData(TableOf({row("Z2", "s1"), row("Z1", "s2"), row("Z2", "s3")})));
    // A reference to the manager's own list, so the checks after the later loads see the updated
    // zones.
    auto& zones = m.stageMapArrangementSO->stageMapArrangementList;
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].zone, "Z2");
    EXPECT_EQ(zones[0].stageID, (std::vector<std::string>{"s1", "s3"}));
    EXPECT_EQ(zones[1].zone, "Z1");
    EXPECT_EQ(zones[1].stageID, std::vector<std::string>{"s2"});

    auto name = [](const char* zone, const char* text) { return Json{{"Zone ID", zone}, {"Name", text}}; };
    // Name rows only update zones that are already arranged, so the arrangement has to be loaded
    // first. For a repeated zone the last name wins: "Old" is replaced by "Harbour". A row for an
    // unknown zone adds nothing. The id column is "Zone ID" here but "Zone" in the arrangement
    // table, so the last row names no zone, and the load still returns true.
    ASSERT_TRUE(m.LoadStageMapNameData(TableOf({name("Z1", "Old"), name("Nowhere", "Lost"), name("Z1", "Harbour"),
                                                Json{{"Zone", "Z2"}, {"Name", "Wrong column"}}})));
    EXPECT_EQ(zones[0].name, "");
    EXPECT_EQ(zones[1].name, "Harbour");

    // Row 1 is valid, but the failure in row 2 keeps Z3 out as well, so the size stays 2. An
    // arrangement is taken over whole or not at all, unlike the card levels, which keep the rows
    // read before a failure.
    EXPECT_FALSE(m.LoadStageMapArrangementData(TableOf({row("Z3", "s4"), Json{{"Stage ID", "s5"}}})));
    EXPECT_TRUE(Logged(LogLevel::Error, "StageMapArrangementData row 2 column \"Zone\": is missing"));
    EXPECT_EQ(zones.size(), 2u);
}

TEST_F(TitleDataParsers, MailContainsItsOwnFailures) {
    // The column names "DescripitionShort" and "IsDestory" are matched in this spelling. Amounts
    // may be numbers or text, and one reward object may hold several rewards, each property being
    // an id with its amount.
    const Json base = {{"Id", 1},
                       {"Type", "Gift"},
                       {"Title", "Welcome"},
                       {"Title (1)", "Bem-vindo"},
                       {"DescripitionShort", "A gift"},
                       {"Description", "A gift for you."},
                       {"RewardData(List String)", R"([{"diamonds":20,"energy":"3"},{"coins":1000}])"},
                       {"StartDate", "01/01/2025 00:00:00"},
                       {"EndDate", nullptr},
                       {"IsDestory", "TRUE"}};
    struct MailCase {
        std::string name;
        Changes changes;
        std::string rewards;       // expected rewards of the one message, or "dropped"
        std::string errorPart;     // expected error line, if any
    };
    // Failures have two levels. A fault in the rewards is logged, but the message stays with the
    // rewards read before it: diamonds and energy survive a bad coins amount. A fault in one of
    // the message's own fields, such as the id, type, end date or destroy flag, drops the whole
    // message.
    const std::vector<MailCase> cases = {
        {"every column", {}, "diamonds:20 energy:3 coins:1000 ", ""},
        {"rewards as the array itself", {{"RewardData(List String)", Json::parse(R"([{"shards":5}])")}}, "shards:5 ",
         ""},
        {"bad amount keeps the rewards before it",
         {{"RewardData(List String)", R"([{"diamonds":20,"energy":3},{"coins":"many"}])"}}, "diamonds:20 energy:3 ",
         "Error parsing reward data: "},
        {"reward element not an object", {{"RewardData(List String)", R"([{"diamonds":1},"coins/5"])"}}, "diamonds:1 ",
         "Error parsing reward data: "},
        {"rewards not JSON", {{"RewardData(List String)", "diamonds/20"}}, "", "Error parsing reward data: "},
        {"no rewards column", {{"RewardData(List String)", std::nullopt}}, "", ""},
        {"empty rewards", {{"RewardData(List String)", ""}}, "", ""},
        {"destroy flag missing", {{"IsDestory", std::nullopt}}, "dropped", "Error loading message data: "},
        {"destroy flag unreadable", {{"IsDestory", "maybe"}}, "dropped", "Error loading message data: "},
        {"type missing", {{"Type", std::nullopt}}, "dropped", "Error loading message data: "},
        {"id missing", {{"Id", std::nullopt}}, "dropped", "Error loading message data: "},
        {"end date missing", {{"EndDate", std::nullopt}}, "dropped", "Error loading message data: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        M m;
        logs.clear();
        // A valid message goes in front of the one under test, so a drop can be told from a load
        // that gave nothing: the list then has size 1 instead of 2.
        Json first = WithChanges(base, {{"Id", "0"}, {"RewardData(List String)", std::nullopt}});
        // The loader returns true even when a message is dropped, so callers can learn of the
        // fault only from the log.
        EXPECT_TRUE(m.LoadMessageData(TableOf({first, WithChanges(base, c.changes)})));
        auto& list = m.messageSO->MessageDataList;
        if (c.rewards == "dropped") {
            EXPECT_EQ(list.size(), 1u);
            // The success line must be absent when a message was dropped.
            EXPECT_FALSE(Logged(LogLevel::Info, "messages successfully"));
        } else {
            ASSERT_EQ(list.size(), 2u);
            std::string rewards;
            for (const auto& r : list[1].RewardDatas) rewards += r.rewardID + ":" + std::to_string(r.Amont) + " ";
            EXPECT_EQ(rewards, c.rewards);
            EXPECT_TRUE(Logged(LogLevel::Info, "Loaded 2 messages successfully. 🎉"));
        }
        if (c.errorPart.empty()) {
            EXPECT_FALSE(Logged(LogLevel::Error, ""));
        } else {
            // Exactly one error line per fault, so a problem in the rewards isn't reported a
            // second time for the message.
            EXPECT_EQ(Count(LogLevel::Error, c.errorPart), 1);
            EXPECT_TRUE(Logged(LogLevel::Error, " 😓"));
        }
    }

    // The loop above looks only at counts, rewards and log lines; the remaining fields are checked
    // here on the unchanged base row.
    M m;
    ASSERT_TRUE(m.LoadMessageData(TableOf({base})));
    auto& mail = m.messageSO->MessageDataList.at(0);
    EXPECT_EQ(mail.MessageID, "1");
    EXPECT_EQ(mail.MessageType, MessageType::Type::Gift);
    EXPECT_EQ(mail.Title, (std::vector<std::string>{"Welcome", "Bem-vindo"}));
    EXPECT_EQ(mail.DescripitionShort, (std::vector<std::string>{"A gift", ""}));
    EXPECT_EQ(mail.StartDate, "01/01/2025 00:00:00");
    // A null end date reads as an empty string. That differs from a missing column, which drops
    // the message in the cases above.
    EXPECT_EQ(mail.EndDate, "");
    EXPECT_TRUE(mail.IsDestory);

    // The second load appends to the same manager, so the new message is at index 1. Type names
    // are case-sensitive: "gift" isn't recognised, and the message is kept with type value 0 and a
    // warning, whereas a missing type would drop it.
    ASSERT_TRUE(m.LoadMessageData(TableOf({WithChanges(base, {{"Type", "gift"}})})));
    EXPECT_EQ(static_cast<int>(m.messageSO->MessageDataList.at(1).MessageType), 0);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Unknown message type: gift"));

    // A JSON object in place of the list of rows is logged as an error, and the loader still
    // returns true.
    EXPECT_TRUE(m.LoadMessageData("{}"));
    EXPECT_TRUE(Logged(LogLevel::Error, "Error loading message data: "));
}

}  // namespace
}  // namespace titledata_test
