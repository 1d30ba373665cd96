#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/TitleDataTable.h"

// Inventory items (title data "ItemData").
class ItemScriptableObject {
public:
    struct ItemData {
        std::string itemID;
        std::vector<std::string> itemName;
        std::string itemDesc;  // one text for all languages

        static ItemData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<ItemData> itemDataList;
};
