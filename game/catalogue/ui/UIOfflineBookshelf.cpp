/*
 * Answers questions about built-in books from the shelf asset and runs their details popup. Title
 * and description lookups share one path: find the book, parse its chapter JSON for the current
 * language, then read one string member. Nothing parsed is kept, so a language change takes effect
 * at the next call.
 */
#include "game/catalogue/ui/UIOfflineBookshelf.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/json/JsonParse.h"
#include "engine/text/Format.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/ui/UIBookDetails.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/story/SystemController.h"

namespace Tavrek::Story::UI {
namespace {

using Json = nlohmann::json;

constexpr double kPollMs = 100;

int LangIndex() { return MultiLanguageManager::instance ? MultiLanguageManager::instance->langIndex : 0; }

// The chapter array of the book in the current language; an empty array when it is missing
// or not an array.
Json ChapterArray(const OfflineBook& book) {
    const int lang = LangIndex();
    // One JSON text per language: with three texts, indices 0 to 2 are accepted and 3 gives the
    // empty array, which callers see as a book without chapters.
    if (lang < 0 || static_cast<size_t>(lang) >= book.chapterTitleAndDescJson.size()) return Json::array();
    Json chapters = engine::TryParseJson(book.chapterTitleAndDescJson[static_cast<size_t>(lang)]);
    return chapters.is_array() ? chapters : Json::array();
}

}  // namespace

void UIOfflineBookshelf::Awake() {
    instance = this;
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RegisterUIOfflineBookshelfObject(this);
}

void UIOfflineBookshelf::OnDestroy() {
    // Clears the pointer only if it is still this shelf's, so destroying an older shelf doesn't
    // unregister a newer one.
    if (instance == this) instance = nullptr;
    if (MultiLanguageManager::instance) MultiLanguageManager::instance->RemoveUIOfflineBookshelfObject(this);
}

std::shared_ptr<OfflineBook> UIOfflineBookshelf::GetOfflineBook(const std::string& bookId) const {
    if (m_offlineBookshelf)
        for (const auto& book : m_offlineBookshelf->books)
            if (book && book->_id == bookId) return book;
    engine::Debug::LogWarning("No OfflineBook is found for story " + bookId);
    return nullptr;
}

// An unknown book is treated as one with no chapters, so it logs two warnings: one from
// GetOfflineBook and one for the chapter. The warning text is a format string that takes the book
// id as {0} and the chapter as {1}.
std::string UIOfflineBookshelf::ChapterMember(const std::string& bookId, int chapterID, const char* member,
                                              const char* missingChapterWarning) const {
    auto book = GetOfflineBook(bookId);
    const Json chapters = book ? ChapterArray(*book) : Json::array();
    // Chapter ids start at 1 while the array starts at 0: with five chapters, id 5 reads element
    // 4, and ids 0 and 6 are refused. Testing for values below 1 first keeps a negative id from
    // becoming a huge size_t.
    if (chapterID < 1 || chapters.size() < static_cast<size_t>(chapterID)) {
        engine::Debug::LogWarning(engine::Format(missingChapterWarning, bookId, chapterID));
        return "";
    }
    const Json& chapter = chapters[static_cast<size_t>(chapterID - 1)];
    if (!chapter.is_object() || !chapter.contains(member) || !chapter[member].is_string()) {
        engine::Debug::LogWarning("OfflineBook " + bookId + " json doesn't have column title " + member);
        return "";
    }
    return chapter[member].get<std::string>();
}

std::string UIOfflineBookshelf::GetOfflineBookChapterTitle(const std::string& bookId, int chapterID) const {
    return ChapterMember(bookId, chapterID, "title", "OfflineBook {0} doesn't have title for chapter {1}");
}

std::string UIOfflineBookshelf::GetOfflineBookChapterDesc(const std::string& bookId, int chapterID) const {
    return ChapterMember(bookId, chapterID, "description", "OfflineBook {0} doesn't have description for chapter {1}");
}

int UIOfflineBookshelf::GetOfflineBookChapterCount(const std::string& bookId) const {
    auto book = GetOfflineBook(bookId);
    return book ? static_cast<int>(ChapterArray(*book).size()) : 0;
}

engine::Task<> UIOfflineBookshelf::ShowBookDetails(std::string bookID) {
    auto book = GetOfflineBook(bookID);
    if (!book) {
        engine::Debug::LogWarning("No OfflineBook for bookID " + bookID + " is found!");
        co_return;
    }
    // The shelf takes no input while the popup is open; the last line of this method gives it
    // back, also when no popup could be made.
    if (m_canvasGroup) m_canvasGroup->interactable = false;
    auto* popup = engine::Popups::GetNewInstance("UIPopupBookDetails");
    bookDetailsPopup = popup;
    if (auto* details = popup ? popup->GetComponent<UIBookDetails>() : nullptr) {
        details->AssignMaxChapter(GetOfflineBookChapterCount(bookID));
        // The null chapter list marks a book that has nothing fetched; its chapter count is handed
        // over just before.
        details->Init(nullptr, bookID);
    }
    if (auto* system = SystemController::instance) {
        system->book_desc = book->desc;
        system->book_author = book->authors.empty() ? std::string() : book->authors.front().name;
    }
    if (popup) {
        popup->Show();
        // Held as a Ref and tested on each round, so the wait ends when the popup is gone as well
        // as when it is hidden. It is polled every 100 ms, starting one interval after Show.
        engine::Ref<engine::UIPopup> shown = popup;
        co_await engine::Delay(kPollMs);
        while (shown && shown->IsVisible()) co_await engine::Delay(kPollMs);
    }
    if (m_canvasGroup) m_canvasGroup->interactable = true;
}

}  // namespace Tavrek::Story::UI
