/*
 * Works out the server id of a book and builds the chapter and story lists that are requested
 * under it. Both lists resolve the id once, at construction, so a later language change does not
 * alter an existing list.
 */
#include "game/catalogue/ChapterList.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"

std::string ServerBookId(const std::string& bookId) {
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* record = titleData ? titleData->ReadEventSideStoriesListData(bookId) : nullptr;
    if (!record) return bookId;
    const int lang = MultiLanguageManager::instance ? MultiLanguageManager::instance->langIndex : 0;
    // A language without an entry falls back to the book's own id: with two ids stored, index 1
    // takes the second and index 2 returns bookId.
    if (lang < 0 || static_cast<size_t>(lang) >= record->serverBookID.size()) return bookId;
    return record->serverBookID[static_cast<size_t>(lang)];
}

// ServerBookId reads the member bookId, not the moved-from parameter, which relies on bookId being
// declared before serverBookId.
ChapterList::ChapterList(std::string _bookId, std::string apiUrl)
    : Collection(std::move(apiUrl)), bookId(std::move(_bookId)), serverBookId(ServerBookId(bookId)) {}

void ChapterList::Dispose() {
    Collection::Dispose();
    bookId.clear();
    serverBookId.clear();
}

engine::Task<std::optional<ChapterList::DocumentList>> ChapterList::SendFetchRequest(std::vector<std::string>) {
    // Until the content-server client is wired, a list request gets no answer.
    engine::Debug::LogWarning("No content-server client to fetch " + Path());
    // An empty optional tells Collection::Fetch that no answer came, which leaves documents absent
    // rather than an empty list.
    co_return std::nullopt;
}

StoryList::StoryList(std::string _bookId, int _chapterIndex, std::string apiUrl)
    : Collection(std::move(apiUrl)), bookId(std::move(_bookId)), serverBookId(ServerBookId(bookId)),
      chapterIndex(_chapterIndex) {}

// Server id "b1" and chapter 2 give "books/b1/chapters/2/stories".
std::string StoryList::Path() const { return engine::Format("books/{0}/chapters/{1}/stories", serverBookId, chapterIndex); }

void StoryList::Dispose() {
    Collection::Dispose();
    bookId.clear();
    serverBookId.clear();
}

engine::Task<std::optional<StoryList::DocumentList>> StoryList::SendFetchRequest(std::vector<std::string>) {
    engine::Debug::LogWarning("No content-server client to fetch " + Path());
    co_return std::nullopt;
}
