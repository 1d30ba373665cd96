#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/TitleDataTable.h"

// Rewards of the monthly sign-in calendar (title data "MonthDailyRewardData").
class MonthDailyRewardScriptableObject {
public:
    struct MonthDailyRewardData {
        int day = 0;
        std::string reward;  // a fixed RewardSpec, kept as text

        static MonthDailyRewardData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<MonthDailyRewardData> monthDailyRewardDataList;
};
