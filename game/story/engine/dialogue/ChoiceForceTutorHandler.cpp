/*
 * Answers "@choiceforce" rows: it asks for the tutorial page, calls the forced display of UIChoice
 * and steps the story by one. The "choiceForceSeen" pref gates just the page, so a later row still
 * forces the display. The subscription made in Awake is removed in OnDestroy.
 */
#include "game/story/engine/dialogue/ChoiceForceTutorHandler.h"

#include "engine/core/Prefs.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryUi.h"
#include "game/story/reader/choices/UIChoice.h"

namespace Tavrek::Story {

void ChoiceForceTutorHandler::Awake() {
    instance = this;
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

void ChoiceForceTutorHandler::OnDestroy() {
    if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.RemoveOwner(this);
    if (instance == this) instance = nullptr;
}

void ChoiceForceTutorHandler::OnPlotExecute(Plot& plot) {
    if (!plot.IsCommand() || plot.Keyword() != "@choiceforce") return;
    EnableChoiceForcePage(true);
    UI::UIChoice::ForceDisplay();
    StoryHandler::Instance()->NextPlot(1);
}

void ChoiceForceTutorHandler::EnableChoiceForcePage(bool stat) {
    if (!stat) {
        StoryUi::Show(choiceForceTutorPage, false);
        return;
    }
    // The flag is written before the page opens, so a second request returns here. Hiding takes
    // the branch above and works whether or not the flag is set.
    if (SeenChoiceForce()) return;
    SeeChoiceForce();
    StoryUi::Show(choiceForceTutorPage, true);
}

bool ChoiceForceTutorHandler::SeenChoiceForce() const { return engine::Prefs::HasKey("choiceForceSeen"); }
void ChoiceForceTutorHandler::SeeChoiceForce() { StoryPrefs::SetInt("choiceForceSeen", 1); }

}  // namespace Tavrek::Story
