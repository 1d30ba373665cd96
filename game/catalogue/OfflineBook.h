#pragma once
// The catalogue data of a built-in book (its id contains "Offline"): per-language titles and
// chapter texts, and its covers. Read-only at run time.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/images/Sprite.h"
#include "game/catalogue/Document.h"

namespace Tavrek::Story {

class OfflineBook {
public:
    struct Title {
        // Element k is the title in language index k.
        std::vector<std::string> translationValue;
    };

    std::string _id;
    Title title;
    // Per language index, a JSON array whose element n - 1 holds "title" and "description" of
    // chapter n.
    std::vector<std::string> chapterTitleAndDescJson;
    Category category;
    std::string desc;
    std::vector<Author> authors;
    std::vector<std::string> hashtags;
    Status status;
    std::shared_ptr<engine::Sprite> cover;
    // Large cover of chapter n at n - 1.
    std::vector<std::shared_ptr<engine::Sprite>> coverArr;
    std::shared_ptr<engine::Sprite> scover, scoverOff, bcover, lcover, sideStoryUnlockPopupImg;
};

// The built-in books, searched in order.
class OfflineBookshelf {
public:
    std::string m_name;
    int index = 0;
    std::vector<std::shared_ptr<OfflineBook>> books;
    Category category;
    bool isShowing = true;

    // The shelf of a JSON resource (see content/resources/OfflineBookshelf.json); an empty shelf,
    // with an error, when it is missing or malformed.
    static std::shared_ptr<OfflineBookshelf> Load(const std::string& resource);
};

}  // namespace Tavrek::Story
