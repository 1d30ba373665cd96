#pragma once
// One option of a choice menu; its branch starts at the row "@Choice" with this name.
#include <string>

#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

struct Choice {
    std::string name;
    int cost = 0;
    std::string label;
    Plot* plot = nullptr;  // the row that created the option
};

}  // namespace Tavrek::Story
