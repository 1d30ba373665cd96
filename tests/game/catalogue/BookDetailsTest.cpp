// The book-details page: the chapter it shows, its price and label, and Play's checks, payment,
// reading keys and hand-over to the story scene.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/catalogue/ui/UIStoryList.h"
#include "tests/game/catalogue/BookFixture.h"

namespace bookdetails_test {
namespace {

using engine::Prefs;
using platform::backend::BackendCall;

// The tests seed saved progress in Prefs, open the page with OpenBook, and then check its widgets,
// the Prefs keys and the backend's call counts. Seeding has to come before opening, because the
// chapter, the price and the Resume label are already settled when OpenBook returns.
class BookDetails : public BookFixture {};

TEST_F(BookDetails, InitTakesTheSavedChapterCappedAtTheMaximumAndOffersStartOrResume) {
    struct Case {
        const char* book;
        int saved;       // book id + "_ChapterIndex", -1 absent
        int maxChapter;  // AssignMaxChapter
        int savedRow;    // saved row of the chapter shown, -1 absent
        int chapter;
        bool resume;
        int price;
    };
    // Offline1 costs 1 and book7 costs 20. With 30 saved and a maximum of 12 the page shows
    // chapter 12. A saved row of 12 gives Resume, while a saved row of 0 counts the same as no row
    // at all.
    const Case cases[] = {
        {"Offline1", -1, 12, -1, 1, false, 1},
        {"Offline1", 3, 12, -1, 3, false, 1},
        {"Offline1", 30, 12, -1, 12, false, 1},
        {"Offline1", 4, 12, 12, 4, true, 1},
        {"book7", -1, 5, -1, 1, false, 20},
        {"book7", 7, 5, -1, 5, false, 20},
        {"book7", 3, 5, 0, 3, false, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " saved " + std::to_string(c.saved));
        // Cases share book ids, so the row and watching keys of chapters 1 to 30, the highest
        // saved value, are cleared; a row left from an earlier case would turn Start into Resume.
        for (int n = 1; n <= 30; ++n) {
            Prefs::DeleteKey(std::string(c.book) + "_Plot_Chapter_" + std::to_string(n));
            Prefs::DeleteKey(UIBookDetails::WatchingKey(c.book, n));
        }
        Prefs::DeleteKey(std::string(c.book) + "_ChapterIndex");
        if (c.saved >= 0) Prefs::SetInt(std::string(c.book) + "_ChapterIndex", c.saved);
        if (c.savedRow >= 0) Prefs::SetInt(std::string(c.book) + "_Plot_Chapter_" + std::to_string(c.chapter), c.savedRow);
        auto& page = OpenBook(c.book, c.maxChapter);
        EXPECT_EQ(page.m_chapterIndex, c.chapter);
        // The cap applies only to the chapter shown: a saved 30 stays 30 in Prefs although the
        // page shows 12. An absent key is written as 1.
        EXPECT_EQ(Prefs::GetInt(std::string(c.book) + "_ChapterIndex"), c.saved < 0 ? 1 : c.saved);
        EXPECT_EQ(page.isContinueStory, c.resume);
        // The loop above deleted this key, so finding it here means that opening the page wrote
        // it, which happens only for a chapter that can be resumed.
        EXPECT_EQ(Prefs::HasKey(UIBookDetails::WatchingKey(c.book, c.chapter)), c.resume);
        EXPECT_EQ(page.requiredTicketAmount, c.price);
        EXPECT_EQ(std::string(page.playText->text), c.resume ? "Resume" : "Start Chapter");
        EXPECT_EQ(page.playTicketIcon->activeSelf(), !c.resume);
        if (!c.resume) {
            EXPECT_EQ(std::string(page.playTicketAmountText->text), std::to_string(c.price));
        }
        EXPECT_EQ(std::string(page.m_chapterTitleText->text), "Chapter " + std::to_string(c.chapter));
        EXPECT_EQ(system().bookID, c.book);
        EXPECT_EQ(system().chapterID, c.chapter);
        EXPECT_EQ(system().maxhapterID, std::string(c.book) == "Offline1" ? 12 : c.maxChapter);
        ASSERT_TRUE(page.uIStoryList);
        EXPECT_EQ(page.uIStoryList->m_chapterIndex, c.chapter);
        EXPECT_EQ(static_cast<bool>(page.uIStoryList->collection), std::string(c.book) != "Offline1")
            << "a server book's stories are listed";
    }
}

TEST_F(BookDetails, TheBuiltInBookShowsTheChapterTitleDescriptionAndCoverOfTheSavedChapter) {
    Prefs::SetInt("Offline1_ChapterIndex", 2);
    auto& page = OpenBook("Offline1", 12);
    EXPECT_EQ(std::string(page.m_bookTitleText->text), "The Oath");
    EXPECT_EQ(std::string(page.m_chapterDesc->text), "Words spoken under the old fig tree.");
    EXPECT_TRUE(page.m_chapterDesc->gameObject().activeSelf());
    // The cover array counts from 0, so chapter 2 uses element 1.
    EXPECT_EQ(page.bookCover_Large->sprite.get(), shelf().GetOfflineBook("Offline1")->coverArr[1]);
}

TEST_F(BookDetails, AfterTheStoryEndedTheHeadingIsCappedAndPayingClearsTheEnd) {
    Prefs::SetInt("HalvgardStoryEnd", 1);
    // 30 lies below the maximum of 40, so the heading's 25 can only come from the story-end cap.
    // The later 12 is under both limits and shows unchanged.
    Prefs::SetInt("book7_ChapterIndex", 30);
    EXPECT_EQ(std::string(OpenBook("book7", 40).m_chapterTitleText->text), "Chapter 25");
    Prefs::SetInt("book7_ChapterIndex", 12);
    EXPECT_EQ(std::string(OpenBook("book7", 40).m_chapterTitleText->text), "Chapter 12");

    Prefs::SetInt("Offline1_ChapterIndex", 5);
    auto& page = OpenBook("Offline1", 12);
    PlayIntoStory(page);
    EXPECT_FALSE(Prefs::HasKey("HalvgardStoryEnd"));
}

TEST_F(BookDetails, PlayPaysOnceWritesTheReadingKeysAndStartsTheChapterInTheStoryScene) {
    Prefs::SetInt("Offline1_ChapterIndex", 2);
    Prefs::SetInt("Offline1_MaximumFinishedChapter", 1);
    // Set beforehand so that its absence after Play proves a removal, not merely that nothing
    // wrote it.
    Prefs::SetInt("MiddleChapterAdNotPlayed", 1);
    auto& page = OpenBook("Offline1", 12);
    const int before = Energy();
    PlayIntoStory(page);
    // Waits for the story to move past its first rows, so the checks below see a chapter that is
    // really running and not just a loaded scene.
    ASSERT_TRUE(RunUntil([] { return Tavrek::Story::StoryHandler::Instance()->plotIndex() >= 2; }, 10));
    EXPECT_EQ(Energy(), before - 1);
    EXPECT_EQ(Calls(BackendCall::SubtractUserVirtualCurrency), 1);
    EXPECT_EQ(Prefs::GetInt("Offline1_Watching_Chapter2"), 1);
    EXPECT_EQ(Prefs::GetInt("Seen_Offline1_Chapter2"), 1);
    EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), 2);
    EXPECT_EQ(Prefs::GetInt("ISFIRSTPLAY"), 1);
    EXPECT_FALSE(Prefs::HasKey("MiddleChapterAdNotPlayed")) << "chapters 1-3 before the third is finished";
    EXPECT_TRUE(page.isContinueStory);
    EXPECT_EQ(Tavrek::Story::StoryHandler::Instance()->bookId(), "Offline1");
    EXPECT_TRUE(logs().Contains("Use Ticket To Play Story"));
    EXPECT_TRUE(logs().Contains("Firebase Event level_start"));
    EXPECT_TRUE(logs().Contains("Start loading interstitial ad placement 0"));
    EXPECT_TRUE(logs().Contains("Start loading interstitial ad placement 1"));

    // Play again (the page outlives the scene): resumed, nothing more is spent.
    const int calls = Calls(BackendCall::SubtractUserVirtualCurrency);
    // isContinueStory is now true, so this call takes the resume path; the unchanged call count
    // shows that the chapter is paid for once.
    page.PlayStory();
    RunFor(1);
    EXPECT_EQ(Calls(BackendCall::SubtractUserVirtualCurrency), calls);
}

TEST_F(BookDetails, PlayStopsWithoutInternetOrEnergyAndWritesNothing) {
    auto& page = OpenBook("book7", 5);
    const int energy = Energy();
    SetReachable(false);
    page.PlayStory();
    RunFrames(2);
    EXPECT_TRUE(page.playButton->interactable);
    EXPECT_FALSE(Prefs::HasKey("book7_Watching_Chapter1"));
    SetReachable(true);

    // 20 energy for a server book; the player has less.
    ASSERT_LT(energy, page.requiredTicketAmount);
    // Reset to 0 so that the 1 expected below must come from this refusal; 1 is the value for
    // missing energy.
    IAPPackPopup::notEnoughType = 0;
    page.PlayStory();
    RunFrames(2);
    EXPECT_EQ(IAPPackPopup::notEnoughType, 1);
    EXPECT_TRUE(IAPPackPopup::instance->isShown);
    EXPECT_TRUE(page.playButton->interactable);
    EXPECT_FALSE(Prefs::HasKey("book7_Watching_Chapter1"));
    EXPECT_FALSE(Prefs::HasKey("Seen_book7_Chapter1"));
    // The shortage is found from the balance on the client, before any spend request reaches the
    // backend.
    EXPECT_EQ(Calls(BackendCall::SubtractUserVirtualCurrency), 0);
    EXPECT_EQ(Energy(), energy);
}

TEST_F(BookDetails, ExactlyThePriceIsEnoughAndLeavesNoEnergy) {
    auto& page = OpenBook("Offline1", 12);
    // Overridden after opening, since opening sets the price. With price and balance equal, the
    // check has to let equality through, and the spend leaves 0.
    page.requiredTicketAmount = Energy();
    PlayIntoStory(page);
    EXPECT_EQ(Energy(), 0);
}

TEST_F(BookDetails, ARefusedSpendStartsNothingWritesNothingAndShowsTheNotEnoughPopup) {
    auto& page = OpenBook("Offline1", 12);
    // Here the page's own energy check passes and the backend is what refuses, so this covers the
    // path after the request is sent: the reading keys may be written only once the spend has
    // succeeded.
    backend().FailNext(BackendCall::SubtractUserVirtualCurrency, 1,
                       {400, "BadRequest", platform::backend::PlayFabErrorCode::InsufficientFunds, "Insufficient funds"});
    page.PlayStory();
    RunFor(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home");
    EXPECT_FALSE(page.isContinueStory);
    EXPECT_FALSE(Prefs::HasKey("Offline1_Watching_Chapter1"));
    EXPECT_FALSE(Prefs::HasKey("Seen_Offline1_Chapter1"));
    EXPECT_TRUE(page.playButton->interactable);
    // Either popup satisfies the test; what matters is that the player is told of the refusal.
    EXPECT_TRUE(IAPPackPopup::instance->isShown || PopupError::instance->isPopupShown());
}

TEST_F(BookDetails, TheMidChapterAdFlagFollowsTheChapterAndTheSavedRow) {
    struct Case {
        int chapter, maxFinished, savedRow;
        bool flag;
    };
    // Chapter 5 of the built-in script has more rows than twice 1.
    const Case cases[] = {{2, 1, 0, false}, {3, 2, 0, false}, {24, 9, 0, false}, {5, 3, 0, true}, {5, 3, 100000, false}};
    // The last two cases differ only in the saved row: at row 0 of chapter 5 the flag is set, at
    // row 100000, far past the script's end, it is not.
    for (const auto& c : cases) {
        SCOPED_TRACE("chapter " + std::to_string(c.chapter) + " row " + std::to_string(c.savedRow));
        // Removed for each case, or the flag set by the fourth would still be there when the fifth
        // expects none.
        Prefs::DeleteKey("MiddleChapterAdNotPlayed");
        Prefs::SetInt("Offline1_MaximumFinishedChapter", c.maxFinished);
        Prefs::SetInt("Offline1_ChapterIndex", c.chapter);
        Prefs::SetInt("Offline1_Plot_Chapter_" + std::to_string(c.chapter), c.savedRow);
        Prefs::SetInt(UIBookDetails::WatchingKey("Offline1", c.chapter), 1);
        // A maximum of 30 keeps chapter 24 from being capped to a lower one.
        auto& page = OpenBook("Offline1", 30);
        page.uIStoryList = nullptr;  // stays at home
        page.PlayStory();
        RunFor(1);
        EXPECT_EQ(Prefs::HasKey("MiddleChapterAdNotPlayed"), c.flag);
    }
}

TEST(StoryTile, TheCreationTimeComesFromTheIdsFirstEightHexDigits) {
    // The expected texts are UTC clock times, so the zone is fixed first; tzset makes the C
    // library pick up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(Tavrek::Story::UI::UIStory::CreationTime("00000000abcdef"), "12:00:00 AM");
    // 0x5f5e1000 is 1,600,000,000 seconds after the Unix epoch, which falls at 12:26:40 UTC; the
    // trailing ffff is ignored.
    EXPECT_EQ(Tavrek::Story::UI::UIStory::CreationTime("5f5e1000ffff"), "12:26:40 PM");
    // The largest value, 4,294,967,295 seconds, must be read as unsigned: as a signed 32-bit
    // number it would be -1 and give 11:59:59 PM.
    EXPECT_EQ(Tavrek::Story::UI::UIStory::CreationTime("ffffffff"), "6:28:15 AM");
    // An id without leading hex digits yields an empty text instead of the midnight that a value
    // of 0 would show.
    EXPECT_EQ(Tavrek::Story::UI::UIStory::CreationTime("zz"), "");
}

}  // namespace
}  // namespace bookdetails_test
