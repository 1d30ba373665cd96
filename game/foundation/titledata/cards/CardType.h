/*
 * Numbers the card elements and the character classes from 1 and pairs each member with its
 * spelling in an EnumMembers specialisation, which gives generic code a name table per
 * enumeration.
 */
#pragma once
#include "game/foundation/titledata/EnumMembers.h"

// Holder of the card enumerations.
class CardType {
public:
    // No member has the value 0, so a field initialised with {} equals none of them until it is
    // read.
    enum class ElementType { Fire = 1, Water = 2, Earth = 3, Light = 4, Dark = 5 };
    enum class CharacterClass { Healer = 1, Guard = 2, Attack = 3, Support = 4, Hexmancer = 5 };
};

template <>
struct EnumMembers<CardType::ElementType> {
    using E = CardType::ElementType;
    // A sixth pair does not compile unless the 5 is raised; raising it alone leaves an empty name
    // paired with the value 0.
    static constexpr std::array<std::pair<std::string_view, E>, 5> members{{
        {"Fire", E::Fire}, {"Water", E::Water}, {"Earth", E::Earth}, {"Light", E::Light}, {"Dark", E::Dark}}};
};

template <>
struct EnumMembers<CardType::CharacterClass> {
    using E = CardType::CharacterClass;
    static constexpr std::array<std::pair<std::string_view, E>, 5> members{{{"Healer", E::Healer},
        {"Guard", E::Guard}, {"Attack", E::Attack}, {"Support", E::Support}, {"Hexmancer", E::Hexmancer}}};
};
