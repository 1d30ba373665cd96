/*
 * Builds a bookshelf from a JSON text resource, with its books and their pictures. Load parses the
 * text and hands each entry of "books" to ReadBook, which calls Picture for the images. Missing
 * pictures only cost a warning and leave a null sprite, while malformed JSON throws up to Load,
 * which logs it and returns a shelf without books.
 */
#include "game/catalogue/OfflineBook.h"

#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/scene/Resources.h"
#include "engine/json/JsonNumber.h"
#include "engine/json/JsonParse.h"
#include "engine/media/images/Texture2D.h"

namespace Tavrek::Story {
namespace {

using Json = nlohmann::json;

// A picture resource (a PNG without its extension), or none.
std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
    // An empty path means the book names no such picture, so it yields none without a warning.
    if (path.empty()) return nullptr;
    auto bytes = engine::Resources::LoadBytes(path);
    // The 1 by 1 size is just a start; the sprite's rectangle is taken from the texture after
    // LoadImage has run.
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    if (!bytes || !texture->LoadImage(*bytes)) {
        engine::Debug::LogWarning("No built-in book picture " + path);
        return nullptr;
    }
    return engine::Sprite::Create(texture, engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
}

std::shared_ptr<OfflineBook> ReadBook(const Json& j) {
    auto book = std::make_shared<OfflineBook>();
    // The id is the one required field: at() throws when it is missing, whereas value() falls back
    // to a default. A field present with the wrong type throws in either case.
    book->_id = j.at("_id").get<std::string>();
    book->title.translationValue = j.value("title", std::vector<std::string>{});
    // Entries are stored as JSON text, not parsed further here.
    for (const auto& chapters : j.value("chapters", Json::array())) book->chapterTitleAndDescJson.push_back(chapters.dump());
    book->category.name = j.value("category", "");
    book->desc = j.value("desc", "");
    for (const auto& name : j.value("authors", std::vector<std::string>{})) {
        book->authors.emplace_back();
        book->authors.back().name = name;
    }
    book->hashtags = j.value("hashtags", std::vector<std::string>{});
    book->status.name = j.value("status", "");
    book->status.published = true;
    book->cover = Picture(j.value("cover", ""));
    // A picture that fails to load is still pushed, as null, so positions in coverArr match the
    // list in the JSON.
    for (const auto& path : j.value("coverArr", std::vector<std::string>{})) book->coverArr.push_back(Picture(path));
    book->scover = Picture(j.value("scover", ""));
    book->scoverOff = Picture(j.value("scoverOff", ""));
    book->bcover = Picture(j.value("bcover", ""));
    book->lcover = Picture(j.value("lcover", ""));
    book->sideStoryUnlockPopupImg = Picture(j.value("sideStoryUnlockPopupImg", ""));
    return book;
}

}  // namespace

std::shared_ptr<OfflineBookshelf> OfflineBookshelf::Load(const std::string& resource) {
    // Created before anything can fail, so the caller gets a shelf object, never null, even
    // without the resource.
    auto shelf = std::make_shared<OfflineBookshelf>();
    auto text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Debug::LogError("No built-in bookshelf " + resource);
        return shelf;
    }
    try {
        const Json j = engine::ParseJson(*text);
        shelf->m_name = j.value("m_name", "");
        // The index is optional, but one that is present and not a whole number in int range, such
        // as 1.5, fails the whole load.
        if (j.contains("index")) {
            const auto index = engine::JsonInteger<int>(j["index"]);
            if (!index) throw std::out_of_range("index " + j["index"].dump() + " is not a whole number in range");
            shelf->index = *index;
        }
        shelf->category.name = j.value("category", "");
        for (const auto& book : j.at("books")) shelf->books.push_back(ReadBook(book));
    } catch (const std::exception& e) {
        engine::Debug::LogError("Built-in bookshelf " + resource + " is malformed: " + e.what());
        // One bad book drops those read before it as well, so a shelf is never half filled; the
        // name, index and category already read remain.
        shelf->books.clear();
    }
    return shelf;
}

}  // namespace Tavrek::Story
