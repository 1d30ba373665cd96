#include "game/story/engine/dispatch/RowFault.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/story/engine/dispatch/StoryHandler.h"

namespace Tavrek::Story {

void SkipFaultyRow(const Plot& plot, const std::string& fault) {
    engine::Debug::LogError(engine::Format("Row {0} ({1} {2}): {3}; the row is skipped", plot.id, plot.Actor, plot.Line, fault));
    StoryHandler::Instance()->NextPlot(1);
}

}  // namespace Tavrek::Story
