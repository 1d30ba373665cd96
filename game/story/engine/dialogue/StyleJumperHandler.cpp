/*
 * Jumps the story to a label chosen by a saved style number. SaveStyle stores the number per book
 * and tag, and JumpTargetTag reads it back through the same key, so both key expressions must
 * change together.
 */
#include "game/story/engine/dialogue/StyleJumperHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"

namespace Tavrek::Story {

StyleJumperHandler* StyleJumperHandler::instance = nullptr;

void StyleJumperHandler::Awake() {
    instance = this;
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

void StyleJumperHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void StyleJumperHandler::OnPlotExecute(Plot& plot) {
    // The whole Line serves as the tag and is not trimmed here, so stray blanks would become part
    // of the key and the label.
    if (plot.IsCommand() && plot.Keyword() == "@stylejumper") JumpTargetTag(plot.Line);
}

void StyleJumperHandler::JumpTargetTag(const std::string& styleTag) {
    auto* story = StoryHandler::Instance();
    // With 3 saved for the tag "hair" in book "b1", the key is "b1_StyleSave_hair" and the label
    // "hair-3".
    const int n = engine::Prefs::GetInt(story->bookId() + "_StyleSave_" + styleTag, 1);
    const std::string label = styleTag + "-" + std::to_string(n);
    // JumpTo takes the place of the usual NextPlot(1) for this row.
    if (Plot* target = story->FindPlot("@Tag", label, 0)) return story->JumpTo(target->id);
    engine::Debug::LogError("No label \"" + label + "\" for the style jump; the story stops here");
}

void StyleJumperHandler::SaveStyle(const std::string& styleTag, int styleChose) {
    StoryPrefs::SetInt(StoryHandler::Instance()->bookId() + "_StyleSave_" + styleTag, styleChose);
}

}  // namespace Tavrek::Story
