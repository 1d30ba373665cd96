#pragma once
// The player's stage progress as saved under the user-data key "StagesManager": one JSON object
// with the five keys in declaration order, written without indentation. Keys of other names that a
// stored record holds are not read, and are written back after the five as they were.
//
//   {"finishedStages":[...],"ratings":{"stage_battle_main_normal_001":3},
//    "firstTimeRewardClaimedStages":[...],"affectionRewardClaimedStages":[...],"ratingMilestoneClaimed":[true]}
#include <string>
#include <string_view>
#include <utility>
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
    // Keys of other names in the stored record, each with its value's JSON text, in stored order.
    std::vector<std::pair<std::string, std::string>> otherKeys;

    std::string ToJson() const;

    enum class ReadResult {
        Read,       // the five fields well formed (absent keys leave their field empty)
        Malformed,  // not an object of the five fields: `out` is left empty
    };
    // Reads a saved text into `out`; `error` says what was wrong, or names the first key of
    // another name that was kept.
    static ReadResult FromJson(std::string_view text, StagesSave& out, std::string& error);
};

}  // namespace stages
