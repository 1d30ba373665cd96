/*
 * Holds the story on a "@hold" row, either for a number of seconds or until a button is tapped.
 * The row arrives through the story's onPlotExecute event, and both kinds of hold end in a
 * NextPlot(1).
 */
#include "game/story/engine/dispatch/TimingHandler.h"

#include "engine/core/scene/GameObject.h"
#include "engine/text/Strings.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryText.h"

namespace Tavrek::Story {

void TimingHandler::Awake() {
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

void TimingHandler::Start() {
    if (buttonNext) buttonNext->onClick.Add([this] { ButtonNext(); }, this);
}

void TimingHandler::OnPlotExecute(Plot& plot) {
    // The result is written back before the keyword test, so rows of other kinds are rewritten
    // here too.
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId());
    if (!plot.IsCommand() || plot.Keyword() != "@hold") return;
    // Tested before the number is read, because ParseDecimal throws on a word.
    if (engine::ToLowerInvariant(StoryText::Words(plot.Line)[0]) == "waitforinput") {
        if (buttonNext) buttonNext->gameObject().SetActive(true);
        return;
    }
    StartRoutine(IEHold(static_cast<float>(StoryText::ParseDecimal(plot.Line))));
}

engine::Routine TimingHandler::IEHold(float duration) {
    co_await engine::WaitForSeconds(duration);
    StoryHandler::Instance()->NextPlot(1);
}

void TimingHandler::ButtonNext() {
    // Hidden before stepping: should the next row show the button again during NextPlot, hiding it
    // afterwards would undo that.
    if (buttonNext) buttonNext->gameObject().SetActive(false);
    StoryHandler::Instance()->NextPlot(1);
}

}  // namespace Tavrek::Story
