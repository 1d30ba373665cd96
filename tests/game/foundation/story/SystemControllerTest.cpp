// The story state carried between scenes: when the reading position is saved, what a restart
// resets, and that a new book ends the messenger state left by the last chapter.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "tests/support/EngineFixture.h"

namespace systemcontroller_test {
namespace {

using engine::Prefs;
using Tavrek::Story::StoryHandler;

// Walks a SystemController, created in the title scene, through loads of Home and Story and
// watches one preference key that holds the reading position. Most tests delete that key with
// Forget, cause a pause, a frame or a messenger call, and look whether the key has come back. Two
// flags on the controller, _doneStory and _isMessage, hold back the regular save, and assigning a
// book ID ends both states. SetUp therefore assigns the book and chapter first, since the key is
// made from them.
class StoryState : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title",
               [](engine::Scene& s) {
                   s.CreateObject("PlayFabUserDataManager").AddComponent<PlayFabUserDataManager>();
                   s.CreateObject("SystemController").AddComponent<SystemController>();
               }},
              {"Home", [](engine::Scene&) {}},
              {"Story", [](engine::Scene& s) { s.CreateObject("StoryHandler").AddComponent<StoryHandler>(); }}});
        RunFrames(1);
        system().AssignBookID("Offline1");
        system().AssignChapterID(1);
    }
    static SystemController& system() { return *SystemController::instance; }
    void Load(int index) {
        engine::SceneManager::LoadScene(index);
        RunFrames(2);
        // Indices follow the boot list: 0 is Title, 1 is Home and 2 is Story. Only Story has a
        // handler, and it is started after the frames that complete the load.
        if (index == 2) StoryHandler::Instance()->StartStory("Offline1");
    }
    void Pause() {
        // Pauses and resumes at once, so the save on pause is triggered but later frames still
        // run.
        engine().SetApplicationPaused(true);
        engine().SetApplicationPaused(false);
    }
    static bool Saved() { return Prefs::HasKey("Offline1_Plot_Chapter_1"); }
    static void Forget() { Prefs::DeleteKey("Offline1_Plot_Chapter_1"); }
};

TEST_F(StoryState, PausingOutsideTheStorySceneSavesNothingAndCreatesNoStoryHandler) {
    Load(1);
    Pause();
    system().SaveRecord();
    EXPECT_FALSE(Saved());
    // Searches for the object and does not call Instance(), so the check itself cannot bring a
    // handler into being.
    EXPECT_EQ(engine::FindObjectOfType<StoryHandler>(), nullptr);
}

TEST_F(StoryState, TheReadingPositionIsSavedOnPauseUntilTheChapterEnds) {
    Load(2);
    Pause();
    EXPECT_TRUE(Saved());
    Forget();
    system()._doneStory = true;
    Pause();
    EXPECT_FALSE(Saved());
    // The same ID is assigned again, so it is the assignment, not a change of book, that allows
    // saving once more.
    system().AssignBookID("Offline1");  // the next chapter's book details
    Pause();
    EXPECT_TRUE(Saved());
}

TEST_F(StoryState, TheMessengerSavesItsOwnPositionAndANewBookEndsAnUnfinishedExchange) {
    Load(2);
    system().ReadyMessageStateAndSaveRecord();
    EXPECT_TRUE(Saved());
    // The messenger records the row before the current index: at plot index 12 it would save 11.
    EXPECT_TRUE(logs().Contains("SaveRecordPlotID : Offline1_Plot_Chapter_1 Plot ID : " +
                                std::to_string(StoryHandler::Instance()->plotIndex() - 1)));
    Forget();
    Pause();  // in the messenger the regular save is skipped
    EXPECT_FALSE(Saved());

    // The chapter is left mid-chat (no closing row): the next book played saves again.
    Load(1);
    system().AssignBookID("Offline1");
    // Cleared by the assignment alone, before any story scene is loaded.
    EXPECT_FALSE(system()._isMessage);
    Load(2);
    Pause();
    EXPECT_TRUE(Saved());
}

TEST_F(StoryState, PlayOnAnotherRowIsSavedByTheEndOfTheFrameWithoutAPause) {
    Load(2);
    auto& story = *StoryHandler::Instance();
    // Waits for a first row to be played, because the position is compared only once the story is
    // under way.
    ASSERT_TRUE(RunUntil([&] { return story.playedARow(); }, 10));
    RunFor(0.5);  // the first rows play on to the camera's pan, where the chapter waits in this scene
    RunFrames(1);
    // The default of -1 keeps a missing key from passing for a saved row.
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_1", -1), story.plotIndex());
    Forget();
    RunFrames(2);
    EXPECT_FALSE(Saved()) << "a row already saved is not written every frame";
    story.JumpStory(story.plotIndex() + 3);
    RunFrames(1);
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_1", -1), story.plotIndex());

    system().ReadyMessageStateAndSaveRecord();
    // Taken before the jump moves the index. With index 12 this is 11, and after the jump to 13
    // the stored value must still be 11.
    const int messageRow = story.plotIndex() - 1;
    story.JumpStory(story.plotIndex() + 1);
    RunFrames(1);
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_1", -1), messageRow) << "not while the messenger is open";
    system().ExitMessageState();
    RunFrames(1);
    // Continuing those numbers, leaving at index 13 stores 12, and the save at the end of the
    // frame must not replace it with 13. The next jump, to 14, is stored as 14 again.
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_1", -1), story.plotIndex() - 1) << "the exit's own save stays";
    story.JumpStory(story.plotIndex() + 1);
    RunFrames(1);
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_1", -1), story.plotIndex());

    system()._doneStory = true;
    story.JumpStory(story.plotIndex() + 1);
    RunFrames(1);
    // The stored row stays where the last save put it, one behind the index after this final jump.
    EXPECT_EQ(Prefs::GetInt("Offline1_Plot_Chapter_1", -1), story.plotIndex() - 1) << "nothing after the end";
}

TEST_F(StoryState, ABookRestartResetsEveryChapterUpToTheCurrentOne) {
    // Every chapter gets a non-zero position, so a 0 read afterwards must come from the reset. The
    // two key patterns differ: only the plot key has an underscore before the number.
    for (int n = 1; n <= 4; ++n) {
        Prefs::SetInt("Offline1_Plot_Chapter_" + std::to_string(n), 7);
        Prefs::SetInt("Offline1_Watching_Chapter" + std::to_string(n), 1);
    }
    system().AssignChapterID(3);
    system().ClearRecordPlotID();
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(system().GetRecordPlotID(nullptr, n), 0);
        EXPECT_FALSE(Prefs::HasKey("Offline1_Watching_Chapter" + std::to_string(n)));
    }
    // Chapter 4 lies beyond the current chapter 3 and keeps its record. With a null book ID the
    // lookup uses the assigned book, as the 7 stored under Offline1 shows.
    EXPECT_EQ(system().GetRecordPlotID(nullptr, 4), 7);
    EXPECT_TRUE(Prefs::HasKey("Offline1_Watching_Chapter4"));
    // The current chapter falls back from 3 to 1, both in memory and in the stored chapter index.
    EXPECT_EQ(system().GetChapterID(), 1);
    EXPECT_EQ(Prefs::GetInt("Offline1_ChapterIndex"), 1);
    // A chapter that never had a record reads as 0, the same as one that was reset.
    EXPECT_EQ(system().GetRecordPlotID(nullptr, 9), 0);
}

}  // namespace
}  // namespace systemcontroller_test
