/*
 * Records which endings the reader has reached and reacts to the two story rows that concern them.
 * The flags live in the preferences, so the static readers and writers need no instance; the
 * component itself only listens for rows between Awake and OnDestroy. Saving and reading an ending
 * both lower-case its name, which keeps them on the same key.
 */
#include "game/story/engine/affection/HalvgardStoryEndHandler.h"

#include <algorithm>
#include <array>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Strings.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/reader/popups/UIPopupEndings.h"
#include "game/story/reader/popups/UIPopupUnlockGallery.h"
#include "game/story/engine/dispatch/RowFault.h"

using Tavrek::Story::Plot;
using Tavrek::Story::StoryHandler;
using Tavrek::Story::NextRow;
namespace StoryPrefs = Tavrek::Story::StoryPrefs;

namespace {
constexpr std::array<const char*, 6> kEndings{"aizen", "jun", "ronin", "normal", "all", "alone"};
const char* const kStoryEnd = "HalvgardStoryEnd";
std::string SplitKey(const std::string& name) { return "HalvgardStoryEndSplit_" + name; }
}  // namespace

// The whole string must match one ending after lower-casing: "Jun" sets
// "HalvgardStoryEndSplit_jun", while a name with extra words is logged and nothing is stored.
void HalvgardStoryEndHandler::SaveHalvgardStoryEndSplit(const std::string& str) {
    const std::string name = engine::ToLowerInvariant(str);
    if (std::none_of(kEndings.begin(), kEndings.end(), [&](const char* e) { return name == e; })) {
        engine::Debug::LogError("Save Halvgard Story Character End: incorrect name: " + name);
        return;
    }
    StoryPrefs::SetInt(SplitKey(name), 1);
    if (name == "normal") SaveHalvgardStoryShortEnd();
}

void HalvgardStoryEndHandler::SaveHalvgardStoryShortEnd() { StoryPrefs::SetInt(kStoryEnd, 1); }

bool HalvgardStoryEndHandler::ReadHalvgardStoryEndedSplit(const std::string& str) {
    return engine::Prefs::HasKey(SplitKey(engine::ToLowerInvariant(str)));
}

// Needs the three characters' own endings; having "all", "normal" or "alone" recorded does not
// count towards it.
bool HalvgardStoryEndHandler::ReadHalvgardStoryAllCharacterEnded() {
    return ReadHalvgardStoryEndedSplit("aizen") && ReadHalvgardStoryEndedSplit("jun") &&
           ReadHalvgardStoryEndedSplit("ronin");
}

// The key is deleted, not set to 0, because ReadStoryEnded tests only that it exists.
void HalvgardStoryEndHandler::ClearHalvgardStoryEnd() { StoryPrefs::DeleteKey(kStoryEnd); }

bool HalvgardStoryEndHandler::ReadStoryEnded() { return engine::Prefs::HasKey(kStoryEnd); }

void HalvgardStoryEndHandler::Awake() {
    instance = this;
    StoryHandler::Instance()->onPlotExecute.Add([this](Plot& plot) { OnPlotExecute(plot); }, this);
}

void HalvgardStoryEndHandler::OnDestroy() {
    if (StoryHandler::HasInstance()) StoryHandler::Instance()->onPlotExecute.RemoveOwner(this);
    // Cleared only if it still points here, so a newer handler that took the slot keeps it.
    if (instance == this) instance = nullptr;
}

void HalvgardStoryEndHandler::OnPlotExecute(Plot& plot) {
    if (!plot.IsCommand()) return;
    const std::string keyword = plot.Keyword();
    if (keyword == "@halvgardcharacterstoryend") {
        SaveHalvgardStoryEndSplit(plot.Line);
        // Told before the story steps on, so the popup already has the name when later rows run.
        if (UIPopupUnlockGallery::instance) UIPopupUnlockGallery::instance->unlockingEndingItemPlotName = plot.Line;
        NextRow();
    } else if (keyword == "@endingspopup") {
        if (auto* popup = Tavrek::Story::UI::UIPopupEndings::instance) {
            popup->EnablePopup(true);
            // No step here: the story waits on the open popup. Without a popup the row is skipped
            // instead, as nothing could continue it.
            return;
        }
        SkipFaultyRow(plot, "the scene has no endings popup");
    }
}
