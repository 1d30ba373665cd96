#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/TitleDataTable.h"

// Zones of the stage map with their stages in map order (title data
// "StageMapArrangementData", named by "StageMapNameData").
class StageMapArrangementScriptableObject {
public:
    // One row of the arrangement table; rows are grouped into zones and not kept.
    struct StageMapData {
        std::string zone;
        std::string stageID;

        static StageMapData FromRow(const TitleDataTable::Row& row);
    };

    struct StageMapArrangement {
        std::string zone;
        std::string name;  // empty until a name row sets it
        std::vector<std::string> stageID;
    };

    std::vector<StageMapArrangement> stageMapArrangementList;
};
