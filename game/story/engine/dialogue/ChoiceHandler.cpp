/*
 * Turns "@choice" rows into events. The first word of the rewritten Line picks the path: a
 * creating verb builds a Choice, raises onChoiceCreated and steps the story, while another verb
 * raises onChooseChoice and does not step here. DialogHandler listens to both events and passes
 * them to the window in use.
 */
#include "game/story/engine/dialogue/ChoiceHandler.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryText.h"

namespace Tavrek::Story {

using StoryText::JoinFrom;
using StoryText::ParseInt;

void ChoiceHandler::Awake() {
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

void ChoiceHandler::OnPlotExecute(Plot& plot) {
    auto* story = StoryHandler::Instance();
    const std::string& bookId = story->bookId();
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, bookId);
    if (!plot.IsCommand() || plot.Keyword() != "@choice") return;
    const auto words = StoryText::Words(plot.Line);
    const std::string verb = engine::ToLowerInvariant(words[0]);
    // Takes a zero-based index but reports it one-based: a missing word(1) throws "word 2 is
    // missing".
    auto word = [&words](size_t i) -> const std::string& {
        if (i >= words.size()) throw std::invalid_argument(engine::Format("word {0} is missing", i + 1));
        return words[i];
    };
    if (verb == "creates" || verb == "createsvar") {
        // The Choice is a local, so a listener that needs it after the event must copy it.
        Choice choice{word(1), ParseInt(word(2)), {}, &plot};
        const std::string text = JoinFrom(words, 3);
        engine::Debug::Log("Check Label: " + text);
        if (verb == "creates") {
            choice.label = text;
        } else {
            // For "createsvar A 5 Yes/No" the label is "Yes" and the pref for A keeps "Yes/No".
            // Without a slash, find gives npos and the label is the whole text.
            choice.label = text.substr(0, text.find('/'));
            StoryPrefs::SetString(bookId + "/ChoiceVar_" + choice.name, text);
        }
        onChoiceCreated.Invoke(choice);
        story->NextPlot(1);
    } else if (verb == "createsvar_v") {
        const std::string& version = word(1);
        Choice choice{word(2), ParseInt(word(3)), {}, &plot};
        const std::string text = JoinFrom(words, 4);
        engine::Debug::Log("(createsvar_v) comand = " + words[0]);
        engine::Debug::Log("(createsvar_v) label content = " + text);
        for (size_t i = 0; i < words.size(); ++i) engine::Debug::Log(engine::Format("command line{0}:{1}", i, words[i]));
        choice.label = text.substr(0, text.find('/'));
        // The version word comes before the name: "createsvar_v 2 A 5 Yes/No" stores
        // "Yes/No/chapter version 2".
        StoryPrefs::SetString(bookId + "/ChoiceVar_" + choice.name, text + "/chapter version " + version);
        onChoiceCreated.Invoke(choice);
        story->NextPlot(1);
    } else {
        onChooseChoice.Invoke(plot);
    }
}

}  // namespace Tavrek::Story
