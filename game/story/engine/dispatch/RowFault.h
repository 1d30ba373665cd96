#pragma once
// A command row the handler cannot read: the fault is logged with the row and the story steps
// on once, so a faulty script never stalls the chapter.
#include <string>

#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

void SkipFaultyRow(const Plot& plot, const std::string& fault);

}  // namespace Tavrek::Story
