#pragma once
// The shelf of the built-in books: every part asks it (through its static instance) for a
// built-in book, its chapter titles, descriptions and chapter count, and it opens the
// book-details page of a built-in book. It is on the language manager's refresh list.
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/text/Text.h"
#include "game/catalogue/OfflineBook.h"

namespace engine {
class UIPopup;
}

namespace Tavrek::Story::UI {

class UIOfflineBookshelf : public engine::Component {
public:
    static inline UIOfflineBookshelf* instance = nullptr;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    engine::Ref<engine::Text> m_titleText;
    std::shared_ptr<OfflineBookshelf> m_offlineBookshelf;
    engine::Ref<engine::UIPopup> bookDetailsPopup;

    // The first book with exactly that id; null with a warning.
    std::shared_ptr<OfflineBook> GetOfflineBook(const std::string& bookId) const;
    // "" with a warning when the chapter or its member is missing.
    std::string GetOfflineBookChapterTitle(const std::string& bookId, int chapterID) const;
    std::string GetOfflineBookChapterDesc(const std::string& bookId, int chapterID) const;
    // Chapters of the book in the current language (0 for an unknown book).
    int GetOfflineBookChapterCount(const std::string& bookId) const;
    // Opens "UIPopupBookDetails" for the book; completes when that popup has closed.
    engine::Task<> ShowBookDetails(std::string bookID);
    void RefreshLanguageDisplay() {}

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string ChapterMember(const std::string& bookId, int chapterID, const char* member,
                              const char* missingChapterWarning) const;
};

}  // namespace Tavrek::Story::UI
