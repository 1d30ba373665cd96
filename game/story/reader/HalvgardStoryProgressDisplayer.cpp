/*
 * Shows or hides the story-progress panel and, when showing it, sets home's top bar and back
 * action.
 */
#include "game/story/reader/HalvgardStoryProgressDisplayer.h"

#include "game/home/UIMainScreen.h"

void HalvgardStoryProgressDisplayer::EnableHalvgardStoryProgressPanel(bool state, bool _showLibrary, bool _openFromStory) {
    if (container) container->SetActive(state);
    if (!state) {
        // Cleared on hiding, so the flag does not carry over to the next opening; showLibrary and
        // openFromStory keep their last values.
        backButtonToBookDetails = false;
        return;
    }
    showLibrary = _showLibrary;
    openFromStory = _openFromStory;
    if (auto* home = UIMainScreen::instance) {
        home->EnableTopBarButtons(TopBars::kPage);
        home->SetBackBtnFunction([] {
            if (UIMainScreen::instance) UIMainScreen::instance->ShowHomeUI();
        });
    }
}
