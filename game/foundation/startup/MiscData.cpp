/*
 * Parses the shelf and banner lists out of a JSON document and answers membership questions by
 * linear, case-sensitive search. Loading is all or nothing: each list is read into a copy, and the
 * fields change only after all three have passed.
 */
#include "game/foundation/startup/MiscData.h"
#include "engine/json/JsonParse.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

bool ReadList(const nlohmann::json& json, const char* name, std::vector<std::string>& out) {
    // A missing list is accepted and leaves out as it was.
    if (!json.contains(name)) return true;
    if (!json[name].is_array()) return false;
    out.clear();
    for (const auto& id : json[name]) {
        // By now out may be partly filled, so callers pass a copy they can drop.
        if (!id.is_string()) return false;
        out.push_back(id.get<std::string>());
    }
    return true;
}

}  // namespace

bool MiscData::FromJson(const std::string& text) {
    auto json = engine::TryParseJson(text);
    if (!json.is_object()) return false;
    // Starting from the current values lets a document with only bookBannerID replace the banners
    // and keep both shelf lists.
    std::vector<std::string> eng = bookshelfID_Eng0, por = bookshelfID_Por1, banners = bookBannerID;
    if (!ReadList(json, "bookshelfID_Eng0", eng) || !ReadList(json, "bookshelfID_Por1", por) ||
        !ReadList(json, "bookBannerID", banners))
        return false;
    bookshelfID_Eng0 = std::move(eng);
    bookshelfID_Por1 = std::move(por);
    bookBannerID = std::move(banners);
    return true;
}

bool MiscData::ReadBookshelfMatchLanguage(const std::string& bookshelfID, int currentLangIndex) const {
    if (currentLangIndex == 0) return Contains(bookshelfID_Eng0, bookshelfID);
    if (currentLangIndex == 1) return Contains(bookshelfID_Por1, bookshelfID);
    return false;
}

bool MiscData::ReadBookshelfIncludeInGame(const std::string& bookshelfID) const {
    return Contains(bookshelfID_Eng0, bookshelfID) || Contains(bookshelfID_Por1, bookshelfID);
}
