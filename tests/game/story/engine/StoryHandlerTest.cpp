// A chapter played from StartStory to "@story ends" with windows that tap on their own.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/tasks/LargeStack.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/PopupError.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "tests/game/story/engine/StoryFixture.h"

namespace story_test {
namespace {

using engine::Prefs;

// The sample chapter: a menu of two options whose values name the hero, branches that join at
// a label, a flag with a conditional jump, both holds, the name prompt and the end.
std::vector<Row> Chapter() {
    // The trailing numbers are the rows' positions, which plotIndex() and Played() report.
    // {hero_choice01|n} takes part n of the picked option's value split at "/": with "Ann/she",
    // part 0 is "Ann" and part 1 is "she". Inserting a row shifts the numbers in the tests below.
    return {
        Say("narrator", "Welcome"),                        // 0
        Cmd("@bg", "shows park_{hero_choice01|1}"),        // 1
        Cmd("@tag", "start"),                              // 2
        Cmd("@choice", "createsvar heroa 0 Ann/she"),      // 3
        Cmd("@choice", "createsvar herob 5 Ben/he"),       // 4
        Cmd("@choice", "show hero"),                       // 5
        Cmd("@Choice", "heroa"),                           // 6
        Say("Ann", "I am {hero_choice01|0}"),              // 7
        Cmd("@flag", "met"),                               // 8
        Cmd("@story", "jumps to after"),                   // 9
        Cmd("@Choice", "herob"),                           // 10
        Say("Ben", "I am {hero_choice01|0}"),              // 11
        Cmd("@story", "jumps to AFTER"),                   // 12
        Cmd("@TAG", "after"),                              // 13
        Cmd("@hold", "0.5"),                               // 14
        Cmd("@story", "jumps if met flagged"),             // 15
        Say("narrator", "never met"),                      // 16
        Cmd("@tag", "flagged"),                            // 17
        Cmd("@story", "asks"),                             // 18
        Cmd("@hold", "WaitForInput"),                      // 19
        Cmd("@clearflag", "met"),                          // 20
        Cmd("@story", "jumps if met start"),               // 21
        Say("narrator", "Goodbye, {hero_choice01|1}"),     // 22
        Cmd("@story", "ends"),                             // 23
    };
}

// Start is left to the tests, so that each can set its picks, popups and saved rows before the
// first row plays.
class StoryPlay : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        WriteChapter(Chapter());
        BootStory();
    }
};

TEST_F(StoryPlay, PlaysFromTheFirstRowToTheEndWithAFreeChoiceFlagsJumpsAndHolds) {
    // Index 0 is the first option created, heroa, which costs 0 and so needs no diamonds.
    choices().picks = {0};
    Start();
    EXPECT_TRUE(Played().empty());  // the first row waits for the loading screen
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 14; }, 5));
    // 0.4 is below the 0.5 of row 14, so the story must still stand on the hold.
    RunFor(0.4);
    EXPECT_EQ(story().plotIndex(), 14) << "the hold lasts half a second of game time";
    // Row 15 finds the flag set by row 8 and jumps past row 16. The name prompt of row 18 taps by
    // itself, so the next thing to wait for a player is the button of row 19.
    ASSERT_TRUE(RunUntil([&] { return buttonNext().gameObject().activeSelf(); }, 1));
    buttonNext().onClick.Invoke();
    // Row 20 has cleared the flag by the time row 21 asks for it, so row 21 falls through to row
    // 22 instead of going back to the start label.
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 23; }, 2));

    // Labels that are jumped to are missing from the list: the pick goes from 5 to 7, row 9 to 14
    // and row 15 to 18. Rows 10 to 12 belong to the branch not taken.
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3, 4, 5, 7, 8, 9, 14, 15, 18, 19, 20, 21, 22, 23}))
        << "a jump plays the row after its label";
    // "($)" marks herob, which costs 5 and has not been taken. The farewell uses part 1 of the
    // picked value, "she".
    EXPECT_EQ(shown, (std::vector<std::string>{"narrator: Welcome", "menu: Ann Ben($)", "Ann: I am Ann", "name prompt",
                                               "narrator: Goodbye, she"}));
    // hero_choice01 holds the whole value of the picked option and hero_choice02 that of the other
    // one; the script's placeholders rely on this order.
    EXPECT_EQ(Prefs::GetString("Offline1/ChoiceVar_hero_choice01"), "Ann/she");
    EXPECT_EQ(Prefs::GetString("Offline1/ChoiceVar_hero_choice02"), "Ben/he");
    EXPECT_EQ(Prefs::GetInt("Offline1/Choice_heroa"), 1);
    EXPECT_EQ(Prefs::GetInt("Offline1_Flag_met"), 0);

    // The chapter end.
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_1", -1), 0);
    // No stage map is set up in this test, so the next chapter is simply 1 + 1.
    EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), 2);
    EXPECT_EQ(Prefs::GetInt("Offline1_MaximumFinishedChapter"), 1);
    EXPECT_EQ(StagesManager::instance->stagesSave.finishedStages, std::vector<std::string>{"stage_story_main_001"});
    EXPECT_TRUE(system()._doneStory);
    EXPECT_TRUE(system().ShowBackHomeStagePageStoryMap);
    EXPECT_FALSE(system().ShowBackHomeBookDetails);
    EXPECT_TRUE(Tavrek::Story::UI::GameAndEndHandler::instance->endChapterShown);
    // A few more frames would reveal a tap or a step still pending after the end row.
    RunFrames(5);
    EXPECT_EQ(story().plotIndex(), 23) << "the end row never steps";
}

// The same option is picked twice: first without its taken key, then with it. The menu's label and
// the branch that plays show the difference.
TEST_F(StoryPlay, APaidOptionNeedsDiamondsUnlessItWasTakenBefore) {
    choices().picks = {1};
    // Starts at a value other than the expected 0, so that the check below proves the refused
    // purchase wrote it.
    IAPPackPopup::notEnoughType = 2;
    // The wait below dereferences the popup's instance, so the popup has to exist before it.
    engine::CreateGameObject("IAPPackPopup").AddComponent<IAPPackPopup>();
    Start();
    ASSERT_TRUE(RunUntil([] { return IAPPackPopup::instance->isShown; }, 5));
    EXPECT_EQ(IAPPackPopup::notEnoughType, 0);
    EXPECT_EQ(story().plotIndex(), 5) << "the menu stays";
    EXPECT_FALSE(Prefs::HasKey("Offline1/Choice_herob"));

    // Taken in an earlier play, the option is free.
    Prefs::SetInt("Offline1/Choice_herob", 1);
    // The key is set before the restart and must be read after it. Book, chapter and picks are set
    // again for the new scene, and the record of shown lines is emptied so that its indexes start
    // at 0.
    Restart();
    system().AssignBookID("Offline1");
    system().AssignChapterID(1);
    shown.clear();
    choices().picks = {1};
    Start();
    // Uses >= because the dialogue window taps on its own and the story may already have moved
    // past row 11.
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() >= 11; }, 5));
    EXPECT_EQ(shown[1], "menu: Ann Ben");
    EXPECT_EQ(shown[2], "Ben: I am Ben");
}

// A saved row, or none for a chapter without a resume key, and the row that must play first.
struct ResumeCase {
    std::optional<int> saved;
    int firstRow;
};

// From a row that cannot be resumed the start moves back to one that can: 5 passes the choices 5,
// 4 and 3 and stops at the label 2, 15 passes a story row and a hold to 13, and 999 is clamped to
// 23, a story row, and gives 22. Row 11 is dialogue and stays. A saved 1 starts at 0.
TEST_F(StoryPlay, AResumeNeverStartsOnAChoiceHoldOrStoryRow) {
    for (const auto& [saved, firstRow] : std::vector<ResumeCase>{{std::nullopt, 0}, {1, 0}, {5, 2}, {11, 11}, {999, 22}, {15, 13}}) {
        // Played() reads the log, so rows of the previous case would otherwise be taken for this
        // one's.
        logs().Clear();
        if (saved) Prefs::SetInt("Offline1_Plot_Chapter_1", *saved);
        else Prefs::DeleteKey("Offline1_Plot_Chapter_1");
        Restart();
        system().AssignBookID("Offline1");
        system().AssignChapterID(1);
        Start();
        ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
        // Only the first row is compared, since the windows go on tapping after it.
        EXPECT_EQ(Played().front(), firstRow) << "saved " << (saved ? *saved : -1);
    }
}

// With no picks queued the menu at row 5 stays open, which gives the saves a fixed position.
TEST_F(StoryPlay, TheResumeRowIsSavedClampedAndTheMessengerSavesTheRowBefore) {
    Start();
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 5; }, 5));
    story().SaveRecordMessagePlotID(&system(), 1);
    // The messenger's save is one row back: 5 - 1 = 4.
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_1"), 4);
    // 500 is far past the 24 rows, so the jump ends on the last one, 23, and that clamped row is
    // what gets saved.
    story().JumpStory(500);
    story().SaveRecordPlotID(&system(), 1);
    EXPECT_EQ(story().plotIndex(), 23);
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_1"), 23);
}

TEST_F(StoryPlay, StepsClampAndPassOverRowsWithoutAType) {
    Start();
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 5; }, 5));
    auto& plots = *story().m_story()->plots;
    EXPECT_EQ(story().nextPlot(), &plots[5]) << "the current row, not the following one";
    // Stepping back from row 5 lands on row 4, which now has no type. The pass goes forwards even
    // for a backward step, so the story ends up on row 5 again.
    plots[4].Type.clear();
    story().NextPlot(-1);
    EXPECT_EQ(story().plotIndex(), 5) << "a typeless row is passed over forwards";
    // The match ignores case and includes the start row or any row after it; from 3 the only start
    // label, at row 2, is already behind.
    EXPECT_EQ(story().FindPlot("@tag", "START", 0), &plots[2]);
    EXPECT_EQ(story().FindPlot("@tag", "start", 3), nullptr);
    story().SkipStory();
    // One step after the skip lands on the last row, where nextPlot() has nothing to give and
    // answers null.
    story().NextPlot(1);
    EXPECT_EQ(story().plotIndex(), 23);
    EXPECT_EQ(story().nextPlot(), nullptr);
}

// The label index answers as a search row by row would, also after a row's Line is rewritten.
class StoryLabels : public StoryFixture {};

// FindPlot is compared with a plain search over the same rows, by pointer, so that a wrong
// duplicate counts as a failure even when its text matches.
TEST_F(StoryLabels, TheIndexAnswersAsASearchFromTheStartRow) {
    WriteChapter({
        Cmd("@tag", "start"),             // 0
        Cmd("@TAG", "Start"),             // 1
        Say("narrator", "start"),         // 2: same line, another actor
        Cmd("@Choice", "heroa"),          // 3
        Cmd("@choice", "HEROA"),          // 4
        Cmd("@Choice", "{label|0}"),      // 5: rewritten below
        Cmd("@tag", "start "),            // 6: not the same line
        Cmd("@tag", "starT"),             // 7: the last start
        Cmd("@tag", "Ünïcode"),           // 8
        Cmd("@story", "ends"),            // 9
    });
    BootStory();
    Start();
    // The rows are read through m_story() below, so the test first waits until all ten are loaded.
    ASSERT_TRUE(RunUntil([] { return story().plotCount() == 10; }, 5));
    auto& plots = *story().m_story()->plots;
    // The reference answer: the first row at or after from whose actor and line both match without
    // regard to case. A negative start counts as 0, and one past the end finds nothing.
    auto linear = [&plots](const std::string& actor, const std::string& line, int from) -> Plot* {
        const std::string a = engine::ToLowerInvariant(actor), l = engine::ToLowerInvariant(line);
        for (size_t i = static_cast<size_t>(std::max(from, 0)); i < plots.size(); ++i)
            if (engine::ToLowerInvariant(plots[i].Actor) == a && engine::ToLowerInvariant(plots[i].Line) == l)
                return &plots[i];
        return nullptr;
    };
    // Covers duplicates, a trailing space, a non-ASCII label, a label that is missing, and both
    // texts of row 5: "{label|0}" matches before the rewrite and "herob" after it.
    const std::pair<const char*, const char*> queries[] = {
        {"@Tag", "start"}, {"@tag", "START"}, {"narrator", "Start"}, {"@Choice", "heroa"}, {"@Choice", "herob"},
        {"@choice", "{label|0}"}, {"@tag", "start "}, {"@Tag", "ünïcode"}, {"@Tag", "missing"}, {"@story", "ENDS"}};
    auto compare = [&](const char* when) {
        // Runs from one below the first row to past the last of the ten, so both out-of-range
        // sides are covered.
        for (const auto& [actor, line] : queries)
            for (int from = -1; from <= 11; ++from)
                EXPECT_EQ(story().FindPlot(actor, line, from), linear(actor, line, from))
                    << when << ": " << actor << " " << line << " from " << from;
    };
    compare("as loaded");
    // The start labels are rows 0, 1 and 7. From 2, row 2 has another actor and row 6 a trailing
    // space, so 7 is the answer.
    EXPECT_EQ(story().FindPlot("@Tag", "start", 2), &plots[7]);
    EXPECT_EQ(story().FindPlot("@Tag", "start", 8), nullptr) << "past the last match";
    // The line is changed in place, with no call that tells the handler, and the next search must
    // already answer by the new text and no longer by the old one.
    plots[5].Line = "HeroB";  // as a choice value fills it in when the row plays
    compare("rewritten");
    EXPECT_EQ(story().FindPlot("@choice", "herob", 0), &plots[5]);
}

// ---- faults of a script ----

class StoryFaults : public StoryFixture {};

TEST_F(StoryFaults, AnEmptyScriptOrATypelessLastRowEndsWithAnErrorInsteadOfLooping) {
    // Two scripts on which a pass over typeless rows could go round for ever: one with no row at
    // all, and one whose last row has no type and nothing after it.
    for (const auto& rows : {std::vector<Row>{}, std::vector<Row>{Cmd("@tag", "a"), {"", "@tag", "b"}}}) {
        logs().Clear();
        WriteChapter(rows);
        BootStory();
        Start();
        ASSERT_TRUE(RunUntil([this] { return logs().Contains(" End of Loading !!! "); }, 5));
        RunFrames(2);
        EXPECT_GE(logs().CountLevel(engine::LogLevel::Error), 1);
        // At most row 0 of the second script plays; the empty one has nothing to play.
        EXPECT_LE(Played().size(), 1u);
        ShutDown();
    }
}

// A chapter without a script (or with one that cannot be read) ends its loading on the general
// error popup, never on a loading screen that waits for ever.
TEST_F(StoryFaults, AChapterWithoutAScriptEndsTheLoadingOnTheErrorPopup) {
    // The missing case has to run first: both passes share one content folder, and the broken file
    // written by the second stays there.
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "missing");
        if (unreadable) {
            const std::string folder = content_.Path() + "/resources/Offline1/0";
            engine::FileUtil::CreateDirectory(folder);
            // The array is cut off after its first field, so the file exists but does not parse.
            engine::FileUtil::WriteAllText(folder + "/4.json", "[{\"id\": 0,");
        }
        BootStory(4, [](engine::Scene& s) {
            auto& errors = s.CreateObject("PopupError");
            auto& container = errors.CreateChild("GeneralErrorPopup");
            // Starts hidden, so that a shown popup can only come from the failed load.
            container.SetActive(false);
            errors.AddComponent<PopupError>().generalErrorPopupContainer = &container;
        });
        Start();
        ASSERT_TRUE(RunUntil([] { return PopupError::instance && PopupError::instance->isPopupShown(); }, 5));
        auto& flow = *MainGameFlow::instance;
        // The handler's job and every asset download job must reach 1 even though nothing was
        // loaded; a job left short would keep the loading screen waiting.
        EXPECT_EQ(SceneController::instance->ReadJobProgress(flow.StoryHandlerJobID), 1.f);
        for (int job : flow.StoryDownloadAssetsJobID) EXPECT_EQ(SceneController::instance->ReadJobProgress(job), 1.f);
        EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Chapter 4 of Offline1 cannot be played"));
        ShutDown();
    }
}

TEST_F(StoryFaults, AChoiceAmongTheFirstRowsIsPlayedFromRowZero) {
    WriteChapter({Cmd("@tag", "a"), Cmd("@choice", "creates oa 0 One"), Cmd("@choice", "show o"), Cmd("@Choice", "oa"),
                  Cmd("@story", "ends")});
    BootStory();
    choices().picks = {0};
    // Row 2 is a choice row and so is row 1 before it, so backing up by a single row would still
    // begin among the choices.
    Prefs::SetInt("Offline1_Plot_Chapter_1", 2);  // the resume walk gives row 1
    Start();
    ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
    EXPECT_EQ(Played().front(), 0);
}

TEST_F(StoryFaults, AFailingRowStopsItsOwnDispatchOnlyAndIsReported) {
    // "notanumber" stands where the option's cost belongs, so row 1 fails while it is being
    // dispatched.
    WriteChapter({Cmd("@tag", "a"), Cmd("@choice", "creates oa notanumber One"), Cmd("@tag", "b")});
    BootStory();
    Start();
    ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
    RunFrames(2);
    // Row 1 is listed because a row is logged before its handlers fail. Row 2 is not, since the
    // failing row never makes its step.
    EXPECT_EQ(Played(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Row 1 (@choice) of Offline1 chapter 1 stopped"));
}

TEST_F(StoryFaults, AJumpToAMissingLabelStopsWithAnError) {
    WriteChapter({Cmd("@story", "jumps to nowhere"), Cmd("@tag", "b")});
    BootStory();
    Start();
    ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
    RunFrames(2);
    // The jump neither falls through to row 1 nor leaves the scene; the story stays on the jump
    // row.
    EXPECT_EQ(Played(), std::vector<int>{0});
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "no label \"nowhere\""));
}

// The loop goes round once before it is stopped: row 2 jumps to label 0, which continues at row 1,
// and the second arrival at row 2 is the one that is refused.
TEST_F(StoryFaults, AJumpBackToItsLabelWithNoRowThatWaitsStopsWithTheRowLogged) {
    WriteChapter({Cmd("@tag", "x"), Cmd("@flag", "f"), Cmd("@story", "jumps to x"), Cmd("@story", "ends")});
    BootStory();
    Start();
    ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
    RunFrames(2);
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 1, 2}));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error,
                                "Row 2 (@story: jumps to x) jumps back to row 0 with no row that waits in between"));

    // A line in between waits for its tap: the same loop goes round.
    ShutDown();
    // Errors are counted below, so the one logged for the first script has to go.
    logs().Clear();
    WriteChapter({Cmd("@tag", "x"), Say("narrator", "again"), Cmd("@story", "jumps to x")});
    BootStory();
    Start();
    // The first script shows no lines, so all five entries come from this loop. Each tap is posted
    // to the next frame, which lets the rounds follow one another without nesting.
    ASSERT_TRUE(RunUntil([] { return shown.size() >= 5; }, 5));
    EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 0);
}

// ---- re-entrancy ----

TEST_F(StoryFaults, TenThousandInstantRowsPlayInsideOneAnotherOnTheGameLoopStack) {
    std::vector<Row> rows;
    // Four kinds of row by turns. Row 1 sets f1 and nothing clears it, so every jump is taken.
    for (int i = 0; i < 10000; ++i) {
        switch (i % 4) {
            case 0: rows.push_back(Cmd("@tag", "t" + std::to_string(i))); break;
            case 1: rows.push_back(Cmd("@flag", "f" + std::to_string(i % 7))); break;
            case 2: rows.push_back(Say("narrator", "line " + std::to_string(i))); break;
            default:
                // i + 1 is divisible by 4 here, so the target label always exists. The last of the
                // 10000 rows, 9999, gives 9999 % 40 = 39 and is no jump, so none points past the
                // end.
                if (i % 40 == 3) rows.push_back(Cmd("@story", "jumps if f1 t" + std::to_string(i + 1)));
                else rows.push_back(Cmd("@clearflag", "g"));
                break;
        }
    }
    rows.push_back(Cmd("@story", "ends"));
    WriteChapter(rows);
    BootStory();
    // With instant taps a dialogue row steps inside its own dispatch, so these rows nest as well
    // and nothing unwinds before the end.
    instantTaps = true;
    int deepest = 0;
    story().onPlotExecute.Add([&](Plot&) { deepest = std::max(deepest, story().dispatchDepth()); });
    Start();
    // The nested dispatches take real stack, which is why the frames run on the large one.
    engine::RunOnLargeStack([&] { RunUntil([] { return story().plotIndex() == 10000; }, 5); });
    EXPECT_EQ(story().plotIndex(), 10000);
    // 250 jumps each pass over one label, which leaves about 9750 of the rows played, well above
    // 9000.
    EXPECT_GT(deepest, 9000) << "the rows were dispatched inside one another";
    EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), 2);
}

// A row's later subscribers see it after the rows its step played, at the depths they had.
TEST_F(StoryFaults, ARowIsSeenByItsLaterSubscribersAfterTheRowsItSteppedTo) {
    WriteChapter({Cmd("@tag", "a"), Cmd("@flag", "f"), Cmd("@tag", "b"), Say("narrator", "waits")});
    BootStory();
    std::vector<std::pair<int, int>> seen;  // row, depth
    // Row 0 is seen at depth 1 before its label steps. Row 1 steps first, so rows 2 and 3 are seen
    // at depths 3 and 4 before the call returns to row 1 at depth 2. plot.id is the row's
    // position, not the id written by ScriptJson, which counts down from 1000.
    story().onPlotExecute.Add([&](Plot& plot) { seen.emplace_back(plot.id, story().dispatchDepth()); });
    Start();
    ASSERT_TRUE(RunUntil([&] { return seen.size() == 4; }, 5));
    // The flag row's owner steps before the test's subscriber; the labels step after it.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {3, 4}, {1, 2}}));
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Info, "at dispatch depth 3"));
}

// No large stack here: a run of rows that do not wait keeps the stack where it was.
TEST_F(StoryFaults, AHundredThousandRowsThatDoNotWaitLeaveTheStackFlat) {
    // No dialogue among these rows: a line waits for its tap, and only rows that go on by
    // themselves are measured here.
    constexpr int kRows = 100000;
    std::vector<Row> rows;
    for (int i = 0; i < kRows; ++i) {
        switch (i % 4) {
            case 0: rows.push_back(Cmd("@tag", "t" + std::to_string(i))); break;
            case 1: rows.push_back(Cmd("@flag", "f" + std::to_string(i % 7))); break;
            case 2: rows.push_back(Cmd("@clearflag", "g")); break;
            default: rows.push_back(Cmd("@story", "jumps if f1 t" + std::to_string(i + 1))); break;
        }
    }
    // Row 99999 would otherwise jump to t100000, a label that is never written.
    rows.back() = Cmd("@clearflag", "g");  // no label after the last row
    rows.push_back(Cmd("@story", "ends"));
    WriteChapter(rows);
    BootStory();
    int deepest = 0;
    std::uintptr_t lowest = ~std::uintptr_t{0}, first = 0;
    story().onPlotExecute.Add([&](Plot& plot) {
        // The address of the subscriber's own frame stands for the stack's position at this row.
        const auto at = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        if (plot.id < 8) return;  // from a row played inside a few others
        // The first row from 8 on sets the base line, so the cost of getting the dispatch going is
        // not counted as growth.
        if (first == 0) first = at;
        // The stack grows towards lower addresses, so the smallest one seen is the deepest point.
        lowest = std::min(lowest, at);
        deepest = std::max(deepest, story().dispatchDepth());
    });
    Start();
    RunUntil([] { return story().plotIndex() == kRows; }, 5);
    EXPECT_EQ(story().plotIndex(), kRows);
    // Nearly every fourth row is a jump that passes over a label, 24999 in all, so about 75000
    // rows play against the 70000 asked for.
    EXPECT_GT(deepest, kRows * 7 / 10) << "the depth counts the rows played inside one another";
    // lowest starts at the largest value and takes in first as well, so the unsigned difference
    // cannot wrap once a row was measured. One frame per row would pass 4096 bytes after a few
    // dozen rows.
    EXPECT_LT(first - lowest, 4096u) << "the stack grew by " << first - lowest << " bytes";
    EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), 2);
}

}  // namespace
}  // namespace story_test

// ---- the chapter end's next chapter ----

namespace story_test {
namespace {

// Each chapter is the single row "@story ends", so what the tests see is the work done at the
// chapter's end and nothing from earlier rows.
class ChapterEnd : public StoryFixture {
protected:
    // The zone is given in map order and unlocked names the stages in it that are open. prepare
    // runs after the boot and before the story starts, the place for prefs that the chapter's end
    // reads. A second call in one test needs ShutDown first. The ASSERT at the end leaves this
    // helper only, not the calling test.
    void PlayEndOfChapter(int chapter, std::vector<std::string> zone, std::vector<std::string> unlocked, int maxChapter,
                          const std::function<void()>& prepare = {}) {
        WriteChapter({Cmd("@story", "ends")}, chapter);
        BootStory(chapter);
        if (prepare) prepare();
        auto& titles = engine::CreateGameObject("Titles").AddComponent<PlayFabTitleDataManager>();
        RunFrames(1);
        // The unlocked stages need nothing; the others wait for a stage never finished.
        for (const auto& id : zone) {
            const bool open = std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
            // Battles have a list of their own; the continue keeps them out of the story stages.
            if (id.find("_battle") != std::string::npos) {
                BattleStagesScriptableObject::BattleStagesData battle;
                battle.stageID = id;
                if (!open) battle.unlockRequirement = "stage_story_main_999";
                titles.battleStagesSO->battleStagesDataList.push_back(battle);
                continue;
            }
            StoryStagesScriptableObject::StoryStagesData row;
            row.stageID = id;
            if (!open) row.unlockRequirement = "stage_story_main_999";
            titles.storyStagesSO->storyStagesDataList.push_back(row);
        }
        // The zone is moved from here, so it has to come after the loop that reads it.
        titles.stageMapArrangementSO->stageMapArrangementList = {{"zone_main_001", "Main", std::move(zone)}};
        // Replaces the 12 set by BootStory, so it has to follow the boot.
        system().AssignMaxChapterID(maxChapter);
        Prefs::SetInt("Offline1_Plot_Chapter_" + std::to_string(chapter), 0);
        Start();
        ASSERT_TRUE(RunUntil([] { return system()._doneStory; }, 5));
    }
};

TEST_F(ChapterEnd, TheNextChapterIsTheFirstNewStageOfTheZoneWithinTheChapterCount) {
    struct Case {
        std::vector<std::string> unlocked;
        int maxChapter, next;
    };
    // 5 stands before 4 on purpose, to tell map order from number order. After chapter 3, an open
    // 005 gives 5. With only 003 open nothing is new and the result is 3 + 1 = 4. With 005 open
    // but a count of 4, 5 is too high and it is 4 again.
    const std::vector<std::string> zone{"stage_story_main_001", "stage_story_main_003", "stage_story_main_005",
                                        "stage_story_main_004"};
    for (const auto& [unlocked, maxChapter, next] : std::vector<Case>{
             {{"stage_story_main_003", "stage_story_main_005"}, 12, 5},
             {{"stage_story_main_003"}, 12, 4},
             {{"stage_story_main_005"}, 4, 4},
         }) {
        PlayEndOfChapter(3, zone, unlocked, maxChapter);
        EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), next);
        ShutDown();
    }
    // A new battle is no chapter: its number does not send the book back to chapter 1.
    PlayEndOfChapter(2, {"stage_story_main_001", "stage_story_main_002", "stage_battle_main_normal_001", "stage_story_main_003"},
                     {"stage_battle_main_normal_001"}, 12);
    // No story stage is open, so the battle is passed over and the result is 2 + 1.
    EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), 3);
}

TEST_F(ChapterEnd, AStageWithoutANumberIsPassedOverBeforeTheResumeKeyIsCleared) {
    PlayEndOfChapter(3, {"stage_story_main_x", "stage_story_main_006"}, {"stage_story_main_x", "stage_story_main_006"}, 12);
    // The stage without a number comes first in the zone and is open, yet the search goes on to
    // 006, which is within the count of 12.
    EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), 6);
    // The finished chapter is recorded too, so the bad stage did not cut the chapter's end short.
    EXPECT_EQ(Prefs::GetInt("Offline1_MaximumFinishedChapter"), 3);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Stage stage_story_main_x of zone_main_001 has no number"));
}

TEST_F(ChapterEnd, TheHighestFinishedChapterNeverGoesDownNorRisesOnceTheStoryHasEnded) {
    // Chapter 3 is finished again with 5 already stored, and the higher number has to stay.
    PlayEndOfChapter(3, {}, {}, 12, [] { Prefs::SetInt("Offline1_MaximumFinishedChapter", 5); });
    EXPECT_EQ(Prefs::GetInt("Offline1_MaximumFinishedChapter"), 5);
    ShutDown();
    // Starts from 1, below the chapter played, so that a rise to 3 would show. The set story-end
    // key is what must hold it at 1.
    PlayEndOfChapter(3, {}, {}, 12, [] {
        Prefs::SetInt("HalvgardStoryEnd", 1);
        Prefs::SetInt("Offline1_MaximumFinishedChapter", 1);
    });
    EXPECT_EQ(Prefs::GetInt("Offline1_MaximumFinishedChapter"), 1);
}

}  // namespace
}  // namespace story_test
