// The story-stage book details: the chapter from the stage id, the story state, the play label,
// the first-clear reward slots and the affection mode.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/home/RewardItemIcon.h"
#include "tests/game/catalogue/BookFixture.h"

namespace stagedetail_test {
namespace {

using engine::Prefs;

// Fills a new details popup for a stage of the built-in book and compares its widgets, the shared
// SystemController and the stored flags. The page also draws on state kept elsewhere, namely the
// watching flag in the prefs and the finished and claimed lists of StagesManager, so a test sets
// those before it calls Open. The last test goes on from the filled page into the story scene and
// checks the price paid.
class StoryStageDetails : public BookFixture {
protected:
    UIStoryStageBookDetail& Open(const std::string& stage, bool affection = false) {
        auto& page = NewPage<UIStoryStageBookDetail>("UIPopupStoryStageBookDetails");
        // The 5 is the ticket price of the stage. It ends up in requiredTicketAmount and is what
        // Play later takes from the energy.
        auto init = page.Init("Offline1", stage, 5, affection, {});
        EXPECT_TRUE(init.IsCompleted()) << "a built-in book fills the page at once";
        return page;
    }
    // Lists the amounts of the visible slots in slot order. A visible slot without an icon or
    // amount text is listed as "empty" instead of being skipped, so it shows up as a mismatch.
    static std::vector<std::string> Rewards(UIStoryStageBookDetail& page) {
        std::vector<std::string> shown;
        for (auto& slot : page.rewardIconSlots) {
            if (!slot->activeSelf()) continue;
            auto* icon = slot->GetComponentInChildren<RewardItemIcon>(true);
            shown.push_back(icon && icon->amountText ? std::string(icon->amountText->text) : "empty");
        }
        return shown;
    }
};

TEST_F(StoryStageDetails, TheStageIdGivesTheChapterAndTheStoryState) {
    auto& page = Open("stage_story_main_003");
    EXPECT_EQ(page.m_chapterIndex, 3);
    EXPECT_EQ(page.bookDetailsType, 1);
    EXPECT_EQ(page.requiredTicketAmount, 5);
    EXPECT_EQ(system().bookID, "Offline1");
    EXPECT_EQ(system().chapterID, 3);
    // This is the chapter count of the book, twelve for the built-in one, and not the chapter
    // being opened.
    EXPECT_EQ(system().maxhapterID, 12);
    EXPECT_EQ(system().storyStageID, "stage_story_main_003");
    EXPECT_EQ(system().GetBookDetails(), &page);
    EXPECT_EQ(std::string(page.m_bookTitleText->text), "Lanterns");
    EXPECT_EQ(std::string(page.m_chapterTitleText->text), "Chapter 3");
    // The digits are read as a decimal number despite the leading zero: "012" gives 12.
    EXPECT_EQ(Open("stage_story_main_012").m_chapterIndex, 12);
}

TEST_F(StoryStageDetails, ThePlayLabelIsResumeRestartOrStart) {
    struct Case {
        bool watching, finished;
        const char* label;
    };
    // The first case sets both conditions and expects Resume, so a chapter being watched takes
    // precedence over one already finished.
    for (const Case& c : {Case{true, true, "Resume"}, Case{false, true, "Restart Chapter"}, Case{false, false, "Start Chapter"}}) {
        SCOPED_TRACE(c.label);
        // The prefs keep their values from one case to the next, so the flag is removed explicitly
        // when it should be absent. The key joins the book id and the chapter number.
        if (c.watching) Prefs::SetInt("Offline1_Watching_Chapter2", 1);
        else Prefs::DeleteKey("Offline1_Watching_Chapter2");
        StagesManager::instance->stagesSave.finishedStages = c.finished ? std::vector<std::string>{"stage_story_main_002"}
                                                                        : std::vector<std::string>{};
        auto& page = Open("stage_story_main_002");
        EXPECT_EQ(page.isContinueStory, c.watching);
        auto& shown = c.watching ? page.playResumeText : page.playText;
        EXPECT_TRUE(shown->gameObject().activeSelf());
        EXPECT_EQ(std::string(shown->text), c.label);
        // The two labels are separate objects and only one may be visible. The ticket icon goes
        // with the play label, because resuming costs nothing.
        EXPECT_EQ((c.watching ? page.playText : page.playResumeText)->gameObject().activeSelf(), false);
        EXPECT_EQ(page.playTicketIcon->activeSelf(), !c.watching);
    }
}

TEST_F(StoryStageDetails, FirstClearRewardsFillTheSlotsInOrderAndSpareSlotsHide) {
    auto& two = Open("stage_story_main_002");
    // Three rewards leave three visible slots. Stage 4 below fills four, so the number of slots
    // shown follows the stage's own rewards.
    EXPECT_EQ(Rewards(two), (std::vector<std::string>{"20", "2", "1"}));
    EXPECT_TRUE(two.rewardBar->activeSelf());
    EXPECT_EQ(two.rewardBarLD->queryKey, "BK_BookDetails_RewardBar_NotClaimed");
    // A claimed first clear says so on the bar and on every icon.
    StagesManager::instance->stagesSave.firstTimeRewardClaimedStages = {"stage_story_main_002"};
    auto& claimed = Open("stage_story_main_002");
    EXPECT_EQ(claimed.rewardBarLD->queryKey, "BK_BookDetails_RewardBar_Claimed");
    for (auto& slot : claimed.rewardIconSlots) {
        // Hidden slots give a null icon here and are skipped, since only visible icons have to
        // carry the claimed mark.
        if (auto* icon = slot->activeSelf() ? slot->GetComponentInChildren<RewardItemIcon>(true) : nullptr) {
            EXPECT_TRUE(icon->claimedObj->activeSelf());
        }
    }
    EXPECT_EQ(Rewards(Open("stage_story_main_004")).size(), 4u);
    auto& none = Open("stage_story_main_099");
    EXPECT_FALSE(none.rewardBar->activeSelf()) << "a stage without a title-data row";
}

TEST_F(StoryStageDetails, TheChapterHeadingShowsForMainStoryChaptersUpTo47) {
    // Both numbers are beyond the twelve chapters of the book, and still 47 shows the heading
    // while 48 hides it. The limit therefore hangs on the stage number and not on the book's
    // content.
    EXPECT_TRUE(Open("stage_story_main_047").m_chapterTitleText->gameObject().activeSelf());
    EXPECT_FALSE(Open("stage_story_main_048").m_chapterTitleText->gameObject().activeSelf());
}

TEST_F(StoryStageDetails, TheAffectionModeShowsTheLockedTextsWithTheStageNumber) {
    auto& page = Open("stage_story_main_005", true);
    EXPECT_TRUE(page.affectionRewardLockedTitle->activeSelf());
    EXPECT_TRUE(page.affectionRewardLockedDescText->gameObject().activeSelf());
    // The locked texts take the place of the reward bar and the chapter description, so those two
    // must be hidden in this mode.
    EXPECT_FALSE(page.rewardBar->activeSelf());
    EXPECT_FALSE(page.m_chapterDesc->gameObject().activeSelf());
    // The main-story number counts the battles of the zones before it: stage 5 is the eighth.
    EXPECT_EQ(std::string(page.affectionRewardLockedDescText->text), "Finish chapter 08 to unlock this affection reward.");
    // A language change puts the number in again.
    page.affectionRewardLockedDescText->GetComponent<LanguageDisplay>()->RefreshText();
    EXPECT_EQ(std::string(page.affectionRewardLockedDescText->text), "Finish chapter 08 to unlock this affection reward.");
}

TEST_F(StoryStageDetails, PlayFromTheStagePaysTheStagePriceAndResumesFree) {
    auto& page = Open("stage_story_main_002");
    const int before = Energy();
    // A failed ASSERT inside this helper returns from the helper only, so the checks below run
    // even if the story scene was not reached.
    PlayIntoStory(page);
    EXPECT_EQ(Energy(), before - 5);
    EXPECT_TRUE(logs().Contains("Firebase Event level_start"));
    // This is the same flag that turns the label into Resume, so playing a chapter is what makes
    // its next opening a resume.
    EXPECT_EQ(Prefs::GetInt("Offline1_Watching_Chapter2"), 1);
}

}  // namespace
}  // namespace stagedetail_test
