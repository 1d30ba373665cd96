#pragma once
#include <string>

// One reward of a stage or milestone, read from its RewardSpec text.
struct RewardData {
    std::string rewardID;
    int maxAmont = 0;
    int minAmont = 0;
    float probability = 1.0f;  // chance from 0 to 1 that the reward is granted
};
