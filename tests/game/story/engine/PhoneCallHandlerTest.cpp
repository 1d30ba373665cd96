// Phone calls: outgoing calls after their dialling wait (given, or 3 or 4 s at random, 0 for a
// call nobody answers), incoming calls, the answer that steps the story on and starts the call
// clock, the hang-up, and malformed rows that are reported and passed over.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/story/engine/phone/PhoneCallHandler.h"
#include "game/story/reader/choices/UIPhoneCall.h"
#include "tests/game/story/engine/PhoneSceneFixture.h"

namespace story_test {
namespace {

using Tavrek::Story::DialogHandler;
using Tavrek::Story::PhoneCallHandler;
using Type = DialogHandler::DialogType;

// Reads the call screen through the handler's own pointer. The helpers are static, so lambdas
// without a capture can use them inside RunUntil.
class PhoneCalls : public PhoneSceneFixture {
protected:
    static Tavrek::Story::UI::UIPhoneCall& call() { return *PhoneCallHandler::Instance()->m_phoneCall; }
    static std::string Status() { return call().m_callStatus->text; }
    static bool ScreenShown() { return call().gameObject().activeSelf(); }
    // Plays the chapter up to its call row (row 1).
    void PlayToTheCall(const std::string& callLine) {
        // Rows 0 to 5: a line, the call, a line spoken in the call, its end, a line after it, and
        // a hold that stops the story from running out. A test that sees plotIndex() at 1
        // therefore knows the call is still unanswered.
        BootWith({Say("narrator", "before"), Cmd("@phone call", callLine), Say("Jun", "Hey"), Cmd("@phone call", "ends"),
                  Say("narrator", "after"), Cmd("@hold", "WaitForInput")});
        Start();
        ASSERT_TRUE(RunUntil([] { return story().plotIndex() == 1; }, 5));
        RunFrames(1);
    }
};

struct DialCase {
    std::string line;
    // The 0 is this table's own mark for a row that gives no wait; it is not the 0 that can be
    // written in a row.
    double waitSeconds;  // 0: drawn at random
};

TEST_F(PhoneCalls, AnOutgoingCallRingsForItsDiallingWaitAndGoesOnOnlyWhenAnswered) {
    for (const auto& c : std::vector<DialCase>{{"dials Jun 2.5", 2.5}, {"dials Jun", 0}}) {
        SCOPED_TRACE(c.line);
        // The second case boots a fresh story, so the one left by the first must be shut down.
        if (running()) ShutDown();
        // The test draws the wait itself, then seeds again with the same number so that the
        // handler draws the same value. Range(3, 5) on whole numbers leaves out 5, giving 3 or 4.
        // This holds only while the handler's draw is the first one after the second seeding.
        engine::Random::InitState(11);
        const double wait = c.waitSeconds > 0 ? c.waitSeconds : engine::Random::Range(3, 5);
        engine::Random::InitState(11);
        PlayToTheCall(c.line);
        EXPECT_TRUE(wait == 2.5 || wait == 3 || wait == 4);
        EXPECT_EQ(mode(), Type::PHONE_CALL);
        EXPECT_TRUE(ScreenShown());
        EXPECT_TRUE(Shows("Jun")) << engine::ScreenView::Describe();
        EXPECT_TRUE(Shows("is online"));
        EXPECT_TRUE(Shows("Call"));
        EXPECT_TRUE(Find("StoryCanvas/PhoneCall/Ringing").activeSelf());
        // Brackets the end of the wait: with 2.5 the call is still dialling after about 2.4 s and
        // no longer after about 2.6 s.
        RunFor(wait - 0.1);
        EXPECT_TRUE(call().isDialling());
        RunFor(0.2);
        EXPECT_FALSE(call().isDialling());
        RunFor(1);
        EXPECT_EQ(story().plotIndex(), 1) << "the end of the wait does not step";
        EXPECT_EQ(Status(), "is online");
        ASSERT_TRUE(TapOn("StoryCanvas/PhoneCall/AnswerButton"));
        // Three lines are shown for five rows, since the call row and its end add none.
        ASSERT_TRUE(RunUntil([] { return shown.size() == 3; }, 2));
        EXPECT_EQ(shown, (std::vector<std::string>{"narrator: before", "Jun: Hey", "narrator: after"}));
        EXPECT_FALSE(ScreenShown()) << "the call ended with its row";
        EXPECT_EQ(mode(), Type::NORMAL);
    }
}

// An explicit 0 in the row means that nobody picks up, whereas leaving the number out draws a
// random wait. The status is checked at 2.9 s and 3.1 s, either side of the three-second limit,
// and the story stays on row 1 until the button is tapped.
TEST_F(PhoneCalls, ACallNobodyAnswersEndsAfterThreeSecondsAndTheButtonStillAnswers) {
    PlayToTheCall("dials unknown 0");
    EXPECT_EQ(call().m_targetName->text, std::string("Unknown Number"));
    RunFor(2.9);
    EXPECT_EQ(Status(), "is online");
    RunFor(0.2);
    EXPECT_EQ(Status(), "call ended");
    EXPECT_EQ(story().plotIndex(), 1);
    ASSERT_TRUE(TapOn("StoryCanvas/PhoneCall/AnswerButton"));
    // back() needs a non-empty list; row 0 has already put its line there.
    EXPECT_TRUE(RunUntil([] { return shown.back() == "narrator: after"; }, 2));
}

TEST_F(PhoneCalls, AnIncomingCallIsAnsweredAndTheCallClockCountsEverySecond) {
    // The name is in capitals here and in small letters in the dialled call, yet both must show as
    // Unknown Number.
    BootWith({Cmd("@phone call", "from UNKNOWN"), Say("Jun", "Hey"), Cmd("@hold", "WaitForInput"),
              Cmd("@phone call", "ends")});
    instantTaps = true;
    Start();
    ASSERT_TRUE(RunUntil([] { return ScreenShown(); }, 5));
    RunFrames(1);
    EXPECT_TRUE(Shows("incoming call...")) << engine::ScreenView::Describe();
    EXPECT_TRUE(Shows("Accept"));
    EXPECT_TRUE(Shows("Unknown Number"));
    // Unlike the unanswered outgoing call, an incoming one must still be waiting after five
    // seconds.
    RunFor(5);
    EXPECT_EQ(story().plotIndex(), 0);
    ASSERT_TRUE(TapOn("StoryCanvas/PhoneCall/AnswerButton"));
    EXPECT_EQ(shown, std::vector<std::string>{"Jun: Hey"}) << "the call's lines go to the character window";
    EXPECT_EQ(mode(), Type::PHONE_CALL);
    EXPECT_FALSE(Find("StoryCanvas/PhoneCall/AnswerButton").activeSelf());
    EXPECT_FALSE(Find("StoryCanvas/PhoneCall/Ringing").activeSelf());
    std::vector<std::string> clock{Status()};
    for (int i = 0; i < 2; ++i) {
        RunFor(1);
        clock.push_back(Status());
    }
    EXPECT_EQ(clock, (std::vector<std::string>{"00:00", "00:01", "00:02"}));
    // Two seconds have been counted already, so 60 more make 62, which must roll over to one
    // minute and two seconds.
    RunFor(60);
    EXPECT_EQ(Status(), "01:02");
}

TEST_F(PhoneCalls, AMalformedRowIsReportedAndPassedOverOnceAndEndsAlwaysRestoresTheNormalMode) {
    // In turn: no name after either verb, two blanks before the name, a wait that is not a number,
    // and an unknown verb.
    for (const std::string line : {"dials", "from", "dials  Jun", "dials Jun soon", "rings Jun"}) {
        SCOPED_TRACE(line);
        if (running()) ShutDown();
        BootWith({Cmd("@phone call", line), Say("narrator", "after"), Cmd("@phone call", "ends"), Say("narrator", "last"),
                  Cmd("@hold", "WaitForInput")});
        Start();
        ASSERT_TRUE(RunUntil([] { return shown.size() == 2; }, 5));
        RunFrames(3);
        EXPECT_TRUE(logs().Contains("\"@phone call " + line + "\"")) << line;
        // If the bad row stepped twice, the line after it would be jumped over and missing here.
        // The row that ends a call runs with no call open and must still let the last line
        // through.
        EXPECT_EQ(shown, (std::vector<std::string>{"narrator: after", "narrator: last"}));
        EXPECT_FALSE(ScreenShown());
        EXPECT_EQ(mode(), Type::NORMAL);
    }
}

}  // namespace
}  // namespace story_test
