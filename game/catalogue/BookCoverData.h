#pragma once
// The layout of a cover set: banner covers, covers and small covers, each a picture and the
// path it is looked up by.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/images/Sprite.h"

class BookCoverData {
public:
    struct BookCover {
        std::string imageUrl;
        std::shared_ptr<engine::Sprite> imageSprite;
    };
    std::vector<BookCover> bookBannerCovers;
    std::vector<BookCover> bookCovers;
    std::vector<BookCover> bookSmallCovers;
};
