/*
 * Routes dialogue rows and choice events to the window that should present them. Narration is
 * recognised by the actor; for other speakers, and for choices, the shared dialogType decides.
 * After a window accepts a line, currentWindow tells AutoPlayDialog what to wait for and press.
 * The handler steps the story itself just when a window throws.
 */
#include "game/story/engine/dialogue/DialogHandler.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/engine/dialogue/ChoiceHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/reader/dialogue/UICharDialogWindow.h"
#include "game/story/reader/choices/UIChoiceWindow.h"
#include "game/story/reader/choices/UIMessenger.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"

namespace Tavrek::Story {

using UI::UICharDialogWindow;
using UI::UIChoiceWindow;
using UI::UIMessenger;
using UI::UINarratorDialogWindow;

void DialogHandler::Awake() {
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
    // ChoiceHandler raises these two events in script order: one per created option, then one when
    // the menu is complete.
    ChoiceHandler::Instance()->onChoiceCreated.Add([this](Choice& choice) { OnChoiceCreated(choice); }, this);
    ChoiceHandler::Instance()->onChooseChoice.Add([this](Plot& plot) { OnChooseChoice(plot); }, this);
}

void DialogHandler::OnPlotExecute(Plot& plot) {
    if (plot.IsCommand()) return;
    try {
        // Tested before dialogType, so narration during a chat or a call still goes to the
        // narrator window.
        if (engine::ToLowerInvariant(plot.Actor) == "narrator") {
            UINarratorDialogWindow::Instance()->OnDialogExecute(plot);
            if (AutoPlayDialog::instance) AutoPlayDialog::instance->currentWindow = 2;
            UIChoiceWindow::Instance()->AlignChoiceBox(true);
            return;
        }
        switch (dialogType) {
            case DialogType::NORMAL:
                UICharDialogWindow::Instance()->OnDialogExecute(plot);
                // Set after the window call, so a line that throws leaves the previous value in
                // place. The codes must match the cases in AutoPlayDialog: 1 character, 2
                // narrator, 3 messenger.
                if (AutoPlayDialog::instance) AutoPlayDialog::instance->currentWindow = 1;
                break;
            case DialogType::MESSENGER:
                UIMessenger::Instance()->Send(plot);
                if (AutoPlayDialog::instance) AutoPlayDialog::instance->currentWindow = 3;
                break;
            case DialogType::PHONE_CALL:
                UICharDialogWindow::Instance()->OnDialogExecute(plot);
                break;
        }
        UIChoiceWindow::Instance()->AlignChoiceBox(false);
    } catch (const std::exception& e) {
        engine::Debug::LogError(engine::Format("Skip plot [{0}]. Caused by: {1}", plot.id, e.what()));
        // The failed line offers nothing to tap, so the step here keeps the story moving.
        StoryHandler::Instance()->NextPlot(1);
    }
}

void DialogHandler::OnChoiceCreated(Choice& choice) {
    // dialogType is read anew for each event. It has to stay the same from the first option to the
    // completing row, or the options and the completion go to different places.
    if (dialogType == DialogType::MESSENGER) UIMessenger::Instance()->OnChoiceCreated(choice);
    else UIChoiceWindow::Instance()->OnChoiceCreated(choice);
}

void DialogHandler::OnChooseChoice(Plot& plot) {
    if (dialogType == DialogType::MESSENGER) UIMessenger::Instance()->OnChooseChoice();
    else UIChoiceWindow::Instance()->OnChooseChoice(plot);
}

}  // namespace Tavrek::Story
