// Affection: points per chapter applied once per key, the readers over chapters 1 to 28, the
// paid tips against the local backend, the one-time tutorials and notices with their 5 s locks,
// and the developer cheats.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/text/Text.h"
#include "game/story/engine/assets/ParticleVfxHandler.h"
#include "game/story/reader/choices/UIChoice.h"
#include "platform/backend/BackendClient.h"
#include "tests/game/story/engine/PanelsFixture.h"

namespace story_test {
namespace {

using engine::LogLevel;
using engine::Prefs;
using Tavrek::Story::AffectionHandler;
using Tavrek::Story::UI::UIChoice;

// Plays short chapters of affection rows and checks what they leave in the preferences, the panels
// and the player's diamonds. Play writes and boots a chapter, starts it and runs the clock until
// rows have been played; the tests then press buttons or pick choices and step time themselves.
// Preferences survive ShutDown, so a second Play in one test stands for the same player coming
// back, and the once-only rules rest on that. The readers and the reset are static and are called
// directly on stored values.
class Affection : public PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        // These fields are static and would carry a forced choice from one test into the next; -1
        // means that none is set.
        UIChoice::forceChoiceIndex = -1;
        UIChoice::forceChoiceTutor = false;
        UIChoice::forceChoiceInstance = nullptr;
    }
    // Plays the rows in chapter `chapter` up to the row that waits; prepare runs before the start.
    void Play(const std::vector<Row>& rows, int chapter = 1, bool withPlayerData = false,
              const std::function<void()>& prepare = {}) {
        WriteChapter(rows, chapter);
        BootPanels(withPlayerData, chapter);
        // Runs after the boot, so the handlers exist, and before Start, so the first row already
        // sees the prepared values. The log is cleared after it, so the error counts below cover
        // only what the rows report.
        if (prepare) prepare();
        logs().Clear();
        Start();
        ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
    }
};

TEST_F(Affection, ARowAddsToItsChapterOncePerKeyAndTheBarRunsFromTheSumSoFar) {
    auto points = [] {
        Prefs::SetInt("ch1_affection_jun", 10);
        Prefs::SetInt("ch2_affection_jun", 20);
        Prefs::SetInt("ch3_affection_jun", 5);
        Prefs::SetInt("ch4_affection_jun", 100);  // a later chapter is not part of the bar's start
    };
    // Played as chapter 3, which starts with 5 points for Jun. Rows 0 and 1 share a key, so the 7
    // of row 1 is dropped although its command and the spelling of the name differ: 5 + 30 = 35.
    Play({
        Cmd("@affection", "k_welcome Jun 30"),               // 0
        Cmd("@affectionhold", "k_welcome jun 7"),            // 1: the key was applied
        Cmd("@affectionhold", "k_meet Ronin any words 4"),   // 2
        Cmd("@affection", "k_short 5"),                      // 3: no character
        Cmd("@affection", "k_bad jun many"),                 // 4: no amount
        Cmd("@hold", "WaitForInput"),                        // 5
    }, 3, false, points);
    EXPECT_EQ(story().plotIndex(), 5) << "every affection row steps on at once";
    EXPECT_EQ(Prefs::GetInt("ch3_affection_jun"), 35);
    // The amount is the last word of the row; the words between name and amount are ignored, so
    // "Ronin any words 4" adds 4.
    EXPECT_EQ(Prefs::GetInt("ch3_affection_ronin"), 4);
    EXPECT_EQ(Prefs::GetInt("ch4_affection_jun"), 100);
    EXPECT_EQ(Prefs::GetInt("AffectionAdded_k_welcome"), 1);
    // Only rows 0 and 2 reach the bar: row 1 repeats a key and rows 3 and 4 are malformed. What
    // the bar holds now comes from row 2, the later of the two.
    EXPECT_EQ(bar().shownCount, 2);
    EXPECT_EQ(bar().shownCharacter, "ronin");
    EXPECT_TRUE(bar().shownHold);
    EXPECT_TRUE(Tavrek::Story::ParticleVfxHandler::instance->particleVFXDict.at("choicestar")->isPlaying());
    EXPECT_EQ(logs().CountLevel(LogLevel::Error), 2);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "Row 4 (@affection k_bad jun many)"));
    // A row that cannot be read must not use up its key, or the key could never add its points
    // afterwards.
    EXPECT_FALSE(Prefs::HasKey("AffectionAdded_k_bad"));
    ShutDown();

    // The jun row's bar: from the sum of chapters 1 to 3 before the gain.
    Play({Cmd("@affection", "k_welcome Jun 30"), Cmd("@hold", "WaitForInput")}, 3, false, [&] {
        // Puts chapter 3 back from 35 to 5 and removes the applied flag; without both, the row
        // would be skipped or start from another sum. The bar then runs from 10 + 20 + 5 = 35 to
        // 65, without chapter 4's 100.
        points();
        Prefs::DeleteKey("AffectionAdded_k_welcome");
    });
    EXPECT_EQ(bar().shownCharacter, "jun");
    EXPECT_EQ(bar().shownFrom, 35);
    EXPECT_EQ(bar().shownTo, 65);
    EXPECT_FALSE(bar().shownHold);
    EXPECT_EQ(Prefs::GetInt("ch3_affection_jun"), 35);
    ShutDown();

    // The same key in another chapter (or book) adds nothing.
    Play({Cmd("@affection", "k_welcome jun 30"), Cmd("@hold", "WaitForInput")}, 6);
    // The flag is named after the key alone, without chapter or book, so the flag set in chapter 3
    // blocks the row here and no bar is shown.
    EXPECT_FALSE(Prefs::HasKey("ch6_affection_jun"));
    EXPECT_EQ(bar().shownCount, 0);
}

TEST_F(Affection, ReadersSumChaptersOneTo28AndAResetKeepsTheAppliedFlags) {
    BootEmpty();
    Prefs::SetInt("ch1_affection_aizen", 3);
    Prefs::SetInt("ch28_affection_aizen", 4);
    Prefs::SetInt("ch29_affection_aizen", 50);
    Prefs::SetInt("ch5_affection_jun", 7);
    Prefs::SetInt("ch5_affection_ronin", 1);
    Prefs::SetInt("AffectionAdded_k", 1);
    // 3 from chapter 1 plus 4 from chapter 28 make 7; the 50 in chapter 29 would show at once if
    // the range grew. The name may be given in any letter case.
    EXPECT_EQ(AffectionHandler::ReadCharacterAffectionPoint("Aizen"), 7) << "chapter 29 is not read";
    EXPECT_EQ(AffectionHandler::ReadCharacterAffectionPointInChapter("jun", 5), 7);
    // Sums the characters of one chapter: Jun's 7 and Ronin's 1.
    EXPECT_EQ(AffectionHandler::ReadTotalAffectionPointInChapter(5), 8);
    EXPECT_EQ(AffectionHandler::ReadChapterTotalObatinableAffection("Offline1", 1, false), 0);

    // Clears from the given chapter up to 28: Aizen's 4 in chapter 28 goes and the 3 in chapter 1
    // stays.
    AffectionHandler::ResetAffection(5);
    EXPECT_EQ(AffectionHandler::ReadCharacterAffectionPoint("aizen"), 3) << "chapters 5 to 28 only";
    // The default of -1 tells a stored 0 from a missing key: a reset writes 0 over values that
    // exist and creates no new ones.
    EXPECT_EQ(Prefs::GetInt("ch5_affection_jun", -1), 0);
    // A start below 1 clears from chapter 1 onwards; chapter 29 stays untouched here too.
    AffectionHandler::ResetAffection(-99);
    EXPECT_EQ(Prefs::GetInt("ch1_affection_aizen", -1), 0);
    EXPECT_FALSE(Prefs::HasKey("ch2_affection_aizen")) << "missing values stay missing";
    EXPECT_EQ(Prefs::GetInt("ch29_affection_aizen"), 50);
    EXPECT_TRUE(AffectionHandler::ReadIsAddAffectionPlotAlreadyAdded("k")) << "a replay does not restore points";
}

// ---- paid tips ----

std::vector<Row> TipChapter() {
    // After "on" come the price and then the text to the end of the row. The tip's row index is
    // part of the purchase key (Plot0), so a row put before it changes the key that the tests look
    // for.
    return {
        Cmd("@affectiontips", "on 10 Jun trusts honest people"),  // 0
        Cmd("@hold", "WaitForInput"),                              // 1
        Cmd("@affectiontips", "off"),                              // 2
        Cmd("@hold", "WaitForInput"),                              // 3
    };
}

TEST_F(Affection, ATipIsBoughtOnceWithDiamondsAndIsFreeWhenOfferedAgainAtTheSameRow) {
    Play(TipChapter(), 1, true);
    auto& a = affection();
    EXPECT_TRUE(Shown(a.affectionTipsIcon));
    EXPECT_FALSE(Shown(a.affectionTipsMsg));
    EXPECT_EQ(a.affectionTipsMsgText->text.get(), "Jun trusts honest people");
    EXPECT_EQ(a.affectionTipsCostText->text.get(), "10");
    EXPECT_TRUE(logs().Contains("AffectionStart"));
    EXPECT_EQ(story().plotIndex(), 1);

    // One diamond short of the price of 10: the shop popup opens and nothing is taken.
    GrantDiamonds(9);
    auto shortBuy = a.ButtonBuyAffectionTips();
    ASSERT_TRUE(RunUntil([&] { return shortBuy.IsCompleted(); }, 5));
    EXPECT_TRUE(IAPPackPopup::instance->isShown);
    EXPECT_EQ(IAPPackPopup::notEnoughType, 0);
    EXPECT_FALSE(a.paid);
    EXPECT_FALSE(Shown(a.affectionTipsMsg));
    EXPECT_TRUE(Shown(a.affectionTipsIcon)) << "the offer stays";
    EXPECT_EQ(Diamonds(), 9);

    // Adds to the 9 left over, which makes exactly 10.
    GrantDiamonds(1);
    auto buy = a.ButtonBuyAffectionTips();
    // The flag is already up when the first call returns to its caller, so the second tap finds it
    // set and does not start another purchase.
    EXPECT_TRUE(a.processing);
    auto second = a.ButtonBuyAffectionTips();  // a double tap while the first is awaited
    ASSERT_TRUE(RunUntil([&] { return buy.IsCompleted() && second.IsCompleted(); }, 5));
    EXPECT_EQ(Diamonds(), 0) << "a price equal to the balance can be paid, once";
    EXPECT_TRUE(a.paid);
    EXPECT_TRUE(Shown(a.affectionTipsMsg));
    // The purchase is stored by chapter and row, not by the tip's text.
    EXPECT_EQ(Prefs::GetInt("PurchaseAffectionTips_Ch1_Plot0"), 1);

    // Leaves the wait at row 1; row 2 switches the tip off, which hides both panels and clears
    // paid, and row 3 waits again.
    buttonNext().onClick.Invoke();
    ASSERT_EQ(story().plotIndex(), 3);
    EXPECT_FALSE(Shown(a.affectionTipsIcon));
    EXPECT_FALSE(Shown(a.affectionTipsMsg));
    EXPECT_FALSE(a.paid);

    // A replay of the chapter offers the same tip for nothing.
    ShutDown();
    Play(TipChapter(), 1, true);
    // The stored purchase overrides the row's price of 10. The balance is 0 by now, so the tip can
    // open only because it costs nothing.
    EXPECT_EQ(affection().cost, 0);
    EXPECT_EQ(affection().affectionTipsCostText->text.get(), "0");
    auto rebuy = affection().ButtonBuyAffectionTips();
    ASSERT_TRUE(RunUntil([&] { return rebuy.IsCompleted(); }, 5));
    EXPECT_TRUE(Shown(affection().affectionTipsMsg));
    EXPECT_FALSE(IAPPackPopup::instance->isShown);
}

TEST_F(Affection, ATipWhoseChargeFailsIsNotRevealedNorRecorded) {
    Play(TipChapter(), 1, true);
    GrantDiamonds(20);
    // Fails just one charge, so the retry further down goes through to the backend's normal
    // answer.
    platform::backend::BackendClient::Instance().FailNext(
        platform::backend::BackendCall::SubtractUserVirtualCurrency, 1,
        platform::backend::PlayFabError::Make(platform::backend::PlayFabErrorCode::InternalServerError, "injected"));
    auto buy = affection().ButtonBuyAffectionTips();
    ASSERT_TRUE(RunUntil([&] { return buy.IsCompleted(); }, 5));
    // The tip is revealed and recorded only after the charge succeeds. The processing flag must
    // come down on failure too, or the retry would be ignored.
    EXPECT_FALSE(affection().paid);
    EXPECT_FALSE(affection().processing);
    EXPECT_FALSE(Shown(affection().affectionTipsMsg));
    EXPECT_FALSE(Prefs::HasKey("PurchaseAffectionTips_Ch1_Plot0"));
    EXPECT_EQ(Diamonds(), 20);
    EXPECT_TRUE(PopupError::instance->isPopupShown()) << "the player is told";

    auto retry = affection().ButtonBuyAffectionTips();
    ASSERT_TRUE(RunUntil([&] { return retry.IsCompleted(); }, 5));
    EXPECT_TRUE(affection().paid) << "the offer stays and can be bought";
    // 20 - 10: only the retry was charged.
    EXPECT_EQ(Diamonds(), 10);
}

TEST_F(Affection, MalformedTipRowsAreSkippedOnce) {
    // Three ways to be malformed: a word that is neither on nor off, a price that is not a number,
    // and an index that is not a number.
    Play({Cmd("@affectiontips", "maybe 3 text"), Cmd("@affectiontips", "on ten text"), Cmd("@affectionforcetips", "x"),
          Cmd("@hold", "WaitForInput")});
    // Each index appears once, so a bad row is passed over and neither repeated nor waited on.
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(logs().CountLevel(LogLevel::Error), 3);
    EXPECT_FALSE(Shown(affection().affectionTipsIcon));
    EXPECT_EQ(UIChoice::forceChoiceIndex, -1);
}

// ---- one-time tutorials and notices ----

TEST_F(Affection, AFullAffectionNoticeShowsOncePerPlayerWithItsCloseButtonLockedFor5s) {
    // Jun's notice is entry 1 of affectionFull, and the stored flag carries the same index;
    // Ronin's, used in the next test, is entry 2.
    const std::vector<Row> rows{Cmd("@affectionjun", ""), Cmd("@hold", "WaitForInput")};
    Play(rows);
    auto* notice = affection().affectionFull[1].get();
    auto* close = notice->GetComponentInChildren<engine::Button>();
    EXPECT_TRUE(Shown(notice));
    EXPECT_FALSE(Shown(affection().affectionFull[0]));
    EXPECT_EQ(story().plotIndex(), 1);
    EXPECT_EQ(Prefs::GetInt("CharacterAffection_Index1"), 1);
    // 4.9 s and then 5.1 s bracket the 5 s lock from both sides.
    RunFor(4.9);
    EXPECT_FALSE(close->interactable);
    RunFor(0.2);
    EXPECT_TRUE(close->interactable);
    close->onClick.Invoke();
    EXPECT_FALSE(Shown(notice));
    ShutDown();

    // The flag from the first run is still stored, so the row steps on without the notice.
    Play(rows);
    EXPECT_FALSE(Shown(affection().affectionFull[1])) << "shown once per player";
}

// The notice is over everything of the story until it is closed: the end button shown at the same
// time is reached only then, so the notice never stays up over what comes next.
TEST_F(Affection, AFullAffectionNoticeTakesTheTapsUntilItIsClosed) {
    Play({Cmd("@affectionronin", ""), Cmd("@tipsvornend", ""), Cmd("@hold", "WaitForInput")});
    auto& end = *tips().vornendButtonObject;
    auto* notice = affection().affectionFull[2].get();
    ASSERT_TRUE(Shown(notice));
    ASSERT_TRUE(Shown(&end));
    // Both objects are shown at this point, so visibility proves nothing; the test asks whether a
    // tap would get through to the button.
    EXPECT_FALSE(engine::InputSimulator::WouldReach(end)) << "the end button is under the notice";
    RunFor(5.1);
    notice->GetComponentInChildren<engine::Button>()->onClick.Invoke();
    RunFrames(1);
    EXPECT_TRUE(engine::InputSimulator::WouldReach(end));
}

// A menu answered without following the tips tutorial closes it: it does not stay up through the
// rest of the chapter, its endings and its end.
TEST_F(Affection, APickClosesTheForcedTipsTutorialItBelongsTo) {
    Play({Cmd("@affectionforcetips", "0"), Cmd("@choice", "creates qa 0 Market"), Cmd("@choice", "creates qb 0 Tower"),
          Cmd("@choice", "shows q"), Cmd("@Choice", "qa"), Cmd("@hold", "WaitForInput"), Cmd("@Choice", "qb"),
          Cmd("@hold", "WaitForInput")},
         1, true);
    ASSERT_TRUE(Shown(affection().affectionTipsForce));
    choices().Pick(0);
    // The pick jumps to the @Choice row of qa at index 4, and the story steps on to the wait at 5.
    EXPECT_EQ(story().plotIndex(), 5);
    EXPECT_FALSE(Shown(affection().affectionTipsForce));
    EXPECT_FALSE(Shown(affection().affectionForceP2Indicator));
}

TEST_F(Affection, TheForcedTipsTutorialLeadsFromItsPagesToTheTipAndTheDescriptionOnce) {
    const std::vector<Row> rows{
        Cmd("@choiceforce", ""),                         // 0
        Cmd("@affectiontips", "on 0 Take the first"),    // 1
        Cmd("@affectionforcetips", "1"),                 // 2
        Cmd("@choice", "creates pa 0 Market"),           // 3
        Cmd("@choice", "creates pb 0 Tower"),            // 4
        Cmd("@choice", "shows p"),                       // 5
        Cmd("@Choice", "pa"),                            // 6
        Cmd("@hold", "WaitForInput"),                    // 7
        Cmd("@Choice", "pb"),                            // 8
        Cmd("@hold", "WaitForInput"),                    // 9
    };
    Play(rows, 1, true);
    // Rows 0 to 2 only prepare the tutorials, and rows 3 and 4 build the menu that row 5 shows, so
    // the tutorial pages and the menu are up together.
    ASSERT_EQ(story().plotIndex(), 5) << "the tutorial rows step on at once; the menu waits";
    auto& a = affection();
    auto* choicePage = Tavrek::Story::ChoiceForceTutorHandler::instance->choiceForceTutorPage.get();
    EXPECT_TRUE(Shown(choicePage));
    ASSERT_TRUE(UIChoice::forceChoiceInstance) << "the menu took the forced choice";
    EXPECT_EQ(UIChoice::forceChoiceInstance->transform().GetSiblingIndex(), 1);
    EXPECT_TRUE(Shown(a.affectionTipsForce));
    EXPECT_TRUE(Shown(a.affectionForceP1));
    EXPECT_FALSE(Shown(&a.enterP2Button->gameObject()));
    RunFor(5.1);
    ASSERT_TRUE(Shown(&a.enterP2Button->gameObject())) << "page 1 holds for 5 s";

    a.enterP2Button->onClick.Invoke();
    EXPECT_FALSE(Shown(a.affectionForceP1));
    EXPECT_TRUE(Shown(a.affectionForceP2));
    EXPECT_TRUE(Shown(a.affectionForceP2Indicator));
    EXPECT_EQ(a.affectionTipsButton->transform().GetSiblingIndex(), 1) << "the tip is drawn above the tutorial";

    // One tap does three things: it closes the tutorial, opens the description page and buys the
    // tip. The price is 0, so no diamonds are granted first; the two frames let the purchase
    // finish.
    a.affectionTipsButton->onClick.Invoke();
    RunFrames(2);
    EXPECT_FALSE(Shown(a.affectionTipsForce));
    EXPECT_TRUE(Shown(a.affectionTipsDescForce));
    EXPECT_TRUE(Shown(a.affectionTipsMsg)) << "the free tip opens";
    // This flag is what keeps the tutorial from showing again in the second run below.
    EXPECT_EQ(Prefs::GetInt("AffectionForceTips"), 1);
    auto* ok = a.affectionTipsDescForce->GetComponentInChildren<engine::Button>();
    RunFor(4.9);
    EXPECT_FALSE(ok->interactable);
    RunFor(0.2);
    EXPECT_TRUE(ok->interactable);
    ok->onClick.Invoke();
    // The button locks itself again once pressed.
    EXPECT_FALSE(ok->interactable);

    choices().Pick(0);
    EXPECT_EQ(story().plotIndex(), 7);
    EXPECT_FALSE(Shown(choicePage)) << "a pick hides the tutorial pages";
    EXPECT_FALSE(Shown(a.affectionTipsDescForce));
    ShutDown();

    // The field is static and would still hold the first run's choice; cleared here, it can be set
    // at the end only if the second menu took the forced choice itself.
    UIChoice::forceChoiceInstance = nullptr;
    Play(rows, 1, true);
    EXPECT_FALSE(Shown(Tavrek::Story::ChoiceForceTutorHandler::instance->choiceForceTutorPage));
    EXPECT_FALSE(Shown(affection().affectionTipsForce)) << "each tutorial shows once per player";
    EXPECT_TRUE(UIChoice::forceChoiceInstance) << "the forced choice is handed over every time";
}

// ---- developer cheats ----

TEST_F(Affection, TheCheatsWorkOnlyInADeveloperBuild) {
    // The player's build has to come first: preferences outlast ShutDown, so points added by the
    // developer run would make its expected 0 fail.
    for (const bool developer : {false, true}) {
        config.app.developerBuild = developer;
        Play({Cmd("@hold", "WaitForInput")}, 2);
        // The cheats are tried both by key and by button. In a player's build neither may add
        // anything; in a developer build each character has 410 after the two together.
        engine::InputSimulator::PressKey(engine::KeyCode::P);
        RunFrames(3);
        affection().ButtonAddAffection();
        for (const char* name : {"aizen", "jun", "ronin"})
            EXPECT_EQ(AffectionHandler::ReadCharacterAffectionPointInChapter(name, 2), developer ? 410 : 0)
                << name << (developer ? " in a developer build" : " in a player's build");
        ShutDown();
    }
}

}  // namespace
}  // namespace story_test
