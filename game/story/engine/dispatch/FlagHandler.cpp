/*
 * Replaces the choice tokens in the line of each row played, then carries out the flag commands,
 * storing each flag as an integer per book and stepping the story on.
 */
#include "game/story/engine/dispatch/FlagHandler.h"

#include "engine/core/Prefs.h"
#include "engine/text/Strings.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"

namespace Tavrek::Story {

void FlagHandler::Awake() {
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

void FlagHandler::OnPlotExecute(Plot& plot) {
    auto* story = StoryHandler::Instance();
    // Done before the command check, since dialogue lines carry tokens too and flag names may hold
    // them.
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, story->bookId());
    if (!plot.IsCommand()) return;
    const std::string keyword = plot.Keyword();
    if (keyword != "@flag" && keyword != "@clearflag") return;
    StoryPrefs::SetInt(story->bookId() + "_Flag_" + plot.Line, engine::Contains(keyword, "clear") ? 0 : 1);
    story->NextPlot(1);
}

bool FlagHandler::GetFlag(const std::string& flag) const {
    return engine::Prefs::GetInt(StoryHandler::Instance()->bookId() + "_Flag_" + flag, 0) == 1;
}

}  // namespace Tavrek::Story
