#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/TitleDataTable.h"

// Weekly side stories (title data "EventSideStoriesList").
class EventSideStoriesListScriptableObject {
public:
    struct Story {
        std::string gameBookID;
        std::string bookName;  // not filled from title data
        std::vector<std::string> serverBookID;  // the content server's book id per language

        static Story FromRow(const TitleDataTable::Row& row);
    };

    std::vector<Story> storyList;
};
