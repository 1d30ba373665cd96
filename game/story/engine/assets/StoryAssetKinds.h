#pragma once
// The story's asset kinds, written once: the keyword of the rows that name an asset, which word of
// the row is the asset's name, and whether the chapter start downloads the kind into a loading job
// of its own. Registration, the downloads and the count of download jobs all read this table.
#include <string_view>
#include <vector>

#include "game/story/engine/assets/AddressableAssetHandler.h"

namespace Tavrek::Story {

struct StoryAssetKind {
    enum class Word { First, Last };
    // Empty for the characters, registered by the speakers of dialogue rows rather than a keyword.
    std::string_view keyword;
    Word word = Word::Last;
    bool downloaded = true;
    StoryAssetRegistry* (*registry)() = nullptr;
};

// In download order (the order of the story download jobs).
const std::vector<StoryAssetKind>& StoryAssetKinds();
// The kind whose rows carry this keyword (lower-cased); none for other rows.
const StoryAssetKind* StoryAssetKindOf(std::string_view keyword);
// How many kinds the chapter start downloads: one loading job each.
int DownloadedStoryAssetKinds();

}  // namespace Tavrek::Story
