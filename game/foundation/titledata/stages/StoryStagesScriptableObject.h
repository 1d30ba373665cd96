#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/RewardData.h"
#include "game/foundation/titledata/TitleDataTable.h"

// Story stages, one chapter of the built-in book each (title data "StoryStagesData").
class StoryStagesScriptableObject {
public:
    using RewardData = ::RewardData;

    struct StoryStagesData {
        std::string stageID;
        int oldChapterID = 0;
        std::string imageInMap;
        std::string name;
        std::string desc;
        int energyRequired = 0;
        std::string unlockRequirement;
        std::vector<RewardData> firstClearReward;
        std::string affectionReward;  // the love battle or affection dialogue of the stage

        static StoryStagesData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<StoryStagesData> storyStagesDataList;
};
