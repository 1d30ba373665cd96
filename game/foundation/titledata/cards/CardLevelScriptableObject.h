#pragma once
#include <vector>

#include "game/foundation/titledata/TitleDataTable.h"

// Card levels with their costs and strengthen values (title data "CardLevelData").
class CardLevelScriptableObject {
public:
    struct CardLevel {
        int level = 0;
        int exp = 0;
        int coin = 0;
        int elementMaterial = 0;
        int universalMaterial = 0;
        float eachLevelStrengthen = 0;
        float bonusStrengthen = 0;

        static CardLevel FromRow(const TitleDataTable::Row& row);
    };

    std::vector<CardLevel> cardLevelList;
};
