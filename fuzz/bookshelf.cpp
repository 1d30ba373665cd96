// The built-in bookshelf resource: the shelf read, then each book's chapter titles, descriptions
// and counts in a few languages.
#include "game/catalogue/OfflineBook.h"
#include "game/catalogue/ui/UIOfflineBookshelf.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string content = fuzz::ScratchFolder() + "/content";
    static auto engine = fuzz::BootEngine([](engine::Scene&) {}, content);
    static MultiLanguageManager languages;
    static Tavrek::Story::UI::UIOfflineBookshelf shelf;
    // The manager is static but its instance pointer is set anew for each input, since the end of
    // the function clears it.
    MultiLanguageManager::instance = &languages;
    fuzz::WriteFile(content + "/resources/Shelf.json", std::string_view(reinterpret_cast<const char*>(data), size));
    shelf.m_offlineBookshelf = Tavrek::Story::OfflineBookshelf::Load("Shelf");
    for (const auto& book : shelf.m_offlineBookshelf->books) {
        for (int lang : {0, 1, 14}) {
            languages.langIndex = lang;
            const int chapters = shelf.GetOfflineBookChapterCount(book->_id);
            // Probes both edges of the range: a count of 12 asks for chapters 0, 1, 2, 12 and 13.
            // A small count only repeats some lookups.
            for (int chapter : {0, 1, 2, chapters, chapters + 1}) {
                shelf.GetOfflineBookChapterTitle(book->_id, chapter);
                shelf.GetOfflineBookChapterDesc(book->_id, chapter);
            }
        }
    }
    // The shelf object outlives this call, so the loaded data is dropped by hand and the next
    // input starts without it.
    shelf.m_offlineBookshelf.reset();
    MultiLanguageManager::instance = nullptr;
    return 0;
}
