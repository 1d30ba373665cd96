// The reply clean-up and splitting, on worked examples and the cases it must survive: whole-word
// placeholders, labels of an empty name, tags the endpoint wrote, and asterisk runs.
#include <gtest/gtest.h>

#include "tests/game/chat/ChatFixture.h"

namespace replycleanup_test {
namespace {

using Splitter = TextGenerationController::TextSplitter;

// Opens a real chat because the clean-up needs the scene's controller and a current character:
// {name} becomes Jun only with Jun's chat open.
class ReplyCleanup : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        OpenChat("Jun");
    }
};

TEST_F(ReplyCleanup, CleansPlaceholdersLabelsAndActions) {
    struct Case {
        std::string player, input, cleaned;
    };
    // Asterisks open and close italics in turn, and each close adds a line break; a lone one
    // leaves the tag open. Tags from the endpoint get a zero-width space after "<", so they show
    // as text.
    const std::vector<Case> cases = {
        {"Sam", "Hi {user}, I am {name}. *smiles*", "Hi Sam, I am Jun. <i>smiles</i>\n"},
        {"Sam", "The user is here; users and superuser stay, user goes.", "Sam is here; users and superuser stay, Sam goes."},
        {"Sam", "*waves", "<i>waves"},
        {"Sam", "*a* and *b*", "<i>a</i>\n and <i>b</i>\n"},
        {"Sam", "Jun: Hello. Sam: hi. Ronin: Aizen: ok", " Hello.  hi. ok"},
        {"Sam", "Sorry, but I can't assist with that request. Bye", "Let's talk about something else. Bye"},
        {"Sam", "He said \"hi\". How can I help you today?", "He said hi. "},
        // An empty player name takes no colon away.
        {"", "Note: 3:15 at the pier", "Note: 3:15 at the pier"},
        // What the endpoint writes is never a tag; the actions still are.
        {"Sam", "<color=red>x</color> <i>y</i> *z*", "<\u200Bcolor=red>x<\u200B/color> <\u200Bi>y<\u200B/i> <i>z</i>\n"},
        {"Sam", "", ""},
    };
    for (const auto& c : cases) {
        // The name is changed between calls on the same controller, so it must be read afresh each
        // time. With an empty name the label would be a bare colon, which would eat those in
        // "3:15".
        save().playerName = c.player;
        EXPECT_EQ(controller().ReplaceAsterisks(c.input), c.cleaned) << c.input;
    }
}

TEST_F(ReplyCleanup, SplitsItalicRunsAtSentencesAndKeepsPlainTextWhole) {
    struct Case {
        std::string input;
        std::vector<std::string> pieces;
    };
    // Only italic runs are cut at full stops, and each piece gets its own tags and loses the stop.
    // A run that contains a line break stays whole, and empty runs or blank text give no piece.
    const std::vector<Case> cases = {
        {"Hello there. <i>She smiles. She waves</i>\nHow are you?", {"Hello there.", "<i>She smiles</i>", "<i>She waves</i>", "How are you?"}},
        {"Hi Sam, I am Jun. <i>smiles</i>\n", {"Hi Sam, I am Jun.", "<i>smiles</i>"}},
        {"<i>waves", {"<i>waves"}},
        {"One. Two. Three.", {"One. Two. Three."}},
        {"<i>Ends. </i> <i></i>", {"<i>Ends</i>"}},
        {"   \n  ", {}},
        {"a <i>b\nc</i> d", {"a <i>b\nc</i> d"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Splitter::SplitTextByTagsAndFullStop(c.input), c.pieces) << c.input;
}

TEST_F(ReplyCleanup, StreamedLinesAndWordCounts) {
    // Lines are trimmed before the "data:" prefix is taken off, so the space behind the prefix
    // survives in the second piece. Lines without the prefix, such as the event line, are dropped.
    EXPECT_EQ(TextGenerationController::SplitConcatenatedJson("data:{\"a\":1}\n\n  data: {\"b\":2}  \nevent: x\n"),
              (std::vector<std::string>{"{\"a\":1}", " {\"b\":2}"}));
    EXPECT_EQ(TextGenerationController::WordCount(" one\ttwo \n three\r\n"), 3);
    EXPECT_EQ(TextGenerationController::WordCount(""), 0);
    EXPECT_TRUE(controller().IsMessageExplicitContent("this is explicit"));
    EXPECT_FALSE(controller().IsMessageExplicitContent("Explicitly fine"));
}

}  // namespace
}  // namespace replycleanup_test
