/*
 * Builds one CardData from a title-data row, where any cell that cannot be read throws and no
 * partly filled card is returned.
 */
#include "game/foundation/titledata/cards/CardInfoScriptableObject.h"

#include "engine/text/Strings.h"

CardInfoScriptableObject::CardData CardInfoScriptableObject::CardData::FromRow(const TitleDataTable::Row& row) {
    CardData data;
    auto cardId = row.NullableText("CardID");
    // Text would turn a missing cell into an empty ID, so the check uses NullableText; a present
    // but empty cell still passes.
    if (!cardId) row.Fail("CardID", "is missing");
    data.cardId = *cardId;
    data.cardName = row.Text("CardName");
    auto names = row.NullableText("CharacterName");
    if (!names) row.Fail("CharacterName", "is missing");
    data.characterName = engine::Split(*names, '/');
    data.cardDesc = row.Localised("CardDesc");
    data.elementType = row.Enumeration<CardType::ElementType>("ElementType");
    data.characterClass = row.Enumeration<CardType::CharacterClass>("CharacterClass");
    data.rarity = row.Integer("Rarity");
    data.hp = row.Integer("HP");
    data.atk = row.Integer("ATK");
    data.skill = row.Text("Skill");
    data.source = row.Localised("Source");
    return data;
}
