/*
 * Defines the battle enumerations and, for each, an EnumMembers table that pairs its members with
 * their names. The skill reader turns title-data text into these values through
 * TitleDataTable::ParseEnum.
 */
#pragma once
#include "game/foundation/titledata/EnumMembers.h"

// Holder of the battle enumerations that skills and monsters name.
class BattleValueType {
public:
    // Title data may give a member by number, so these values are part of the data format and
    // renumbering them changes what existing rows mean.
    enum class Range { None = 0, Single = 1, All = 2, Random = 3 };
    enum class Target { None = 0, Team = 1, Enemy = 2 };
    enum class AttributeBonus { None = 0, HP = 1, ATK = 2 };
    // The skill reader takes text that names no Effect as a status ID, so a member added here
    // claims any status ID spelled the same.
    enum class Effect { None = 0, Heal = 1, Damage = 2, Shield = 3 };
};

template <>
struct EnumMembers<BattleValueType::Range> {
    using E = BattleValueType::Range;
    // The count must grow with the list: one pair too many does not compile, and a count set too
    // high leaves an entry with an empty name and the value None.
    static constexpr std::array<std::pair<std::string_view, E>, 4> members{
        {{"None", E::None}, {"Single", E::Single}, {"All", E::All}, {"Random", E::Random}}};
};

template <>
struct EnumMembers<BattleValueType::Target> {
    using E = BattleValueType::Target;
    static constexpr std::array<std::pair<std::string_view, E>, 3> members{
        {{"None", E::None}, {"Team", E::Team}, {"Enemy", E::Enemy}}};
};

template <>
struct EnumMembers<BattleValueType::AttributeBonus> {
    using E = BattleValueType::AttributeBonus;
    static constexpr std::array<std::pair<std::string_view, E>, 3> members{
        {{"None", E::None}, {"HP", E::HP}, {"ATK", E::ATK}}};
};

template <>
struct EnumMembers<BattleValueType::Effect> {
    using E = BattleValueType::Effect;
    static constexpr std::array<std::pair<std::string_view, E>, 4> members{
        {{"None", E::None}, {"Heal", E::Heal}, {"Damage", E::Damage}, {"Shield", E::Shield}}};
};
