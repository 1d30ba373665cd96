/*
 * Carries a text box row from script to tap. OnPlotExecute shows the text, waits for the character
 * and the delay, then enables the button; ButtonNextPlot hides the box and steps the story.
 * Derived classes supply the keyword, the box and the staging.
 */
#include "game/story/engine/dialogue/TextBoxHandlerBase.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryText.h"

namespace Tavrek::Story {

void TextBoxHandlerBase::Awake() {
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

void TextBoxHandlerBase::Start() {
    if (nextPlotButton) nextPlotButton->onClick.Add([this] { ButtonNextPlot(); }, this);
    EnableBox(false);
}

std::string TextBoxHandlerBase::BoxText(const std::vector<std::string>& words) {
    std::string text;
    for (size_t i = 1; i < words.size(); ++i)
        text += (words[i] == "@Player" ? engine::Prefs::GetString("PlayerName", "") : words[i]) + " ";
    return text;
}

engine::Task<> TextBoxHandlerBase::OnPlotExecute(Plot& plot) {
    auto* story = StoryHandler::Instance();
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, story->bookId());
    if (!plot.IsCommand() || plot.Keyword() != Keyword()) co_return;
    // A row without a Line has nothing to show or tap, so it is logged and passed over.
    if (!plot.hasLine) {
        engine::Debug::LogError(ErrorMessage());
        story->NextPlot(1);
        co_return;
    }
    const std::vector<std::string> words = StoryText::Words(plot.Line);
    const std::string character = words.empty() ? std::string() : words[0];
    ShowText(character, BoxText(words));
    try {
        co_await PutOnStage(character, plot.Expression);
    } catch (const std::exception& e) {
        // The box still opens for the tap: the line is read without its character.
        engine::Debug::LogError(std::string(ErrorMessage()) + ": " + e.what());
    }
    // The delay counts from the end of the staging, not from when the text appears.
    co_await engine::Delay(kButtonDelayMs);
    if (nextPlotButton) nextPlotButton->interactable = true;
}

void TextBoxHandlerBase::ButtonNextPlot() {
    // Switched off first, so a further tap does not step the story again; the next row of this box
    // enables it.
    if (nextPlotButton) nextPlotButton->interactable = false;
    EnableBox(false);
    StoryHandler::Instance()->NextPlot(1);
}

}  // namespace Tavrek::Story
