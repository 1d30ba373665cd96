// The chat endpoint stand-in over loopback: the access check, scripted answers that depend only on
// the session and its count, the language the hint names (also by its own name), and every
// trigger's answer.
#include <gtest/gtest.h>

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "platform/ChatAccess.h"
#include "platform/servers/chat/ChatServer.h"
#include "tests/platform/LocalBackendFixture.h"
#include "tests/support/TempFolder.h"

namespace platform::servers::chat {
namespace {

// Sent as the whole Authorization header, with no scheme word in front.
const std::string kAccess = "dGVzdC1vbmx5LWFjY2Vzcy12YWx1ZS0wMTIzNDU2Nzg5";

// Builds a request as the chat client sends it: the hint in square brackets follows the player's
// line inside the question, so the server has to read the language from it and still match the
// line itself.
std::string Body(const std::string& line, const std::string& session, const std::string& language = "English") {
    return nlohmann::ordered_json{
        {"question", line + "[Your current relationship score with the user is 0. Use " + language +
                         " as your primary language for the response.]"},
        {"overrideConfig", {{"returnSourceDocuments", true}, {"sessionId", session}}},
        {"history", nlohmann::json::array()}}
        .dump();
}

class ChatServerTest : public ::testing::Test {
protected:
    // The client is made after Start because it needs the port the server listens on. The short
    // delay keeps the slow reply's test quick.
    void SetUp() override {
        server_ = std::make_unique<ChatServer>(
            ChatServerOptions{.personasFile = TAVREK_SOURCE_DIR "/content/chat/personas.json", .accessValue = kAccess,
                              .slowReplySeconds = 0.2});
        ASSERT_TRUE(server_->Start());
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    }
    httplib::Result Post(const std::string& character, const std::string& body, const std::string& access = kAccess) {
        return client_->Post(("/chat/" + character).c_str(), {{"Authorization", access}}, body, "application/json");
    }
    // Returns a marker when there is no answer, another status or no text field, so a comparison
    // shows what happened. A 200 reply that isn't valid JSON would throw here, which is why the
    // trigger test uses Post.
    std::string Text(const std::string& character, const std::string& line, const std::string& session,
                     const std::string& language = "English") {
        auto result = Post(character, Body(line, session, language));
        if (!result || result->status != 200) return "<failed>";
        return nlohmann::json::parse(result->body).value("text", "<none>");
    }

    std::unique_ptr<ChatServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(ChatServerTest, AnswersOnlyTheConfiguredAccessValue) {
    // Empty, prefixed, one character short and one too long: the value must match exactly.
    for (const std::string& access : std::vector<std::string>{"", "Bearer " + kAccess, kAccess.substr(1), kAccess + "x"}) {
        auto result = Post("Jun", Body("Hello", "Jun_A"), access);
        ASSERT_TRUE(result) << access;
        EXPECT_EQ(result->status, 401) << access;
    }
    // These two carry the right access value, so they get past that check and fail on the unknown
    // character and on the body without a question.
    EXPECT_EQ(Post("Nobody", Body("Hello", "Nobody_A"))->status, 404);
    EXPECT_EQ(Post("Jun", "{\"no\": 1}")->status, 400);
    // Four refusals from the loop; the 404 and the 400 aren't counted under 401.
    EXPECT_EQ(server_->Answered(401), 4);
}

TEST_F(ChatServerTest, GreetsFirstThenFollowsRulesAndFallbacksTheSameWayForTheSameSession) {
    // The first message of a session gets the greeting, and {user} comes back unfilled for the
    // caller to replace.
    const auto greeting = Text("Jun", "Hi!", "Jun_P1");
    EXPECT_EQ(greeting, "Hey, {user}! *waves from the pier* I was hoping you'd write.");
    // The word matches whatever its case. Two answers are accepted because the session decides
    // which of them is given.
    const auto sea = Text("Jun", "Tell me about the SEA", "Jun_P1");
    EXPECT_TRUE(sea.find("harbour") != std::string::npos || sea.find("ferry") != std::string::npos) << sea;
    const auto other = Text("Jun", "What is your favourite colour?", "Jun_P1");

    // A server restarted answers the same session the same way.
    server_ = std::make_unique<ChatServer>(
        ChatServerOptions{.personasFile = TAVREK_SOURCE_DIR "/content/chat/personas.json", .accessValue = kAccess});
    ASSERT_TRUE(server_->Start());
    client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    // The three lines are repeated in the same order, since an answer also depends on how many
    // messages the session has had.
    EXPECT_EQ(Text("Jun", "Hi!", "Jun_P1"), greeting);
    EXPECT_EQ(Text("Jun", "Tell me about the SEA", "Jun_P1"), sea);
    EXPECT_EQ(Text("Jun", "What is your favourite colour?", "Jun_P1"), other);
}

TEST_F(ChatServerTest, AnswersInTheHintedLanguageByEitherOfItsNames) {
    // Each call uses a new session, so each one gets a greeting and only the language differs.
    EXPECT_EQ(Text("Aizen", "مرحبا", "Aizen_A", "Arabic"), "آه، {user}. *يغلق كتابه* كنت أنتظرك.");
    EXPECT_EQ(Text("Aizen", "مرحبا", "Aizen_B", "العربية"), "آه، {user}. *يغلق كتابه* كنت أنتظرك.");
    // A language without lines answers in English.
    EXPECT_EQ(Text("Aizen", "Hello", "Aizen_C", "Klingon"), "Ah, {user}. *closes his book* I have been expecting you.");
}

TEST_F(ChatServerTest, TriggersAnswerAsAFailingEndpointWould) {
    struct Case {
        std::string line;
        int status;          // -1: no answer at all
        std::string body;    // exact, or empty to skip
    };
    // The capitals in one line show that triggers ignore case. Several of these failures arrive
    // with status 200, so a client can't rely on the status alone.
    const std::vector<Case> cases = {
        {"test three pieces", 200, R"({"text":"Welcome back, {user}. *{name} waves*\nTell me about your day."})"},
        {"test internal error", 200, R"({"text":"Internal server error"})"},
        {"test blank", 200, R"({"text":"   "})"},
        {"test empty body", 200, ""},
        {"test malformed", 200, R"({"text": "unfinished)"},
        {"test no text", 200, R"({"answer":"a reply without its text field"})"},
        {"TEST HTTP 500", 500, R"({"error":"upstream failure"})"},
        {"test drop", -1, ""},
        {"test slow", 200, R"({"text":"Sorry, I took my time."})"},
    };
    for (const auto& c : cases) {
        // All cases share one session and none gets a greeting, so a trigger comes before the
        // usual choice of answer.
        auto result = Post("Ronin", Body(c.line, "Ronin_T"));
        if (c.status < 0) {
            EXPECT_FALSE(result) << c.line;
            continue;
        }
        ASSERT_TRUE(result) << c.line;
        EXPECT_EQ(result->status, c.status) << c.line;
        // An empty expected body normally means it isn't compared; this one trigger is the
        // exception, because there empty is the answer.
        if (!c.body.empty() || c.line == "test empty body") {
            EXPECT_EQ(result->body, c.body) << c.line;
        }
    }
    // A cut reply announces more than it sends.
    auto cut = Post("Ronin", Body("test cut", "Ronin_T"));
    // The client may report no result or a shorter body; either passes, but the full text must not
    // arrive.
    EXPECT_FALSE(cut && cut->body == R"({"text":"This reply is cut short"})");
}

TEST(ChatAccess, ReadFromTheDataFolderElseTheEnvironment) {
    testing_support::TempFolder folder;
    // Clears a value inherited from the shell, which would otherwise make the next check fail.
    unsetenv(kChatAccessVariable);
    EXPECT_FALSE(ReadChatAccessValue(folder.Path()));
    setenv(kChatAccessVariable, "  from-env  ", 1);
    EXPECT_EQ(ReadChatAccessValue(folder.Path()), "from-env");
    // A file with only a line break counts as having no value, so the environment is still used.
    backend::testing::WriteFile(folder / kChatAccessFile, "\n");
    EXPECT_EQ(ReadChatAccessValue(folder.Path()), "from-env");
    // Once the file has a value it wins over the environment. Only its first line counts, with the
    // spaces around it trimmed.
    backend::testing::WriteFile(folder / kChatAccessFile, " from-file \nsecond line\n");
    EXPECT_EQ(ReadChatAccessValue(folder.Path()), "from-file");
    // The environment belongs to the whole process, so the variable must not stay set for later
    // tests.
    unsetenv(kChatAccessVariable);
}

}  // namespace
}  // namespace platform::servers::chat
