/*
 * Turns one monster row into MonsterData, including the attack effect that is packed into a single
 * comma-separated cell. ReadAttackEffect takes that cell apart field by field and reports a bad
 * one through row.Fail with the column and the offending text. The code after each check uses the
 * parsed value at once, so it relies on Fail not returning.
 */
#include "game/foundation/titledata/cards/MonsterInfoScriptableObject.h"

#include "engine/text/Strings.h"

namespace {

using Row = TitleDataTable::Row;

// "Target,statusID,Bonus/value%,turns,probability%".
MonsterInfoScriptableObject::AttackEffect ReadAttackEffect(const Row& row, const std::string& text) {
    constexpr std::string_view column = "AttackEffect";
    auto fields = engine::Split(text, ',');
    // Five is a minimum: a sixth field passes and is not read. The check has to come before
    // fields[1] to fields[4] are touched.
    if (fields.size() < 5) row.Fail(column, "\"" + text + "\" needs five comma-separated fields");
    MonsterInfoScriptableObject::AttackEffect effect;
    auto target = TitleDataTable::ParseEnum<BattleValueType::Target>(fields[0]);
    if (!target) row.Fail(column, "target \"" + fields[0] + "\" names no member");
    effect.target = *target;
    // Taken as it stands, with no lookup among the character statuses.
    effect.statusID = fields[1];
    // The third field holds two values around a slash: "A/20%" gives bonus[0] "A" and bonus[1]
    // "20%".
    auto bonus = engine::Split(fields[2], '/');
    if (bonus.size() < 2) row.Fail(column, "bonus \"" + fields[2] + "\" has no value");
    auto bonusType = TitleDataTable::ParseEnum<BattleValueType::AttributeBonus>(bonus[0]);
    if (!bonusType) row.Fail(column, "bonus \"" + bonus[0] + "\" names no member");
    effect.attributeBonusType = *bonusType;
    auto bonusValue = TitleDataTable::ParsePercent(bonus[1]);
    if (!bonusValue) row.Fail(column, "bonus value \"" + bonus[1] + "\" is not a number");
    effect.attributeBonusValue = *bonusValue;
    auto turn = TitleDataTable::ParseInt(fields[3]);
    if (!turn) row.Fail(column, "turns \"" + fields[3] + "\" is not an integer");
    effect.turn = *turn;
    auto probability = TitleDataTable::ParsePercent(fields[4]);
    if (!probability) row.Fail(column, "probability \"" + fields[4] + "\" is not a number");
    effect.probability = *probability;
    return effect;
}

}  // namespace

MonsterInfoScriptableObject::MonsterData MonsterInfoScriptableObject::MonsterData::FromRow(const Row& row) {
    MonsterData data;
    data.monsterID = row.Text("ID");
    data.name = row.Localised("Name");
    data.elementType = row.Enumeration<CardType::ElementType>("ElementType");
    data.hp = row.Integer("HP");
    data.atk = row.Integer("ATK");
    data.levelFactor = row.Decimal("LevelFactor");
    data.attackType = row.Enumeration<BattleValueType::Range>("AttackType");
    // Missing and empty differ here: a missing value fails the row, while an empty cell means a
    // monster without an attack effect and leaves the optional unset.
    auto effect = row.NullableText("AttackEffect");
    if (!effect) row.Fail("AttackEffect", "is missing");
    if (!effect->empty()) data.attackEffect = ReadAttackEffect(row, *effect);
    data.anchorsMaxY = row.Decimal("AnchorsMaxY");
    data.anchorsMinY = row.Decimal("AnchorsMinY");
    data.icon = row.Text("Icon");
    return data;
}
