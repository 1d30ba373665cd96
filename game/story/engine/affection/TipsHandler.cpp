/*
 * Plays the tip panel and the end button of the story. Rows arrive through OnPlotExecute, which
 * either steps on at once or leaves the story waiting for a button; the button methods then hide
 * what was shown and step on. Both directions of the panel's fade share one routine handle, so at
 * most one fade drives the panel.
 */
#include "game/story/engine/affection/TipsHandler.h"

#include <stdexcept>

#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/RowFault.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/dispatch/StoryUi.h"

namespace Tavrek::Story {

void TipsHandler::Awake() {
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
    if (nextPlotButton) nextPlotButton->onClick.Add([this] { ButtonNextPlot(); }, this);
}

void TipsHandler::OnDestroy() {
    if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.RemoveOwner(this);
}

void TipsHandler::OnPlotExecute(Plot& plot) {
    auto* story = StoryHandler::Instance();
    // Done for each row, commands or not, and written back into the row, so the tip's words below
    // already have their choice variables filled in.
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, story->bookId());
    if (!plot.IsCommand()) return;
    const std::string keyword = plot.Keyword();
    if (keyword == "@tipsvornend") {
        StoryUi::Show(vornendButtonObject, true);
    } else if (keyword == "@tipsvornendstopgrey") {
        StoryUi::Show(greyOverlay, false);
        story->NextPlot(1);
    } else if (keyword == "@tips") {
        ShowTip(plot);
    }
}

// The first word is the icon index and the rest is the text: "2 Be kind" picks icon 2 and shows
// "Be kind ". An index outside the list leaves the icon as it was, and the text still shows.
void TipsHandler::ShowTip(Plot& plot) {
    const auto words = StoryText::Words(plot.Line);
    int index = 0;
    try {
        index = StoryText::ParseInt(words[0]);
    } catch (const std::invalid_argument&) {
        SkipFaultyRow(plot, "the icon index \"" + words[0] + "\" is not a whole number");
        return;
    }
    fadeInFinished = false;
    std::string text;
    for (size_t i = 1; i < words.size(); ++i) text += words[i] + " ";
    if (index >= 0 && index < static_cast<int>(allTipIcons.size()) && tipIcon) tipIcon->sprite = allTipIcons[index];
    StoryUi::SetText(tipContent, text);
    if (AutoPlayDialog::instance) AutoPlayDialog::instance->currentWindow = -1;
    StartFade(true);
}

void TipsHandler::StartFade(bool fadeIn) {
    if (fade_) StopRoutine(fade_);
    fade_ = StartRoutine(IEFading(fadeIn));
}

// The timer starts at 0 to fade in and at the full fade time to fade out. The continue button
// appears only once a fade-in has ended; a fade-in stopped early never gets that far, so
// fadeInFinished stays false.
engine::Routine TipsHandler::IEFading(bool _isFadeIn) {
    float timer = _isFadeIn ? 0.f : StoryUi::kFadeSeconds;
    while (StoryUi::StepFade(tipCG, timer, _isFadeIn)) co_await engine::NextFrame{};
    if (!_isFadeIn) co_return;
    if (nextPlotButton) StoryUi::Show(&nextPlotButton->gameObject(), true);
    fadeInFinished = true;
}

// The fade-out starts before the step, so if the next row is another tip, its fade-in replaces
// this fade and not the other way round.
void TipsHandler::ButtonNextPlot() {
    if (nextPlotButton) StoryUi::Show(&nextPlotButton->gameObject(), false);
    StartFade(false);
    StoryHandler::Instance()->NextPlot(1);
}

void TipsHandler::ButtonVornEnd() {
    StoryUi::Show(vornendButtonObject, false);
    StoryUi::Show(greyOverlay, true);
    StoryHandler::Instance()->NextPlot(1);
}

}  // namespace Tavrek::Story
