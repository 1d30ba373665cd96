// Chapter scripts as the content server or the built-in resources give them: the rows parsed,
// then each row's text through what every handler does with it (words, choice-variable tokens
// and their forms, the dialogue markers and the typewriter's reveal).
#include <exception>

#include "engine/core/Prefs.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/Plot.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/reader/dialogue/DialogLine.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto engine = fuzz::BootEngine([](engine::Scene&) {});
    // Choice variables that name each other, so tokens of the script expand.
    static const bool stored = [] {
        for (const char* letter : {"a", "b", "c"}) engine::Prefs::SetString(std::string("B/ChoiceVar_v") + letter, "{v_choice01|0}/x");
        engine::Prefs::SetString("B/ChoiceVar_v_choice01", "Ann/she");
        return true;
    }();
    (void)stored;
    std::vector<Tavrek::Story::Plot> plots;
    try {
        plots = Tavrek::Story::ParsePlots(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;
    }
    for (auto& plot : plots) {
        plot.Keyword();
        plot.IsCommand();
        Tavrek::Story::StoryText::Words(plot.Line);
        ChoiceVarFunction::ReturnCharName(plot.Actor, "B");
        ChoiceVarFunction::ReturnAllOptionsPlotLine(plot.Line, "B");
        std::string line = ChoiceVarFunction::ReturnPlotLine(plot.Line, "B");
        Tavrek::Story::UI::DialogLine::ForcedWait(line);
        line = Tavrek::Story::UI::DialogLine::RemoveAreaMarker(line);
        Tavrek::Story::UI::DialogLine::Reveal reveal(line, 0.011f, 0.1f);
        for (int frame = 0; frame < 4 && !reveal.finished(); ++frame) {
            const std::string label = reveal.Label();
            if (label.size() > line.size() + 512) __builtin_trap();  // only the fading few carry tags
            reveal.Advance(0.05f);
        }
    }
    return 0;
}
