// The prologue panel and the tips: fades on the game clock, taps, styles, the end button's grey
// and the rows that cannot be read.
#include <gtest/gtest.h>

#include "engine/media/images/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "tests/game/story/engine/PanelsFixture.h"

namespace story_test {
namespace {

using engine::LogLevel;

class Prologue : public PanelsFixture {};

// Follows one panel through its whole life. The checks straight after each Invoke run no frame in
// between, so they prove that a click steps the story at once, while the RunFor calls place each
// fade in time.
TEST_F(Prologue, FadesInWaitsForTapsReplacesTextAtFullOpacityAndClosesInHalfASecond) {
    WriteChapter({
        Cmd("@prologuebasestyle", "2"),    // 0
        Cmd("@prologuechoicestyle", "3"),  // 1: only two... three styles: warns
        Cmd("@prologue", "First page"),    // 2
        Cmd("@prologue", "Second page"),   // 3
        Cmd("@prologuechoice", "I answer"),  // 4
        Cmd("@prologueclose", ""),         // 5
        Cmd("@prologuesomething", ""),     // 6: not a prologue command
        Cmd("@hold", "WaitForInput"),      // 7
    });
    BootPanels();
    Start();
    // Both style rows step on by themselves; the first row that waits is row 2.
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 2; }, 5));
    auto& p = prologue();
    // Style numbers count from zero. A number without a style gives a warning only and does not
    // hold the story up.
    EXPECT_EQ(p.prologueBaseBG->sprite.get()->name(), "prologue_base_2") << "Line 2 picks the third style";
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "Prologue handler error: no prologue choice style of: 3"));
    EXPECT_EQ(p.prologueBoxText->text.get(), "First page");
    EXPECT_TRUE(Shown(p.prologueBox));
    EXPECT_FALSE(Shown(&p.nextPlotBtn->gameObject())) << "hidden until the fade-in has ended";

    // A quarter of a second is about half of the fade, hence an opacity around 0.5. The button
    // then has 0.4 s more, so it must appear by about 0.65 s.
    RunFor(0.25);
    EXPECT_GT(p.prologueAllGroup->alpha(), 0.3f);
    EXPECT_LT(p.prologueAllGroup->alpha(), 0.7f);
    ASSERT_TRUE(RunUntil([&] { return Shown(&p.nextPlotBtn->gameObject()); }, 0.4));
    EXPECT_EQ(p.prologueAllGroup->alpha(), 1.f);
    EXPECT_EQ(story().plotIndex(), 2) << "the text waits for its tap";

    p.nextPlotBtn->onClick.Invoke();
    EXPECT_EQ(story().plotIndex(), 3);
    EXPECT_EQ(p.prologueBoxText->text.get(), "Second page");
    EXPECT_TRUE(Shown(&p.nextPlotBtn->gameObject())) << "at full opacity the text changes without a fade";

    // Starting from 1 makes the next check meaningful: the opacity can be near 0 right after the
    // click only if the handler resets it instead of fading on from its current value.
    p.prologueChoiceBoxGroup->SetAlpha(1);  // even an answer box left visible
    p.nextPlotBtn->onClick.Invoke();
    EXPECT_EQ(story().plotIndex(), 4);
    EXPECT_LT(p.prologueChoiceBoxGroup->alpha(), 0.05f) << "the answer always fades in from nothing";
    EXPECT_FALSE(p.choiceBtn->interactable);
    RunFor(0.3);
    EXPECT_FALSE(p.choiceBtn->interactable) << "the answer takes no tap during its fade";
    // With the 0.3 s already run, the button must accept taps within about 0.7 s of the answer's
    // appearance.
    ASSERT_TRUE(RunUntil([&] { return p.choiceBtn->interactable; }, 0.4));
    EXPECT_EQ(p.prologueChoiceBoxGroup->alpha(), 1.f);

    p.choiceBtn->onClick.Invoke();
    EXPECT_EQ(story().plotIndex(), 5) << "the answer advances once";
    // The button locks on its first click, so a second tap during the close cannot step the story
    // again.
    EXPECT_FALSE(p.choiceBtn->interactable);
    RunFor(0.4);
    EXPECT_EQ(story().plotIndex(), 5) << "the close takes half a second";
    // The index goes from 5 to 7 because row 6 is no known prologue command: it is logged as an
    // error and passed over, leaving the story on the hold.
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 7; }, 0.3));
    EXPECT_FALSE(Shown(p.prologueBox));
    EXPECT_FALSE(Shown(p.prologueChoiceBox));
    EXPECT_EQ(p.prologueAllGroup->alpha(), 0.f);
    EXPECT_EQ(p.prologueChoiceBoxGroup->alpha(), 0.f);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "Prologue handler error: Incorrect command format"));
}

// Nothing has opened the panel, so there is no visible fade to wait for, yet the close must keep
// its timing. The story is still on row 0 at 0.45 s and has moved on by 0.55 s, with each row
// played once.
TEST_F(Prologue, ACloseOfAHiddenPanelStillTakesHalfASecondAndStepsOnce) {
    WriteChapter({Cmd("@prologueclose", ""), Cmd("@hold", "WaitForInput")});
    BootPanels();
    Start();
    ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
    RunFor(0.45);
    EXPECT_EQ(story().plotIndex(), 0);
    RunFor(0.1);
    EXPECT_EQ(Played(), (std::vector<int>{0, 1}));
}

// ---- tips ----

class Tips : public PanelsFixture {};

// Takes a normal tip, a tip with no words and an unreadable one through the same panel. The first
// word of the row is the icon's index and the rest is the text.
TEST_F(Tips, ATipShowsItsIconAndWordsFadesInThenItsButtonAdvancesOneRowAndFadesOut) {
    WriteChapter({
        Cmd("@tips", "1 Some choices matter"),  // 0
        Cmd("@hold", "WaitForInput"),           // 1
        Cmd("@tips", "0"),                      // 2: only the index
        Cmd("@tips", "x not a number"),         // 3
        Cmd("@hold", "WaitForInput"),           // 4
    });
    BootPanels();
    Start();
    ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
    auto& t = tips();
    EXPECT_EQ(t.tipIcon->sprite.get()->name(), "tip_icon_1");
    EXPECT_EQ(t.tipContent->text.get(), "Some choices matter ") << "every word is followed by a blank";
    EXPECT_EQ(autoPlay().currentWindow, -1);
    EXPECT_FALSE(t.fadeInFinished);
    EXPECT_FALSE(Shown(&t.nextPlotButton->gameObject()));
    RunFor(0.45);
    EXPECT_FALSE(Shown(&t.nextPlotButton->gameObject()));
    // Together with the 0.45 s before it, this places the end of the fade-in between about 0.45
    // and 0.65 s.
    ASSERT_TRUE(RunUntil([&] { return t.fadeInFinished; }, 0.2));
    EXPECT_TRUE(Shown(&t.nextPlotButton->gameObject()));
    EXPECT_EQ(t.tipCG->alpha(), 1.f);

    // The story steps at once while the panel fades behind it: still partly visible after 0.25 s,
    // gone after 0.55 s.
    t.nextPlotButton->onClick.Invoke();
    EXPECT_EQ(story().plotIndex(), 1) << "one row, at once";
    EXPECT_FALSE(Shown(&t.nextPlotButton->gameObject()));
    RunFor(0.25);
    EXPECT_GT(t.tipCG->alpha(), 0.f);
    RunFor(0.3);
    EXPECT_EQ(t.tipCG->alpha(), 0.f);
    // The flag tells that the last fade-in ended, not that a tip is on screen, since it stays true
    // with the panel at opacity 0.
    EXPECT_TRUE(t.fadeInFinished) << "kept until the next tip";

    // The story stands on the hold in row 1, so its own next button is needed to reach the second
    // tip.
    buttonNext().onClick.Invoke();
    EXPECT_EQ(story().plotIndex(), 2);
    EXPECT_EQ(t.tipContent->text.get(), "");
    EXPECT_EQ(t.tipIcon->sprite.get()->name(), "tip_icon_0");
    RunFor(1);
    EXPECT_EQ(story().plotIndex(), 2) << "an empty tip still waits";

    // One click leads from row 2 to row 4, because the unreadable row 3 steps on within the same
    // call.
    t.nextPlotButton->onClick.Invoke();
    EXPECT_EQ(story().plotIndex(), 4) << "a tip whose index is not a number is skipped once";
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "Row 3 (@tips x not a number): the icon index \"x\" is not a whole number"));
    EXPECT_EQ(t.tipContent->text.get(), "") << "nothing of the faulty tip shows";
}

// Index 7 has no icon, so the picture of the first tip stays while the words still change to the
// new ones.
TEST_F(Tips, AnIconOutsideTheListKeepsThePreviousOne) {
    WriteChapter({Cmd("@tips", "2 a"), Cmd("@tips", "7 b"), Cmd("@hold", "WaitForInput")});
    BootPanels();
    Start();
    ASSERT_TRUE(RunUntil([] { return tips().fadeInFinished; }, 5));
    // This one call starts the first tip's fade-out and plays the second tip, so two fades on the
    // same group overlap.
    tips().ButtonNextPlot();
    EXPECT_EQ(tips().tipIcon->sprite.get()->name(), "tip_icon_2");
    EXPECT_EQ(tips().tipContent->text.get(), "b ");
    ASSERT_TRUE(RunUntil([] { return tips().fadeInFinished; }, 1));
    // Runs past the moment when the old fade-out would have ended; had it not been stopped, it
    // would have pulled the opacity down by now.
    RunFor(0.5);
    EXPECT_EQ(tips().tipCG->alpha(), 1.f) << "the earlier tip's fade-out does not hide the new one";
}

// The end button belongs to a row that waits without limit. Its click hides the button, shows the
// grey and steps on in one go; the grey then outlasts the spoken line and goes only with its own
// row.
TEST_F(Tips, TheEndButtonWaitsThenGreysTheStoryUntilTheStopGreyRow) {
    WriteChapter({
        Cmd("@tipsvornend", ""),           // 0
        Say("narrator", "Under grey"),     // 1
        Cmd("@tipsvornendstopgrey", ""),   // 2
        Cmd("@hold", "WaitForInput"),      // 3
    });
    BootPanels();
    Start();
    ASSERT_TRUE(RunUntil([this] { return !Played().empty(); }, 5));
    auto& t = tips();
    EXPECT_TRUE(Shown(t.vornendButtonObject));
    RunFor(2);
    EXPECT_EQ(story().plotIndex(), 0) << "the end button row does not advance";
    auto* button = t.vornendButtonObject->GetComponent<engine::Button>();
    button->onClick.Invoke();
    EXPECT_FALSE(Shown(t.vornendButtonObject));
    EXPECT_TRUE(Shown(t.greyOverlay));
    EXPECT_EQ(story().plotIndex(), 1);
    // Neither the spoken line nor the stop row needs a tap here, so the story gets from row 1 to
    // the hold by itself.
    ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 3; }, 1));
    EXPECT_FALSE(Shown(t.greyOverlay));
    EXPECT_EQ(shown, std::vector<std::string>{"narrator: Under grey"});
}

}  // namespace
}  // namespace story_test
