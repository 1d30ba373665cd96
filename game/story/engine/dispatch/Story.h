#pragma once
// A chapter's story record: where its script comes from, and the script once loaded. Server
// books read the file cached under books/<book>/chapters/<chapter>/<story id>.json; built-in
// books ("Offline" in the id) read the resource <book>/<language>/<chapter>, or its "_v1" or
// "_v2" form chosen by bookId + "/StoryVersion".
#include <optional>
#include <string>
#include <vector>

#include "engine/core/tasks/Task.h"
#include "game/catalogue/Document.h"
#include "game/story/engine/dispatch/Plot.h"

namespace Tavrek::Story {

class Story : public Document {
public:
    std::string name;
    std::string status;
    std::string url;
    // None until loaded.
    std::optional<std::vector<Plot>> plots;

    // Fills plots; never fails to the caller: a failure is logged and plots left as they were.
    engine::Task<> LoadPlots(std::string bookId, int chapterIndex, bool isOnline);
    void Dispose() override;
};

}  // namespace Tavrek::Story
