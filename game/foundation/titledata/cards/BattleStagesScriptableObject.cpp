/*
 * Builds one BattleStagesData from a title-data row. FromRow reads the plain cells through Row,
 * passes the reward columns to RewardSpec, and uses the local helpers for the star requirements
 * and the enemy waves, whose texts have the form "id/number". Any malformed cell throws through
 * row.Fail, so a stage is returned complete or not at all.
 */
#include "game/foundation/titledata/cards/BattleStagesScriptableObject.h"

#include "game/foundation/titledata/RewardFormat.h"
#include "engine/text/Strings.h"

namespace {

using Json = TitleDataTable::Json;
using Row = TitleDataTable::Row;

// The first two "/" fields of `text`; false when it has no "/".
bool SplitIdAndNumber(const std::string& text, std::string& id, std::string& number) {
    // Further fields are dropped, so "a/1/x" gives "a" and "1". Both outputs stay unchanged when
    // the result is false.
    auto fields = engine::Split(text, '/');
    if (fields.size() < 2) return false;
    id = std::move(fields[0]);
    number = std::move(fields[1]);
    return true;
}

BattleStagesScriptableObject::RequirementData ReadRequirement(const Row& row, std::string_view column) {
    auto text = row.NullableText(column);
    if (!text) row.Fail(column, "is missing");
    BattleStagesScriptableObject::RequirementData requirement;
    std::string value;
    if (!SplitIdAndNumber(*text, requirement.requirementID, value)) {
        // A requirement without a "/" is valid: the whole text becomes the ID and value stays 0.
        // With "a/3" the ID is "a" and the value 3, and a second field that is no integer fails
        // the row.
        requirement.requirementID = *text;
        return requirement;
    }
    auto number = TitleDataTable::ParseInt(value);
    if (!number) row.Fail(column, "value \"" + value + "\" is not an integer");
    requirement.value = *number;
    return requirement;
}

BattleStagesScriptableObject::EnemiesData ReadWave(const Row& row, std::string_view column, const Json& object,
                                                   size_t index) {
    std::string where = "wave " + std::to_string(index + 1);
    if (!object.is_object()) row.Fail(column, where + " is not an object");
    // Finds the first property, in document order, whose name begins with "Wave"; rfind with
    // position 0 matches only at the start. Other properties of the object are ignored, and the
    // full name, such as "Wave1", is kept in the result.
    auto wave = object.begin();
    while (wave != object.end() && wave.key().rfind("Wave", 0) != 0) ++wave;
    if (wave == object.end()) row.Fail(column, where + " has no property starting with Wave");
    if (!wave->is_array()) row.Fail(column, wave.key() + " is not an array");
    BattleStagesScriptableObject::EnemiesData enemies;
    enemies.wave = wave.key();
    for (size_t m = 0; m < wave->size(); ++m) {
        std::string text = row.ElementText(column, (*wave)[m], wave.key() + " monster " + std::to_string(m + 1));
        BattleStagesScriptableObject::WaveData monster;
        std::string level;
        if (!SplitIdAndNumber(text, monster.monsterID, level)) {
            // Unlike a requirement, a monster must state its number, so a text without "/" fails
            // the row.
            row.Fail(column, wave.key() + " monster \"" + text + "\" has no level");
        }
        auto number = TitleDataTable::ParseInt(level);
        if (!number) row.Fail(column, wave.key() + " level \"" + level + "\" is not an integer");
        monster.monsterLevel = *number;
        enemies.waveDataList.push_back(std::move(monster));
    }
    return enemies;
}

}  // namespace

BattleStagesScriptableObject::BattleStagesData BattleStagesScriptableObject::BattleStagesData::FromRow(const Row& row) {
    BattleStagesData data;
    data.stageID = row.Text("Stage ID");
    data.name = row.Localised("Name");
    data.difficultyName = row.Localised("Difficulty Name");
    data.energyRequired = row.Integer("Energy Required");
    data.unlockRequirement = row.Text("Unlock Requirement");
    // This column has no exemption for empty text: a stage without a first clear reward must hold
    // "[]".
    data.firstClearReward =
        RewardSpec::ReadFixedList(row, "First Clear Reward", row.EmbeddedArray("First Clear Reward"));
    // Star rewards may be the empty text; a missing column still fails.
    for (auto [column, list] : {std::pair{"1 Star Rating Reward", &data.oneStarRatingReward},
                                std::pair{"2 Star Rating Reward", &data.twoStarRatingReward},
                                std::pair{"3 Star Rating Reward", &data.threeStarRatingReward}}) {
        auto text = row.NullableText(column);
        // Skips only text that is present and empty, leaving the list empty. A missing cell goes
        // on to EmbeddedArray, which fails it.
        if (text && text->empty()) continue;
        *list = RewardSpec::ReadFixedList(row, column, row.EmbeddedArray(column, text));
    }
    // The test lets a missing cell through on purpose, so that EmbeddedArray reports it; only
    // empty text means no repeat reward. This is the one reward column read in the ranged form.
    if (auto text = row.NullableText("Repeat Reward"); !text || !text->empty()) {
        data.repeatReward = RewardSpec::ReadRangedList(row, "Repeat Reward", row.EmbeddedArray("Repeat Reward", text));
    }
    data.dailyFirstClearBonus = row.Integer("Daily First Clear Bonus Multiply (Repeat Reward * ?)");
    data.recommendedLevel = row.Integer("Recommended Level");
    data.recommendedPower = row.Integer("Recommended Power");
    data.clearRequirement = ReadRequirement(row, "1 Star Rating Requirement");
    data.twoRatingRequirement = ReadRequirement(row, "2 Star Rating Requirement");
    data.threeRatingRequirement = ReadRequirement(row, "3 Star Rating Requirement");
    Json waves = row.EmbeddedArray("Enemies");
    // Waves are appended in array order, and the index serves only to number them from 1 in
    // messages.
    for (size_t i = 0; i < waves.size(); ++i) data.enemies.push_back(ReadWave(row, "Enemies", waves[i], i));
    data.map = row.Text("Map");
    return data;
}
