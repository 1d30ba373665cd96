/*
 * Holds one chapter's record together with its stories, and passes Dispose on to the nested
 * records.
 */
#pragma once
// A chapter of a server book: its number, texts, price and stories.
#include <memory>
#include <string>
#include <vector>

#include "game/catalogue/Document.h"
#include "game/story/engine/dispatch/Story.h"

class Chapter : public Document {
public:
    int index = 0;
    std::string bookId;
    std::string title;
    std::string desc;
    std::string coverUrl;
    std::shared_ptr<CostType> costType;
    int cost = 0;
    std::vector<std::shared_ptr<Tavrek::Story::Story>> story;

    void Dispose() override {
        bookId.clear();
        title.clear();
        desc.clear();
        coverUrl.clear();
        if (costType) costType->Dispose();
        // Null entries are tolerated. Stories are shared, so disposing them here also empties them
        // for other holders of the same objects.
        for (auto& s : story)
            if (s) s->Dispose();
        story.clear();
    }
};
