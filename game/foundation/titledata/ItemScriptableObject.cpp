/*
 * Builds one inventory item from a title-data row, with a localised name but a single description.
 */
#include "game/foundation/titledata/ItemScriptableObject.h"

ItemScriptableObject::ItemData ItemScriptableObject::ItemData::FromRow(const TitleDataTable::Row& row) {
    ItemData data;
    data.itemID = row.Text("ItemId");
    data.itemName = row.Localised("ItemName");
    data.itemDesc = row.Text("ItemDescription");
    return data;
}
