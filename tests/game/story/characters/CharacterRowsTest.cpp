// Chapters with "@<name>" rows and style commands, played on the virtual clock with windows that
// tap on their own: the frame each row advances on, what the stage shows, and the recorded keys.
#include <gtest/gtest.h>

#include <set>

#include "engine/headless/ScreenView.h"
#include "engine/text/Strings.h"
#include "game/story/characters/CharacterStyleHandler.h"
#include "game/story/characters/UIChangingRoomHotTorvane.h"
#include "tests/game/story/characters/CharactersFixture.h"

namespace story_test {
namespace {

using engine::Prefs;

class CharacterRows : public CharactersFixture {
protected:
    // Plays until the row with this id is played; false when it is not reached in the time.
    bool PlayTo(int id, double limit = 10) {
        // Only the latest row is compared. If a row and its successor both play between two
        // checks, the first is never seen and the wait runs to its limit, so wait for a row at
        // which the story pauses.
        return RunUntil([&] { return !Played().empty() && Played().back() == id; }, limit);
    }
    // Reads the nesting depth from the last character of the row's first log entry, so it works
    // for depths 0 to 9; -1 means the row was not logged. The closing bracket in the searched
    // prefix keeps row 1 from matching "[Plot 10]".
    int DepthOf(int id) {
        for (const auto& e : logs().Entries())
            if (e.message.rfind("[Plot " + std::to_string(id) + "]", 0) == 0)
                return e.message.back() - '0';
        return -1;
    }
    // Static, so that lambdas without a capture can call it. It dereferences the handler's
    // instance without a check, so the story has to be booted first.
    static UIChangingRoomHotTorvane& room() {
        return *Tavrek::Story::CharacterStyleHandler::Instance()->changingRoomPage.get();
    }
};

TEST_F(CharacterRows, CharacterRowsMoveTheCastAndAdvanceOnTheFrameTheirMoveEnds) {
    // Each row gives type, actor, line and, where needed, expression; its position in the list is
    // the id that PlayTo and Played() use.
    WriteRows({
        {"command", "@Jun", "enters", "smile"},    // 0: nobody on stage: the next row plays inside this one
        {"dialog", "Jun", "Hello"},                // 1
        {"command", "@Jun", "changes"},            // 2
        {"command", "@Ronin", "enters"},           // 3: Jun slides out first
        {"dialog", "Ronin", "Hi"},                 // 4
        {"command", "@Ronin", "enters now", "natural"},  // 5: the expression only
        {"command", "@Ronin", "superLeaves"},      // 6
        {"command", "@Nobody", "enters"},          // 7: cannot be loaded: logged, the story goes on
        {"command", "@Jun", "enters"},             // 8: the hidden Ronin slides out first
        {"command", "@Jun", "leaves"},             // 9
        {"dialog", "narrator", "Empty stage"},     // 10
        {"command", "@story", "ends"},             // 11
    });
    BootStory();
    Start();
    ASSERT_TRUE(PlayTo(1));
    EXPECT_EQ(DepthOf(1), 1) << "played inside the entry row's dispatch";
    EXPECT_EQ(DepthOf(0), 0);
    Character* jun = Get("Jun");
    Character* ronin = Get("Ronin");
    EXPECT_EQ(jun->m_skeletonAni->AnimationName(), "smile");
    EXPECT_NEAR(PositionOf(jun).x, chars().GetPosition("right").x, 1e-4);

    ASSERT_TRUE(PlayTo(3));
    // Together with the next wait this brackets the change of characters: row 4 must come more
    // than 0.3 and at most about 0.6 seconds after row 3 is seen.
    RunFor(0.3);
    EXPECT_EQ(Played().back(), 3) << "Ronin's entry waits for Jun to slide out";
    ASSERT_TRUE(PlayTo(4, 0.3));
    EXPECT_FALSE(Visible(jun));
    EXPECT_TRUE(Visible(ronin));
    // Row 3 names no expression, so Ronin enters with "idle"; row 5 changes it to "natural"
    // without a new entry.
    EXPECT_EQ(ronin->m_skeletonAni->AnimationName(), "idle");

    // Rows 5, 6 and 7 must all finish within this second, the one for the character that cannot be
    // loaded included.
    ASSERT_TRUE(PlayTo(8, 1));
    EXPECT_EQ(ronin->m_skeletonAni->AnimationName(), "natural");
    EXPECT_NEAR(PositionOf(ronin).x, chars().GetPosition("outer-right").x, 1e-4) << "superLeaves from the right";
    EXPECT_FALSE(Visible(ronin));
    EXPECT_EQ(logs().Count("character Nobody cannot enters"), 1);
    ASSERT_TRUE(PlayTo(11, 2));
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << "each row once";
    EXPECT_EQ(shown, (std::vector<std::string>{"Jun: Hello", "Ronin: Hi", "narrator: Empty stage"}));
    EXPECT_FALSE(Visible(jun));
    EXPECT_EQ(chars().onSceneCharacter, nullptr);
    // Jun's later rows name no expression, and the record still holds the "smile" of row 0.
    EXPECT_EQ(Prefs::GetString("Offline1_1_Jun_LastExpression"), "smile");
    EXPECT_EQ(Prefs::GetString("Offline1_1_Ronin_LastExpression", "x"), "natural");
}

TEST_F(CharacterRows, RowsOfOtherHandlersAreLeftToThem) {
    // The "@bg" row lets the story go on, while "waves" is a verb nobody answers, so the story
    // must stop at row 1 and the dialog must not be reached.
    WriteRows({{"command", "@bg", "fades in castle"}, {"command", "@Jun", "waves"}, {"dialog", "narrator", "end"}});
    BootStory();
    Start();
    ASSERT_TRUE(PlayTo(1));
    RunFor(1);
    EXPECT_EQ(Played().back(), 1) << "a verb of no handler waits";
    // The actor "bg" still gets an entry in the character list, but one without an asset.
    bool bgRecord = false;
    for (const auto& c : chars()._characterList) bgRecord |= c.name == "bg" && !c.asset;
    EXPECT_TRUE(bgRecord);
}

// One "@StyleSelect" line with the category and the face flag the room must receive from it. The
// name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct StyleSelectCase {
    const char* name;
    const char* line;
    const char* category;
    bool face;
};

// WithParamInterface adds the parameter to the existing fixture, so these tests keep PlayTo and
// room().
class StyleSelect : public CharacterRows, public testing::WithParamInterface<StyleSelectCase> {};

TEST_P(StyleSelect, OpensTheRoomAndContinueDressesThePlayerThenGoesOn) {
    const StyleSelectCase& c = GetParam();
    // The second row's type is written "Command" with a capital and must be played like the
    // others.
    WriteRows({{"command", "@Jun", "enters"}, {"Command", "@StyleSelect", c.line}, {"dialog", "narrator", "after"}});
    BootStory();
    // The recorded hair that Continue has to put on the player, seen below as "hair2".
    Prefs::SetInt("PlayerhairDefault", 2);
    Start();
    ASSERT_TRUE(RunUntil([] { return room().IsContainerActive(); }, 3));
    EXPECT_FALSE(Visible(Get("Jun"))) << "the one on stage leaves first";
    EXPECT_EQ(room().overrideClothesCategory(), c.category);
    EXPECT_EQ(room().shouldShowFaceAndSkinType(), c.face);
    EXPECT_FALSE(room().isOpenFromHome());
    RunFor(2);
    EXPECT_EQ(Played().back(), 1) << "the room holds the story";
    room().OnClick_ContinueBtn();
    // With the wait after it, this places row 2 between 2.5 and 5 seconds after the tap on
    // Continue.
    RunFor(2.5);
    EXPECT_EQ(Played().back(), 1) << "two seconds, then the fades";
    ASSERT_TRUE(PlayTo(2, 2.5));
    EXPECT_FALSE(room().IsContainerActive());
    Character* player = chars().playerCharacter;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name, "Player");
    EXPECT_EQ(Shows(player, "hair"), "hair2");
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2}));
}

// A leading "face" sets the flag and is cut from the category: "face casual" leaves "casual", and
// "face" alone leaves nothing. The match is exact, so "Face casual" stays whole as a category and
// the flag stays off.
INSTANTIATE_TEST_SUITE_P(Lines, StyleSelect,
                         testing::Values(StyleSelectCase{"FaceAndCategory", "face casual", "casual", true},
                                         StyleSelectCase{"WholeLine", "casual outfits", "casual outfits", false},
                                         StyleSelectCase{"Empty", "", "", false},
                                         StyleSelectCase{"FaceIsCaseSensitive", "Face casual", "Face casual", false},
                                         StyleSelectCase{"FaceOnly", "face", "", true}),
                         [](const testing::TestParamInfo<StyleSelectCase>& info) { return std::string(info.param.name); });

TEST_F(CharacterRows, AStyleCommandThatFailsIsLoggedAndTheStoryGoesOnOnce) {
    // "waves" holds the story at row 0, so nothing but the failing command can move it on; the
    // same verb in row 2 stops it again.
    WriteRows({{"command", "@Jun", "waves"}, {"dialog", "narrator", "after"}, {"command", "@Jun", "waves"}});
    BootStory();
    Start();
    ASSERT_TRUE(PlayTo(0));
    // Leaves the skin command with no character to dress, which is what makes it fail.
    chars().playerCharacter = nullptr;
    Plot row;
    row.Type = "command";
    row.Actor = "@skinassign";
    row.Line = "Skin";
    // The row goes straight to the handler and not through the story, so it does not appear in
    // Played().
    Tavrek::Story::CharacterStyleHandler::Instance()->OnPlotExecute(row);
    ASSERT_TRUE(PlayTo(2, 1));
    // Gives a second, late advance time to show before the played rows are compared.
    RunFor(0.5);
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(logs().Count("@skinassign Skin failed"), 1);
}

TEST_F(CharacterRows, AssignCommandsDressThePlayerFromTheRecordsAndGoOn) {
    WriteRows({
        {"command", "@hold", "0.1"},                   // 0
        {"command", "@clothesassign", "casual"},       // 1
        {"command", "@hairassign", "1"},               // 2
        {"command", "@skinassign", "Skin"},            // 3
        {"command", "@clothesassignwing", "Wing"},     // 4
        {"command", "@hairassign", ""},                // 5
        {"dialog", "narrator", "done"},                // 6
    });
    BootStory();
    // Each assign command builds its key from its line: "casual" reads "Playerclothescasual", hair
    // "1" reads "Offline1hair1" and "Skin" reads "Offline1Skin". No record is stored for "Wing".
    Prefs::SetInt("Playerclothescasual", 2);
    Prefs::SetInt("Offline1hair1", 3);
    Prefs::SetInt("Offline1Skin", 2);
    Start();
    ASSERT_TRUE(PlayTo(6));
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    Character* player = chars().playerCharacter;
    ASSERT_NE(player, nullptr);
    // Row 4 replaces the outfit 2 of row 1, as row 5 replaces the hair 3 of row 2. What the
    // earlier rows read can therefore only be checked in the log lines below.
    EXPECT_EQ(SkinOf(player), "clothes60") << "no wing record: outfit 60";
    EXPECT_EQ(Prefs::GetInt("Offline1/1/Player_Clothes"), 60);
    EXPECT_EQ(Shows(player, "BODY"), "BODY2");
    EXPECT_EQ(Prefs::GetInt("PlayerfaceAndSkinDefault"), 2);
    EXPECT_EQ(Shows(player, "hair"), "hair1") << "the empty record name reads book id + \"hair\", default 1";
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Get Player Hair Record For Assign Offline11 , Style Number + : 3"));
    EXPECT_TRUE(logs().Contains("Get Player Clothes Record For Assign Playercasual , Style Number + : 2"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Get Player Clothes Record For Assign Offline1Wing , Style Number + : 060"));
}

TEST_F(CharacterRows, ClothesChangeNowDressesANamedCharacterForTheRestOfTheChapter) {
    // The last word is an outfit number or a category and all before it is the name, so "Head
    // Alpha 3" means outfit 3 for "Head Alpha". Row 2 then overwrites the 3 of row 0 with the
    // recorded casual outfit.
    WriteRows({
        {"command", "@clotheschangenow", "Head Alpha 3"},   // 0
        {"command", "@clotheschangenow", "Jun casual"},     // 1
        {"command", "@clotheschangenow", "Head Alpha casual"},  // 2
        {"command", "@Jun", "enters"},                      // 3
        {"command", "@clotheschangenow", "{who_choice01|0} 1"},  // 4
        {"dialog", "narrator", "done"},                     // 5
    });
    BootStory();
    // Index 0 in "{who_choice01|0}" picks the part before the slash, which turns row 4 into "Aizen
    // 1".
    Prefs::SetString("Offline1/ChoiceVar_who_choice01", "Aizen/him");
    Prefs::SetInt("Junclothescasual", 2);
    Prefs::SetInt("Roninclothescasual", 5);
    // A decoy: a lookup under the character's own name would give 7, not the 5 of Ronin's record.
    Prefs::SetInt("Head Alphaclothescasual", 7);
    Start();
    ASSERT_TRUE(PlayTo(5));
    EXPECT_EQ(Prefs::GetInt("Offline1/1/Aizen_Clothes"), 1) << "the choice variable is filled in first";
    EXPECT_EQ((*story().m_story()->plots)[4].Line, "Aizen 1") << "and stays in the row";
    EXPECT_EQ(Prefs::GetInt("Offline1/1/Jun_Clothes"), 2);
    EXPECT_EQ(Prefs::GetInt("Offline1/1/Head Alpha_Clothes"), 5) << "Head Alpha reads Ronin's record";
    // Jun enters in row 3, after row 1 recorded the outfit, and must be wearing it.
    EXPECT_EQ(SkinOf(Get("Jun")), "clothes2");
    EXPECT_TRUE(logs().Contains("Call Clothes Change Now Head Alpha"));
}

TEST_F(CharacterRows, UserPlayerSkinGivesACharacterThePlayersLookWithoutTouchingIt) {
    WriteRows({{"command", "@userplayerskin", "Jun"}, {"dialog", "narrator", "done"}});
    BootStory();
    // No value here is 1, the number used when a record is missing, so each check shows that the
    // stored value was read.
    Prefs::SetInt("PlayerfaceAndSkinDefault", 2);
    Prefs::SetInt("PlayerhairDefault", 3);
    Prefs::SetInt("PlayerearringsDefault", 2);
    Prefs::SetInt("PlayernecklaceDefault", 3);
    Prefs::SetInt("Offline1/1/Player_Clothes", 2);
    Start();
    ASSERT_TRUE(PlayTo(1));
    Character* jun = Get("Jun");
    EXPECT_EQ(Shows(jun, "BODY"), "BODY2");
    EXPECT_EQ(Shows(jun, "hair"), "hair3");
    EXPECT_EQ(Shows(jun, "Earrings"), "earrings_2");
    EXPECT_EQ(Shows(jun, "Necklace"), "necklace_3");
    EXPECT_EQ(SkinOf(jun), "clothes2");
    // This key marks Jun as wearing the player's look, which also keeps its slots when clothes are
    // changed at once.
    EXPECT_EQ(Prefs::GetString("Offline1playerOtherName"), "Jun");
    EXPECT_EQ(Prefs::GetInt("PlayerhairDefault"), 3);
}


// The built-in chapter's cast and style rows (its other commands left out) play through, the
// stage showing in the text view.
TEST_F(CharacterRows, TheSampleChaptersCastRowsPlayAndShowInTheTextView) {
    const auto text = engine::FileUtil::ReadAllText(std::string(TAVREK_SOURCE_DIR) + "/content/resources/Offline1/0/1.json");
    ASSERT_TRUE(text);
    // Kept in lower case because the actor is lowered before the lookup; an entry with a capital
    // would never match.
    const std::set<std::string> ours{"@jun", "@ronin", "@aizen", "@player", "@styleselect", "@hairassign",
                                     "@clothesassign", "@skinassign", "@clotheschangenow", "@userplayerskin",
                                     "@clothesassignwing"};
    std::vector<std::vector<std::string>> rows;
    for (const auto& r : nlohmann::json::parse(*text)) {
        const std::string type = r["Type"], actor = r["Actor"], line = r["Line"], expression = r["Expression"];
        const bool dialog = type == "dialog" && line.find("!CHOICE!") == std::string::npos;
        if (dialog || (type == "command" && ours.contains(engine::ToLowerInvariant(actor))))
            rows.push_back({type, actor, line, expression});
    }
    // Filtering leaves gaps, so rows are counted anew from 0 by their place in this list. The
    // added dialog gives the run a known last row to wait for.
    rows.push_back({"dialog", "narrator", "The end"});
    const int last = static_cast<int>(rows.size()) - 1;
    WriteRows(rows);
    BootStory();
    Start();
    bool sawJun = false, sawRonin = false;
    int rooms = 0;
    // The condition also acts as the player. It reads the view at each check because Jun and Ronin
    // are on stage only for a while, and the flags, once set, stay set.
    ASSERT_TRUE(RunUntil([&] {
        const std::string view = engine::ScreenView::Describe();
        sawJun |= view.find("Jun (smile) at right") != std::string::npos;
        sawRonin |= view.find("Ronin (natural) at right") != std::string::npos;
        // The button is looked at only while the room is open. The count comes to one for each
        // room only if the button or the room is inactive by the check after the tap.
        if (room().IsContainerActive() && room().continueBtn->activeSelf()) {
            ++rooms;
            room().OnClick_ContinueBtn();
        }
        return !Played().empty() && Played().back() == last;
    }, 60));
    EXPECT_TRUE(sawJun);
    EXPECT_TRUE(sawRonin);
    EXPECT_EQ(rooms, 3) << "each \"@styleselect\" opens the room once";
    EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 0);
    EXPECT_TRUE(engine::ScreenView::Shows(engine::ScreenView::Capture(), "Player (idle) at left"));
    EXPECT_EQ(Prefs::GetString("Offline1playerOtherName"), "Jun");
}


}  // namespace
}  // namespace story_test
