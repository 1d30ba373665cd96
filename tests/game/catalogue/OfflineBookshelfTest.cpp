// The built-in shelf: chapter titles, descriptions and counts per language, its warnings, the
// shelf resource of "Offline1", and the cover catalogue's lookups.
#include <gtest/gtest.h>

#include "game/catalogue/BookCoverManager.h"
#include "game/catalogue/ui/UILoadingPopup.h"
#include "game/catalogue/ui/UIOfflineBookshelf.h"
#include "engine/core/scene/Resources.h"
#include "engine/io/FileUtil.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "tests/support/EngineFixture.h"

namespace offlineshelf_test {
namespace {

using Tavrek::Story::OfflineBook;
using Tavrek::Story::OfflineBookshelf;
using Tavrek::Story::UI::UIOfflineBookshelf;
using engine::LogLevel;

// Checks the lookups of the built-in bookshelf against a small hand-made book in two languages,
// then against the real shelf resource, and then against resource files written to a temporary
// folder. The language manager and the shelf component sit on one object, and chapter texts follow
// the manager's langIndex at the time of the call, so a test changes language by setting that
// number. Chapter numbers start at 1. A miss gives the caller an empty or null value, and the log
// warning tells which kind of miss it was.
class OfflineShelf : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        auto& go = engine::CreateGameObject("Shelf");
        language = &go.AddComponent<MultiLanguageManager>();
        shelf = &go.AddComponent<UIOfflineBookshelf>();
        auto book = std::make_shared<OfflineBook>();
        book->_id = "OfflineTest";
        // One JSON array per language, picked by langIndex. The gaps are deliberate: chapter 3 of
        // the first language has a title but no description, and the second language has a single
        // chapter, so a missing field and a missing chapter can be told apart.
        book->chapterTitleAndDescJson = {
            R"([{"title":"One","description":"First"},{"title":"Two","description":"Second"},{"title":"Three"}])",
            R"([{"title":"Um","description":"Primeiro"}])"};
        shelf->m_offlineBookshelf = std::make_shared<OfflineBookshelf>();
        shelf->m_offlineBookshelf->books.push_back(book);
    }
    MultiLanguageManager* language = nullptr;
    UIOfflineBookshelf* shelf = nullptr;
};

TEST_F(OfflineShelf, ChapterTextsAndCountFollowTheLanguage) {
    EXPECT_EQ(UIOfflineBookshelf::instance, shelf);
    EXPECT_EQ(shelf->GetOfflineBookChapterCount("OfflineTest"), 3);
    EXPECT_EQ(shelf->GetOfflineBookChapterTitle("OfflineTest", 3), "Three");
    EXPECT_EQ(shelf->GetOfflineBookChapterDesc("OfflineTest", 2), "Second");

    // Chapter 4 lies past the three entries, so the warning names the chapter. The description of
    // chapter 3 below fails differently: the entry exists but lacks the field, and the warning is
    // about the column.
    EXPECT_EQ(shelf->GetOfflineBookChapterTitle("OfflineTest", 4), "");
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "OfflineBook OfflineTest doesn't have title for chapter 4"));
    EXPECT_EQ(shelf->GetOfflineBookChapterDesc("OfflineTest", 3), "");
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "OfflineBook OfflineTest json doesn't have column title description"));

    // Nothing is reloaded after the switch. Chapter 2 exists in the first language only, and its
    // description comes back empty rather than falling back to "Second".
    language->langIndex = 1;
    EXPECT_EQ(shelf->GetOfflineBookChapterCount("OfflineTest"), 1);
    EXPECT_EQ(shelf->GetOfflineBookChapterTitle("OfflineTest", 1), "Um");
    EXPECT_EQ(shelf->GetOfflineBookChapterDesc("OfflineTest", 2), "");
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "OfflineBook OfflineTest doesn't have description for chapter 2"));
}

TEST_F(OfflineShelf, AnUnknownBookIsNullAndOpensNothing) {
    // The id differs from a real one only in letter case if compared with "OfflineTest", which is
    // enough for a miss.
    EXPECT_EQ(shelf->GetOfflineBook("offlinetest"), nullptr) << "ids match exactly";
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "No OfflineBook is found for story offlinetest"));
    auto shown = shelf->ShowBookDetails("Nope");
    // The task is already complete when the call returns, so a caller waiting on it is not left
    // hanging by an unknown book.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "No OfflineBook for bookID Nope is found!"));
}

TEST_F(OfflineShelf, TheShippedShelfHasTwelveChaptersInEveryLanguageInUseAndItsCovers) {
    shelf->m_offlineBookshelf = OfflineBookshelf::Load("OfflineBookshelf");
    auto book = shelf->GetOfflineBook("Offline1");
    ASSERT_NE(book, nullptr);
    // The indexes are not contiguous, so the title list has to reach index 14 even though 5 to 13
    // are not checked here. The at() call below makes a list that is too short fail instead of
    // reading past its end.
    for (int lang : {0, 1, 2, 3, 4, 14}) {
        SCOPED_TRACE(lang);
        language->langIndex = lang;
        EXPECT_EQ(shelf->GetOfflineBookChapterCount("Offline1"), 12);
        for (int n = 1; n <= 12; ++n) {
            EXPECT_FALSE(shelf->GetOfflineBookChapterTitle("Offline1", n).empty());
            EXPECT_FALSE(shelf->GetOfflineBookChapterDesc("Offline1", n).empty());
        }
        EXPECT_FALSE(book->title.translationValue.at(static_cast<size_t>(lang)).empty());
    }
    ASSERT_EQ(book->coverArr.size(), 12u);
    for (const auto& cover : book->coverArr) EXPECT_NE(cover, nullptr);
    EXPECT_NE(book->scover, nullptr);
    EXPECT_NE(book->cover, nullptr);
    EXPECT_NE(Tavrek::Story::UI::UILoadingPopup::PlaceholderCover()->texture, nullptr);
}

TEST_F(OfflineShelf, AShelfTooDeepOrWithAnIndexBeyondAnIntIsRefusedWhole) {
    testing_support::TempFolder content;
    engine::Resources::SetContentRoot(content.Path());
    engine::FileUtil::CreateDirectory(content / "resources");
    const std::string book = R"({"_id":"Offline9","title":["T"],"chapters":[{"title":"One"}]})";
    struct Case {
        std::string text;
        size_t books;
    };
    // The first case is the control: the same book with a small index loads. 1e100 and -3e9 don't
    // fit a 32-bit int, whose minimum is -2147483648, and the last case nests 300000 arrays inside
    // the chapters. One bad value anywhere costs the whole shelf, including a book that is valid
    // by itself.
    for (const auto& [text, books] : std::vector<Case>{
             {R"({"index":2,"books":[)" + book + "]}", 1},
             {R"({"index":1e100,"books":[)" + book + "]}", 0},
             {R"({"index":-3e9,"books":[)" + book + "]}", 0},
             {R"({"index":2,"books":[{"_id":"Offline9","chapters":[)" + std::string(300000, '[') +
                  std::string(300000, ']') + "]}]}",
              0},
         }) {
        // Without this, the error logged by one refused case would still be found while checking
        // the next.
        logs().Clear();
        engine::FileUtil::WriteAllText(content / "resources/Shelf.json", text);
        auto loaded = OfflineBookshelf::Load("Shelf");
        // A refused file still gives a shelf object, only with no books, so the result can be read
        // without a null check. The message is cut to 40 characters because the nested case is
        // over 600000 long.
        EXPECT_EQ(loaded->books.size(), books) << text.substr(0, 40);
        EXPECT_EQ(logs().Contains(LogLevel::Error, "Built-in bookshelf Shelf is malformed"), books == 0) << text.substr(0, 40);
    }
    // The content root is static state that outlives this test, so it must not keep pointing at
    // the temporary folder. The loop uses EXPECT rather than ASSERT, so a failed check still gets
    // here.
    engine::Resources::SetContentRoot("");
}

TEST_F(OfflineShelf, TheCoverCatalogueLoadsAtOnceAndEveryMissFallsBackWithTwoWarnings) {
    auto& covers = engine::CreateGameObject("Covers").AddComponent<BookCoverManager>();
    EXPECT_FALSE(covers.GetCoverSpriteLoadStatus());
    covers.StartDownload();
    EXPECT_TRUE(covers.GetCoverSpriteLoadStatus());
    // Progress stays at 0 even though loading is done, so the load status is the value to ask for
    // completion.
    EXPECT_EQ(covers.GetDownloadProgress(), 0.f);
    EXPECT_EQ(covers.GetCoverSprite("books/abc/bookcover.png"), nullptr);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "BookCoverManager does not have sprite: books/abc/bookcover.png"));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "Fix me: please read BookCoverManager"));
}

}  // namespace
}  // namespace offlineshelf_test
