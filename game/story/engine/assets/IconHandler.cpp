/*
 * Answers "@icon" rows by loading the named sprite and setting it on the player's or the caller's
 * side. OnPlotExecute hands the file name to Row, which waits for LoadIconImage before advancing,
 * so the next row runs with the picture already in place.
 */
#include "game/story/engine/assets/IconHandler.h"

#include "engine/core/Debug.h"
#include "game/story/engine/dispatch/StoryPrefs.h"
#include "game/story/engine/dispatch/StoryText.h"
#include "game/story/engine/dispatch/RowFault.h"

namespace Tavrek::Story {

void IconHandler::Awake() {
    AddressableAssetHandler::Awake();
    if (!m_instance) m_instance = this;
}

void IconHandler::OnPlotExecute(Plot& plot) {
    plot.Line = ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId());
    if (!plot.IsCommand() || plot.Keyword() != "@icon") return;
    const std::string filename = StoryText::Words(plot.Line).front();
    if (filename.empty()) {
        SkipFaultyRow(plot, "the row names no file");
        return;
    }
    Row(filename);
}

engine::Task<> IconHandler::Row(std::string filename) {
    co_await LoadIconImage(filename);
    NextRow();
}

engine::Task<> IconHandler::LoadIconImage(std::string filename) {
    PhoneCallIcon* record = co_await Get(filename);
    if (!record || !record->asset) co_return;
    // "player_anna" goes to icon_player, "anna" to icon. The name is stored only once the sprite
    // was found, so a missing file leaves the earlier picture and record.
    if (filename.find("player") != std::string::npos) {
        icon_player = record->asset;
        StoryPrefs::SetString(StoryPrefs::ChapterKey("IconPlayer"), filename);
    } else {
        icon = record->asset;
        StoryPrefs::SetString(StoryPrefs::ChapterKey("Icon"), filename);
    }
}

}  // namespace Tavrek::Story
