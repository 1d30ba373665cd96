/*
 * Opens and closes the in-story chat on "@messenger" rows. A "texts" row switches DialogHandler to
 * MESSENGER, finds the chat window and keeps it in m_messenger with the contact's name; a later
 * "ends" row hides that same window and clears both. The story steps on only after the window's
 * Show or Hide has been awaited.
 */
#include "game/story/engine/phone/MessengerHandler.h"

#include "engine/text/Strings.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/foundation/story/SystemController.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dialogue/DialogHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/reader/choices/UIMessenger.h"

namespace Tavrek::Story {

void MessengerHandler::Awake() {
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

std::string MessengerHandler::ContactName(const std::string& name) {
    return engine::ToLowerInvariant(name) == "unknown" ? "Unknown Number" : name;
}

engine::Task<> MessengerHandler::OnPlotExecute(Plot& plot) {
    auto* story = StoryHandler::Instance();
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, story->bookId());
    if (plot.Keyword() != "@messenger") co_return;
    const std::string verb = engine::ToLowerInvariant(StoryText::Words(plot.Line)[0]);
    if (verb == "texts") {
        DialogHandler::Instance()->dialogType = DialogHandler::DialogType::MESSENGER;
        if (SystemController::instance) SystemController::instance->ReadyMessageStateAndSaveRecord();
        auto* popup = engine::Popups::Get(kPopupName);
        m_messenger = popup ? popup->GetComponent<UI::UIMessenger>() : nullptr;
        // The popup may be absent or lack the component; the scene's own messenger is used then.
        if (!m_messenger) m_messenger = UI::UIMessenger::Instance();
        // What follows the verb is the contact, so a name with blanks stays whole: "texts Anna
        // Lee" gives "Anna Lee".
        CurrentMessengerCharacter = ContactName(engine::ReplaceAll(plot.Line, "texts ", ""));
        co_await m_messenger->Show(CurrentMessengerCharacter);
        story->NextPlot(1);
        co_return;
    }
    if (verb == "ends") {
        DialogHandler::Instance()->dialogType = DialogHandler::DialogType::NORMAL;
        if (SystemController::instance) SystemController::instance->ExitMessageState();
        // Without an open chat there is nothing to hide, but the mode is still reset and the story
        // still steps on.
        if (m_messenger) co_await m_messenger->Hide();
        m_messenger = nullptr;
        CurrentMessengerCharacter.clear();
    }
    story->NextPlot(1);
}

}  // namespace Tavrek::Story
