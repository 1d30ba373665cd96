#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/TitleDataTable.h"

// Star-rating rules named by battle stages (title data "StarRatingRequirementsData").
class StarRatingRequirementsScriptableObject {
public:
    struct StarRatingRequirementsData {
        std::string typeID;
        std::vector<std::string> desc;  // a format text, {0} takes the requirement's value
        std::string equation;

        static StarRatingRequirementsData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<StarRatingRequirementsData> starRatingRequirementsDataList;
};
