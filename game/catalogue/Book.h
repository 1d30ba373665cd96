/*
 * Holds one book's record with the pictures cached beside it, and empties both in Dispose. The
 * nested records and pictures are shared pointers that may be null, so test them before use.
 */
#pragma once
// A book of the content server: titles, covers' addresses, authors, hashtags and chapter ids.
#include <memory>
#include <string>
#include <vector>

#include "engine/media/images/Sprite.h"
#include "game/catalogue/Document.h"

class Book : public Document {
public:
    std::string title;
    std::shared_ptr<Category> category;
    std::string coverUrl, bcoverUrl, lcoverUrl, scoverUrl;
    std::string desc;
    std::vector<std::shared_ptr<Author>> authors;
    std::vector<std::string> hashtags;
    std::vector<std::string> chapters;
    std::shared_ptr<Status> status;
    // Cached pictures (not part of the record).
    std::shared_ptr<engine::Sprite> cover, scover, bcover, lcover;

    void AssignCover(std::shared_ptr<engine::Sprite> picture) { cover = std::move(picture); }
    void AssignScover(std::shared_ptr<engine::Sprite> picture) { scover = std::move(picture); }

    // The _id is kept, so a disposed book that had an id still converts to true.
    void Dispose() override {
        title.clear();
        // The nested record is emptied but the pointer stays, so other holders of the same
        // category see its name cleared too.
        if (category) category->Dispose();
        coverUrl.clear();
        bcoverUrl.clear();
        lcoverUrl.clear();
        scoverUrl.clear();
        desc.clear();
        for (auto& author : authors)
            if (author) author->Dispose();
        authors.clear();
        hashtags.clear();
        chapters.clear();
        if (status) status->Dispose();
        // This gives up the book's share of the pictures; a sprite held elsewhere stays alive.
        cover = scover = bcover = lcover = nullptr;
    }
};
