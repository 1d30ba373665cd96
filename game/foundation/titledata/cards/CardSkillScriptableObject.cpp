/*
 * Builds one SkillData from a title-data row, including the list of actions embedded as JSON text
 * in the "SkillAction" cell. ReadAction takes each action as an object whose property name is the
 * action type and whose array holds range, target, times, effect and bonus in that order. Errors
 * go through row.Fail with the action's number, counted from 1.
 */
#include "game/foundation/titledata/cards/CardSkillScriptableObject.h"

#include "engine/text/Strings.h"

namespace {

using Json = TitleDataTable::Json;
using Row = TitleDataTable::Row;

template <class E>
E EntryEnum(const Row& row, const std::string& text, const std::string& where) {
    auto member = TitleDataTable::ParseEnum<E>(text);
    if (!member) row.Fail("SkillAction", where + " \"" + text + "\" names no member");
    return *member;
}

CardSkillScriptableObject::SkillAction ReadAction(const Row& row, const Json& element, size_t index) {
    std::string where = "action " + std::to_string(index + 1);
    if (!element.is_object() || element.empty()) row.Fail("SkillAction", where + " is not an object with a property");
    // Only the first property in document order is read; others in the same object are ignored.
    auto property = element.begin();
    if (!property->is_array() || property->size() < 5) {
        row.Fail("SkillAction", where + " (" + property.key() + ") needs an array of five entries");
    }
    std::vector<std::string> entries;
    // Entries after the fifth are ignored. All five are read as text first, so numbers and strings
    // are handled alike below.
    for (size_t i = 0; i < 5; ++i) {
        entries.push_back(row.ElementText("SkillAction", (*property)[i], where + " entry " + std::to_string(i + 1)));
    }
    CardSkillScriptableObject::SkillAction action;
    action.actionType = property.key();
    auto& data = action.actionData;
    data.range = EntryEnum<BattleValueType::Range>(row, entries[0], where + " range");
    data.target = EntryEnum<BattleValueType::Target>(row, entries[1], where + " target");
    auto times = TitleDataTable::ParseInt(entries[2]);
    if (!times) row.Fail("SkillAction", where + " times \"" + entries[2] + "\" is not an integer");
    data.effectiveTimes = *times;
    // The fourth entry has two meanings: "Heal" sets effect, while text that matches no Effect by
    // name or number is kept as statusID instead of failing.
    if (auto effect = TitleDataTable::ParseEnum<BattleValueType::Effect>(entries[3])) {
        data.effect = *effect;
    } else {
        data.statusID = entries[3];
    }
    auto bonus = engine::Split(entries[4], '/');
    if (bonus.size() < 2) row.Fail("SkillAction", where + " bonus \"" + entries[4] + "\" has no value");
    data.attributeBonusType = EntryEnum<BattleValueType::AttributeBonus>(row, bonus[0], where + " bonus");
    // For "HP/20%" the bonus type is HP and the value 20, not 0.2.
    auto percent = TitleDataTable::ParsePercent(bonus[1]);
    if (!percent) row.Fail("SkillAction", where + " bonus value \"" + bonus[1] + "\" is not a number");
    data.attributeBonusValue = *percent;
    return action;
}

}  // namespace

CardSkillScriptableObject::SkillData CardSkillScriptableObject::SkillData::FromRow(const Row& row) {
    SkillData data;
    data.skillID = row.Text("ID");
    data.elementType = row.Enumeration<CardType::ElementType>("ElementType");
    data.name = row.Text("Name");
    data.desc = row.Localised("Desc");
    auto actions = row.NullableText("SkillAction");
    // Empty text leaves skillActionDataList unset, whereas "[]" gives a list that is set but
    // empty. A missing cell enters the branch so that EmbeddedArray fails it.
    if (!actions || !actions->empty()) {
        Json list = row.EmbeddedArray("SkillAction", actions);
        data.skillActionDataList.emplace();
        for (size_t i = 0; i < list.size(); ++i) data.skillActionDataList->push_back(ReadAction(row, list[i], i));
    }
    data.cd = row.Integer("CD");
    return data;
}
