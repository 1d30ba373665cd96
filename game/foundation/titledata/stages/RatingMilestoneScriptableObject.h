#pragma once
#include <vector>

#include "game/foundation/titledata/RewardData.h"
#include "game/foundation/titledata/TitleDataTable.h"

// Star-total milestones of the main story, addressed by position (title data
// "RatingMilestoneData").
class RatingMilestoneScriptableObject {
public:
    using RewardData = ::RewardData;

    struct RatingMilestone {
        int starRequired = 0;
        std::vector<RewardData> reward;

        static RatingMilestone FromRow(const TitleDataTable::Row& row);
    };

    std::vector<RatingMilestone> ratingMilestoneList;
};
