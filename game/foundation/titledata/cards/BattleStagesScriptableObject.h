/*
 * Holds the battle stages as plain values that own their strings and lists, so a stage stays
 * usable after the table it was read from is gone. FromRow is the way from a title-data row to a
 * stage.
 */
#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/RewardData.h"
#include "game/foundation/titledata/TitleDataTable.h"

// Battle stages (title data "BattleStagesData").
class BattleStagesScriptableObject {
public:
    using RewardData = ::RewardData;

    // The value is 0 both when the text gives 0 and when it gives no number.
    struct RequirementData {
        std::string requirementID;  // a star-rating requirement's "Type ID"
        int value = 0;
    };

    struct WaveData {
        std::string monsterID;
        int monsterLevel = 0;
    };

    struct EnemiesData {
        std::string wave;  // the property name that held the wave ("Wave1")
        std::vector<WaveData> waveDataList;
    };

    struct BattleStagesData {
        std::string stageID;
        // One entry per language, with the text of the plain column at index 0.
        std::vector<std::string> name;
        std::vector<std::string> difficultyName;
        int energyRequired = 0;
        std::string unlockRequirement;
        std::vector<RewardData> firstClearReward;
        std::vector<RewardData> oneStarRatingReward;
        std::vector<RewardData> twoStarRatingReward;
        std::vector<RewardData> threeStarRatingReward;
        // Only these rewards can have differing minimum and maximum amounts or a probability read
        // from the sheet.
        std::vector<RewardData> repeatReward;
        int dailyFirstClearBonus = 0;
        int recommendedLevel = 0;
        int recommendedPower = 0;
        // Filled from the "1 Star Rating Requirement" column.
        RequirementData clearRequirement;
        RequirementData twoRatingRequirement;
        RequirementData threeRatingRequirement;
        std::vector<EnemiesData> enemies;
        std::string map;

        static BattleStagesData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<BattleStagesData> battleStagesDataList;
};
