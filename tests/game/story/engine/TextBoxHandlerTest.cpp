// The comic and headphone boxes: what a row shows and who it puts on stage, the button that
// waits 500 ms after the character has entered, and the tap that steps exactly one row.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/story/engine/dialogue/ComicTextBoxHandler.h"
#include "game/story/engine/dialogue/HeadPhoneTextBoxHandler.h"
#include "tests/game/story/engine/PhoneSceneFixture.h"

namespace story_test {
namespace {

using Tavrek::Story::ComicTextBoxHandler;
using Tavrek::Story::HeadPhoneTextBoxHandler;

// Both handlers sit on the same StoryCanvas object, so the tests look them up there after each
// boot instead of keeping references across a shutdown.
class TextBoxes : public PhoneSceneFixture {
protected:
    static ComicTextBoxHandler& comic() { return *Find("StoryCanvas").GetComponent<ComicTextBoxHandler>(); }
    static HeadPhoneTextBoxHandler& headphone() { return *Find("StoryCanvas").GetComponent<HeadPhoneTextBoxHandler>(); }
    // Which box and layout show, and the text they show.
    static std::string Shown() {
        auto& c = comic();
        auto& h = headphone();
        if (c.comicTextBox->activeSelf()) return "comic: " + std::string(c.content->text);
        if (!h.headphoneTextBox->activeSelf()) return "none";
        if (h.playerBox->activeSelf()) return "player: " + std::string(h.playerBoxContent->text);
        return "npc: " + std::string(h.npcBoxContent->text);
    }
};

// storedName tells whether a PlayerName is saved before the start; moves is the exact list of what
// the stage is asked to do.
struct BoxCase {
    Row row;
    bool storedName;
    std::string shown;
    std::vector<std::string> moves;
};

TEST_F(TextBoxes, ARowShowsItsWordsEachFollowedByABlankAndPutsItsCharacterOnStage) {
    // The first word names the character and the rest is split at blanks. "a  b" holds an empty
    // word in the middle, so its double blank survives. "@Player" is replaced as a whole word with
    // that letter case, which leaves "@Player," alone; with no stored name it becomes empty,
    // giving "Hi  ! ". "None" in any letter case hides the character. The headphone box takes the
    // player's side for "Player" but not for "player".
    const std::vector<BoxCase> cases{
        {Cmd("@comicbox", "Jun Hello there"), true, "comic: Hello there ", {"show Jun  enters"}},
        {Cmd("@COMICBOX", "NoNe the end"), true, "comic: the end ", {"hide"}},
        {Cmd("@comicbox", "Jun"), true, "comic: ", {"show Jun  enters"}},
        {Cmd("@comicbox", "Jun Hi @Player, @player @Player"), true, "comic: Hi @Player, @player Mara ", {"show Jun  enters"}},
        {Cmd("@comicbox", "Jun Hi @Player !"), false, "comic: Hi  ! ", {"show Jun  enters"}},
        {Cmd("@comicbox", "Jun a  b"), true, "comic: a  b ", {"show Jun  enters"}},
        {Cmd("@headphonebox", "Player I hear you"), true, "player: I hear you ", {"show Player  enters"}},
        {Cmd("@headphonebox", "player I hear you"), true, "npc: I hear you ", {"show player  enters"}},
        {Cmd("@headphonebox", "Ronin Over"), true, "npc: Over ", {"show Ronin  enters"}},
        {Say("@comicbox", "Jun not a box"), true, "none", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.actor + " " + c.row.line);
        // The previous case is shut down at the start of the next pass, so the last one is left
        // running when the loop ends.
        if (running()) ShutDown();
        BootWith({c.row, Say("narrator", "after")});
        if (c.storedName) engine::Prefs::SetString("PlayerName", "Mara");
        else engine::Prefs::DeleteKey("PlayerName");
        shown.clear();
        Start();
        ASSERT_TRUE(RunUntil([&] { return !Played().empty(); }, 5));
        RunFrames(2);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(stage().moves, c.moves);
    }
}

// The wait counts from the end of the entrance, not from the moment the box appears: 0.3 s of
// entering plus 0.5 s makes 0.8 s.
TEST_F(TextBoxes, TheButtonWaitsHalfASecondAfterTheCharacterHasEnteredAndATapStepsOneRow) {
    BootWith({Cmd("@headphonebox", "Jun Can you hear me?"), Say("narrator", "after"), Say("narrator", "later")});
    stage().enterSeconds = 0.3;
    Start();
    ASSERT_TRUE(RunUntil([] { return headphone().headphoneTextBox->activeSelf(); }, 5));
    EXPECT_TRUE(Shows("Can you hear me?")) << engine::ScreenView::Describe();
    auto& button = *headphone().nextPlotButton;
    RunFor(0.7);
    EXPECT_FALSE(button.interactable) << "entering 0.3 s, then 0.5 s";
    // A tap on the waiting button must neither close the box nor move the story; its result is not
    // checked, only what it leaves behind.
    TapOn("StoryCanvas/HeadphoneTextBox/NextPlotButton");
    EXPECT_TRUE(headphone().headphoneTextBox->activeSelf());
    EXPECT_EQ(story().plotIndex(), 0);
    // Brings the total to 0.8 s since the box appeared, the moment the button is due.
    RunFor(0.1);
    EXPECT_TRUE(button.interactable);
    ASSERT_TRUE(TapOn("StoryCanvas/HeadphoneTextBox/NextPlotButton"));
    EXPECT_FALSE(headphone().headphoneTextBox->activeSelf());
    // The button is turned off again with the box, so the next box starts with its own wait.
    EXPECT_FALSE(button.interactable);
    // The row "later" is missing from the list, so the tap did not step twice.
    EXPECT_EQ(shown, std::vector<std::string>{"narrator: after"}) << "exactly one row on";
}

TEST_F(TextBoxes, ACharacterThatCannotEnterStillLeavesTheBoxToTapOn) {
    BootWith({Cmd("@comicbox", "Ghost Boo"), Say("narrator", "after")});
    // Makes the entrance fail. The error is logged and the button still becomes tappable; without
    // that the story would have no way past this row.
    stage().failEntering = true;
    Start();
    ASSERT_TRUE(RunUntil([] { return comic().nextPlotButton->interactable; }, 5));
    EXPECT_TRUE(logs().Contains("ComicTextBox error: Incorrect command format"));
    ASSERT_TRUE(TapOn("StoryCanvas/ComicTextBox/NextPlotButton"));
    EXPECT_EQ(shown, std::vector<std::string>{"narrator: after"});
}

}  // namespace
}  // namespace story_test
