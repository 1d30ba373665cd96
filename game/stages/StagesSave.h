#pragma once
// The player's stage progress as saved under the user-data key "StagesManager": one JSON object
// with exactly five keys in declaration order, written without indentation.
//
//   {"finishedStages":[...],"ratings":{"stage_battle_main_normal_001":3},
//    "firstTimeRewardClaimedStages":[...],"affectionRewardClaimedStages":[...],"ratingMilestoneClaimed":[true]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/OrderedMap.h"

namespace stages {

struct StagesSave {
    // Stage ids finished at least once, in first-finish order; no duplicates.
    std::vector<std::string> finishedStages;
    // Best star rating per battle stage, in insertion order; a value never decreases.
    engine::OrderedMap<std::string, int> ratings;
    std::vector<std::string> firstTimeRewardClaimedStages;
    std::vector<std::string> affectionRewardClaimedStages;
    // By rating-milestone index; an index beyond the end counts as not claimed.
    std::vector<bool> ratingMilestoneClaimed;

    std::string ToJson() const;

    enum class ReadResult {
        Read,       // every key known and well formed (absent keys leave their field empty)
        Newer,      // well formed, but with keys this build does not know: read, not to be written over
        Malformed,  // not an object of the five fields: `out` is left empty
    };
    // Reads a saved text into `out`; `error` says what was wrong or unknown.
    static ReadResult FromJson(std::string_view text, StagesSave& out, std::string& error);
};

}  // namespace stages
