// One player line through the chat request and the reply processing, against the chat endpoint
// stand-in on loopback: the request's bytes, every way the endpoint can answer or fail and what
// the screen shows and the save keeps for it, the time-out on frame time, and the addresses and
// access value the request refuses to go without.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "tests/game/chat/ChatFixture.h"

namespace chatrequest_test {
namespace {

using engine::Prefs;

// Sends player lines through the chat screen to the loopback endpoint and compares the results in
// the bubbles, the stored records and the "SH" balance. A line beginning with "test" picks a
// particular answer or failure of the endpoint, and a failure shows as a bubble whose number tells
// its kind, such as 101 for a time-out or 103 for an HTTP error status. Only one request runs at a
// time, tracked by the static isChatPending, so a test waits for it to clear before sending the
// next line.
std::string ErrorBubble(int code) { return std::to_string(code) + " Sorry, the server has a problem. Please wait!"; }

class ChatRequest : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        save().ChangePlayerName("Sam");
        OpenChat("Jun");
        save().FirstChat("Jun");  // the greeting is over: lines are shown, saved and paid
        // The balance is set on the backend and then fetched, so that the player's copy agrees
        // with it. Twenty is ample: the longest test here charges four lines at 1 each.
        backend().local()->SetVirtualCurrency(backend().playFabId(), "SH", 20);
        ASSERT_TRUE(Await(data().FetchInventory()));
    }
    // The bubbles added by the last exchange, after the player's own line.
    std::vector<std::string> Since(size_t before) {
        auto all = screen().BubbleTexts();
        // The start is capped at the current size, so a list that has become shorter gives an
        // empty result instead of an iterator past the end.
        return std::vector<std::string>(all.begin() + static_cast<long>(std::min(before, all.size())), all.end());
    }
};

TEST_F(ChatRequest, TheQuestionCarriesBothHintsAndTheSessionInTheExactBody) {
    save().AddLovePoint("Jun", 45);  // level 2
    Send("Hello");
    // Both hints share one pair of brackets right after the player's text, the relationship level
    // first and the language second. The session id joins the character and the player id with an
    // underscore, which keeps each pairing's conversation apart.
    const std::string expected =
        std::string("Player send whole Json: ") +
        R"({"question":"Hello[Your current relationship score with the user is 2. Use English as your primary language for the response.]",)"
        R"("overrideConfig":{"returnSourceDocuments":true,"sessionId":"Jun_)" + data().playFabID + R"("},"history":[]})";
    EXPECT_TRUE(logs().Contains(expected));
    // The endpoint took the access value (it answers 401 otherwise), which is never logged.
    EXPECT_EQ(server_->Answered(200), 1);
    EXPECT_FALSE(logs().Contains(kAccess));

    // The setting is read when the hint is built, so a new language applies to the next question
    // without reopening the chat.
    Prefs::SetString("AIChatLanguage", "Arabic");
    EXPECT_EQ(controller().LanguageFunction(), "Use Arabic as your primary language for the response.");
    EXPECT_EQ(MockupData::GenerateMockupData("q", "Jun_").ToJson(),
              R"({"question":"q","overrideConfig":{"returnSourceDocuments":true,"sessionId":"Jun_"},"history":[]})");
}

TEST_F(ChatRequest, EachAnswerOfTheEndpointEndsAsTheScreenAndTheSaveExpect) {
    struct Case {
        std::string line;
        std::vector<std::string> shown;  // bubbles after the player's line
        std::vector<std::string> saved;  // the character's records kept
        // One is charged as soon as real reply text was delivered, even if an error follows it.
        // Error bubbles, a blank reply and the provider's apology are free.
        int charged;
    };
    const std::string provider = "Sorry, I can't answer right now. Let's talk again in a moment.";
    // Being shown, saved and paid are separate outcomes. The apology is shown and saved but not
    // charged, while numbered error bubbles are shown but not saved. In the late error case the
    // two pieces received before the failure are kept and charged, and only the bubble with 106 is
    // left out of the save. The "..." of the blank reply is the waiting bubble itself.
    const std::vector<Case> cases = {
        {"test names", {"Hi Sam, I am Jun.", "<i>smiles</i>"}, {"C: Hi Sam, I am Jun.", "C: <i>smiles</i>"}, 1},
        {"test actions", {"Hello there.", "<i>She smiles</i>", "<i>She waves</i>", "How are you?"},
         {"C: Hello there.", "C: <i>She smiles</i>", "C: <i>She waves</i>", "C: How are you?"}, 1},
        {"test refusal", {"Let's talk about something else.", "<i>looks away</i>"},
         {"C: Let's talk about something else.", "C: <i>looks away</i>"}, 1},
        {"test provider error", {provider}, {"C: " + provider}, 0},
        {"test internal error", {ErrorBubble(106)}, {}, 0},
        {"test late error", {"First I say this.", "<i>pauses</i>", ErrorBubble(106)},
         {"C: First I say this.", "C: <i>pauses</i>"}, 1},
        {"test blank", {"..."}, {}, 0},
        {"test empty body", {ErrorBubble(105)}, {}, 0},
        {"test malformed", {ErrorBubble(105)}, {}, 0},
        {"test no text", {ErrorBubble(105)}, {}, 0},
        {"test http 500", {ErrorBubble(103)}, {}, 0},
        {"test drop", {ErrorBubble(102)}, {}, 0},
        {"test cut", {ErrorBubble(104)}, {}, 0},
    };
    for (const auto& c : cases) {
        const size_t before = screen().BubbleTexts().size();
        const int shards = BackendBalance("SH");
        Send(c.line);
        // The charge can reach the backend after the request has ended, so it gets up to two
        // seconds. The result of the wait is ignored because the balance is compared again below.
        RunUntil([&] { return BackendBalance("SH") == shards - c.charged; }, 2);
        auto shown = Since(before);
        // This has to stop the test, since front() on an empty vector is undefined.
        ASSERT_FALSE(shown.empty()) << c.line;
        EXPECT_EQ(shown.front(), c.line);
        shown.erase(shown.begin());
        EXPECT_EQ(shown, c.shown) << c.line;
        // The newest records: the line, then what the reply kept (older ones drop at 20).
        auto kept = RecordTexts(Stored(), "Jun");
        std::vector<std::string> expected = {"P: " + c.line};
        expected.insert(expected.end(), c.saved.begin(), c.saved.end());
        // The comparison below steps back from the end by the expected size, which would land
        // before the beginning if fewer records were kept.
        ASSERT_GE(kept.size(), expected.size()) << c.line;
        // All cases share one save, so only its tail is compared. For "test drop" that is a single
        // record, the player's own line, which is kept even when no answer comes.
        EXPECT_EQ(std::vector<std::string>(kept.end() - static_cast<long>(expected.size()), kept.end()), expected) << c.line;
        EXPECT_EQ(BackendBalance("SH"), shards - c.charged) << c.line;
        // After every answer a new line can go out, and a stopped reply holds nothing back.
        EXPECT_FALSE(ChatBehaviour::isChatPending);
        if (c.line != "test blank") {
            EXPECT_FALSE(screen().waitFullChat) << c.line;
            EXPECT_FALSE(screen().HasWaitingBubble()) << c.line;
        }
        // A blank reply leaves its waiting bubble for the conversation's own watchdog.
        if (c.line == "test blank") screen().CanaelAILoadingBubble();
        RunFrames(2);
    }
}

TEST_F(ChatRequest, NoAnswerWithinFiftySecondsOfFrameTimeIsErrorOneHundredOne) {
    // SendText is used directly because Send would not return until the request had ended.
    screen().SendText("test slow");
    ASSERT_TRUE(ChatBehaviour::isChatPending);
    // The check brackets the limit: the request is still pending at 49.5 seconds and has to end
    // within one more, so by 50.5. RunFor advances frame time, so the test need not last that long
    // on the clock.
    RunFor(49.5);
    EXPECT_TRUE(ChatBehaviour::isChatPending);
    EXPECT_TRUE(RunUntil([] { return !ChatBehaviour::isChatPending; }, 1.0));
    EXPECT_TRUE(logs().Contains("Request timed out."));
    EXPECT_EQ(screen().BubbleTexts().back(), ErrorBubble(101));
    // The late answer is not taken.
    server_->Stop();
    // These frames give an answer arriving after the time-out the chance to be processed. The save
    // must still hold nothing but the player's line.
    RunFrames(30);
    EXPECT_EQ(RecordTexts(Stored(), "Jun"), std::vector<std::string>{"P: test slow"});
}

TEST_F(ChatRequest, LeavingTheSceneMidRequestLetsTheNextChatSend) {
    screen().SendText("test slow");
    ASSERT_TRUE(ChatBehaviour::isChatPending);
    OpenChat("Jun");
    // The flag is static and survives the scene change. If it stayed set, the abandoned request
    // would make every later question count as overlapping and be dropped.
    EXPECT_FALSE(ChatBehaviour::isChatPending);
    save().FirstChat("Jun");
    Send("Hello");
    EXPECT_EQ(server_->Answered(200), 1);
}

TEST_F(ChatRequest, BlankAndOverlappingQuestionsAreDroppedSilently) {
    ChatBehaviour::instance->SubmitChat("   ", 1);
    // A question of spaces only is turned away before the flag is set, so it can't block the real
    // question that follows.
    EXPECT_FALSE(ChatBehaviour::isChatPending);
    ChatBehaviour::instance->SubmitChat("Hello", 1);
    // Sent while "Hello" is still pending. The dropped line is one that would fail if it went out,
    // so the single 200 below can only belong to "Hello".
    ChatBehaviour::instance->SubmitChat("test drop", 1);
    ASSERT_TRUE(testing_support::PumpUntil([] { return !ChatBehaviour::isChatPending; }));
    EXPECT_EQ(server_->Answered(200), 1);
    EXPECT_EQ(server_->Answered(0), 0);
}

TEST_F(ChatRequest, NothingIsSentToAnUnsafeAddressOrWithoutAnAccessValue) {
    WriteEndpoints({{"Jun", "http://chat.example/chat/Jun"}});
    // The new table takes effect for the conversation through a character change, even to the same
    // character, and the wait lets that loading finish before a line is sent.
    ChatEndpointTable::ChangeCharacter("Jun");
    ASSERT_TRUE(RunUntil([] { return !SendAndDisplayMessage::waitAILoading; }));
    Send("Hello");
    EXPECT_TRUE(logs().Contains("Error: the chat endpoint is neither https nor loopback"));
    EXPECT_EQ(screen().BubbleTexts().back(), ErrorBubble(102));

    WriteEndpoints();
    ChatEndpointTable::ChangeCharacter("Jun");
    ASSERT_TRUE(RunUntil([] { return !SendAndDisplayMessage::waitAILoading; }));
    // The access value can come from the file or from the environment variable, so both have to be
    // gone for the request to find none.
    engine::FileUtil::DeleteFile(dataPath() + "/" + platform::kChatAccessFile);
    unsetenv(platform::kChatAccessVariable);
    Send("Hello");
    EXPECT_TRUE(logs().Contains("Error: no chat access value is configured"));
    // Neither an accepted nor a refused request was counted, so the line was stopped before it
    // reached the endpoint.
    EXPECT_EQ(server_->Answered(200) + server_->Answered(401), 0);

    for (const auto& [url, allowed] : std::vector<std::pair<std::string, bool>>{
             {"https://chat.example/x", true}, {"http://127.0.0.1:8430/chat/Jun", true}, {"http://localhost/chat", true},
             {"http://[::1]:80/", true}, {"http://127.0.0.10/", false}, {"http://localhost.example/", false},
             {"ftp://127.0.0.1/", false}, {"https://", false}, {"", false}})
        EXPECT_EQ(ChatBehaviour::IsAllowedEndpoint(url), allowed) << url;
}

TEST_F(ChatRequest, AWrongAccessValueIsAProtocolErrorAndOfflineShowsNoBubble) {
    // The file is overwritten after the chat has opened and the new value is the one sent, so it
    // is not read before the first request.
    engine::FileUtil::WriteAllText(dataPath() + "/" + platform::kChatAccessFile, "not-the-value\n");
    Send("Hello");
    EXPECT_EQ(server_->Answered(401), 1);
    EXPECT_EQ(screen().BubbleTexts().back(), ErrorBubble(103));

    SetReachable(false);
    // Counted after the 103 bubble of the first exchange, so that only the offline attempt is
    // compared. Being offline is written to the log and adds no numbered bubble.
    const size_t before = screen().BubbleTexts().size();
    Send("Hello again");
    EXPECT_TRUE(logs().Contains("Request failed because no Internet connection."));
    EXPECT_EQ(Since(before), std::vector<std::string>{"Hello again"});
}

}  // namespace
}  // namespace chatrequest_test
