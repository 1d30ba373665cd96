/*
 * Builds one CardLevel from a title-data row in which every column is required.
 */
#include "game/foundation/titledata/cards/CardLevelScriptableObject.h"

CardLevelScriptableObject::CardLevel CardLevelScriptableObject::CardLevel::FromRow(const TitleDataTable::Row& row) {
    CardLevel data;
    data.level = row.Integer("Level");
    data.exp = row.Integer("EXP");
    data.coin = row.Integer("Coin");
    data.elementMaterial = row.Integer("Element Material");
    data.universalMaterial = row.Integer("Universal Material");
    data.eachLevelStrengthen = row.Decimal("Each Level Strengthen");
    // Columns are matched exactly, so this key must equal the sheet's header letter for letter or
    // Decimal fails it as missing.
    data.bonusStrengthen = row.Decimal("Bonus Stengthen");
    return data;
}
