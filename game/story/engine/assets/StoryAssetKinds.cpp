/*
 * Holds one table that links a row keyword to the handler that registers its assets, and answers
 * lookups and counts from it. The entries carry functions rather than handler pointers, so the
 * table can be built before the handlers exist.
 */
#include "game/story/engine/assets/StoryAssetKinds.h"

#include <algorithm>

#include "game/story/characters/CharactersHandler.h"
#include "game/story/engine/assets/BackgroundHandler.h"
#include "game/story/engine/assets/BgmHandler.h"
#include "game/story/engine/assets/IconHandler.h"
#include "game/story/engine/assets/RequisiteHandler.h"
#include "game/story/engine/assets/SfxHandler.h"
#include "game/story/engine/assets/VfxHandler.h"
#include "game/story/engine/assets/VideoHandler.h"

namespace Tavrek::Story {

namespace {
template <class THandler>
StoryAssetRegistry* Registry() {
    // Runs when an entry's registry is called, so the handler is looked up afresh each time.
    return THandler::Instance();
}
using Word = StoryAssetKind::Word;
}  // namespace

const std::vector<StoryAssetKind>& StoryAssetKinds() {
    static const std::vector<StoryAssetKind> kinds{
        {"", Word::Last, true, &Registry<CharactersHandler>},
        {"@bg", Word::Last, true, &Registry<BackgroundHandler>},
        {"@req", Word::Last, true, &Registry<RequisiteHandler>},
        {"@icon", Word::First, true, &Registry<IconHandler>},  // the word the row shows
        {"@vfx", Word::Last, true, &Registry<VfxHandler>},
        {"@bgm", Word::Last, true, &Registry<BgmHandler>},
        {"@sfx", Word::Last, true, &Registry<SfxHandler>},
        {"@video", Word::Last, false, &Registry<VideoHandler>},  // not among the chapter start's downloads
    };
    return kinds;
}

const StoryAssetKind* StoryAssetKindOf(std::string_view keyword) {
    // The characters' entry has an empty keyword, so without this test a row with no keyword would
    // be taken for a character row.
    if (keyword.empty()) return nullptr;
    const auto& kinds = StoryAssetKinds();
    const auto it =
        std::find_if(kinds.begin(), kinds.end(), [&](const StoryAssetKind& k) { return k.keyword == keyword; });
    // Points into the static table, which is not changed after it is built, so callers may keep
    // the pointer.
    return it == kinds.end() ? nullptr : &*it;
}

int DownloadedStoryAssetKinds() {
    const auto& kinds = StoryAssetKinds();
    // Seven of the eight entries count at present, all but "@video".
    return static_cast<int>(
        std::count_if(kinds.begin(), kinds.end(), [](const StoryAssetKind& k) { return k.downloaded; }));
}

}  // namespace Tavrek::Story
