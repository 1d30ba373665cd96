/*
 * Plays "@phone call" rows: it reads the verb, checks the words, then switches the dialogue mode
 * and hands the contact to the call screen. The checks come before any change of mode or screen,
 * so a rejected row leaves both as they were and goes to SkipFaultyRow. Of the accepted verbs only
 * "ends" steps the story from here.
 */
#include "game/story/engine/phone/PhoneCallHandler.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dialogue/DialogHandler.h"
#include "game/story/engine/assets/IconHandler.h"
#include "game/story/engine/phone/MessengerHandler.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/reader/choices/UIPhoneCall.h"
#include "game/story/engine/dispatch/RowFault.h"

namespace Tavrek::Story {

void PhoneCallHandler::Awake() {
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

void PhoneCallHandler::Start() { ShowCallScreen(false); }

void PhoneCallHandler::ShowCallScreen(bool stat) {
    if (m_phoneCall) m_phoneCall->gameObject().SetActive(stat);
}

void PhoneCallHandler::ScriptError(const Plot& plot, const std::string& reason) {
    // Line does not hold the keyword, so it is put back to quote the row: Line "rings Anna" is
    // reported as "@phone call rings Anna" is not a phone call command.
    SkipFaultyRow(plot, "\"@phone call " + plot.Line + "\" " + reason);
}

engine::Task<> PhoneCallHandler::OnPlotExecute(Plot& plot) {
    auto* story = StoryHandler::Instance();
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, story->bookId());
    if (plot.Keyword() != "@phone call") co_return;
    const std::vector<std::string> words = StoryText::Words(plot.Line);
    const std::string verb = engine::ToLowerInvariant(words[0]);
    // Handled before the contact and screen checks, so hanging up needs neither.
    if (verb == "ends") {
        DialogHandler::Instance()->dialogType = DialogHandler::DialogType::NORMAL;
        ShowCallScreen(false);
        story->NextPlot(1);
        co_return;
    }
    if (verb != "dials" && verb != "from") {
        ScriptError(plot, "is not a phone call command");
        co_return;
    }
    // Words keeps empty words, so "dials  Anna" with two blanks has an empty second word and is
    // rejected.
    if (words.size() < 2 || words[1].empty()) {
        ScriptError(plot, "names no contact");
        co_return;
    }
    float seconds = 0;
    // Only "dials" reads a wait; a third word on a "from" row is ignored. The contact is a single
    // word, so "dials Anna Lee" tries "Lee" as the wait and is reported.
    if (verb == "dials") {
        if (words.size() < 3) {
            seconds = static_cast<float>(engine::Random::Range(3, 5));
        } else {
            try {
                seconds = static_cast<float>(StoryText::ParseDecimal(words[2]));
            } catch (const std::invalid_argument&) {
                ScriptError(plot, "has a dialling wait that is no number");
                co_return;
            }
        }
    }
    // Must come before the lines below, which use m_phoneCall without a check of their own.
    if (!m_phoneCall) {
        ScriptError(plot, "has no call screen");
        co_return;
    }
    DialogHandler::Instance()->dialogType = DialogHandler::DialogType::PHONE_CALL;
    ShowCallScreen(true);
    m_phoneCall->ChangeProfilePic(IconHandler::Exists() ? IconHandler::Instance()->icon : nullptr);
    const std::string contact = MessengerHandler::ContactName(words[1]);
    // The story goes on when the reader answers (the call screen's button).
    if (verb == "dials") co_await m_phoneCall->Dials(contact, seconds);
    else m_phoneCall->ReceiveCallFrom(contact);
}

}  // namespace Tavrek::Story
