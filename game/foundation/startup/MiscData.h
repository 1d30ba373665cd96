#pragma once
// Editor data read by the catalogue screens: which content-server bookshelves belong to which
// language, and which books show as banners.
//
//   {"bookshelfID_Eng0": ["..."], "bookshelfID_Por1": ["..."], "bookBannerID": ["..."]}
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"

class MiscData : public engine::Component {
public:
    // Shelves shown for language index 0 (English) and 1 (Portuguese).
    std::vector<std::string> bookshelfID_Eng0;
    std::vector<std::string> bookshelfID_Por1;
    std::vector<std::string> bookBannerID;

    // Fills the lists from the JSON above; false (lists unchanged) for another document.
    bool FromJson(const std::string& text);

    // Language 0: in the English list; language 1: in the Portuguese list; any other: false.
    bool ReadBookshelfMatchLanguage(const std::string& bookshelfID, int currentLangIndex) const;
    bool ReadBookshelfIncludeInGame(const std::string& bookshelfID) const;
    const std::vector<std::string>& ReadBookBannerIDList() const { return bookBannerID; }
};
