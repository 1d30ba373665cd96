// The translation table, the language choice and the refresh of the registered displays.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "game/foundation/language/HashTagManager.h"
#include "game/foundation/language/LanguageDisplay.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "tests/support/EngineFixture.h"

namespace language_test {
namespace {

using engine::LogLevel;

// Three languages and a trailing column; CRLF line ends as a spreadsheet writes them.
const std::string kTable =
    "Key,English,Francais,Arabic,Note\r\n"
    "Login_DebugCurrentLang,English,French,Arabic,\r\n"
    "Greeting,Hello,Bonjour,Marhaban,\r\n"
    "Quoted,\"Hello, you\",\"Salut, toi\",x,\r\n"
    "Doubled,\"say \"\"hi\"\"\",b,c,\r\n"
    "Lines,Line one\\nLine two,l,l,\r\n"
    "//Battle,,,,\r\n"
    "Stage//Old,old,old,old,\r\n"
    ",orphan,orphan,orphan,\r\n"
    "Short,only english\r\n"
    "Greeting,Again,Encore,Again,\r\n"
    "Long,a,b,c,trail,\"extra\"\r\n";

// The five languages the system language can choose, at the indices the game's table has them.
const std::string kFiveLanguages =
    "Key,English,Portuguese,Spanish,French,German,Note\n"
    "Greeting,Hello,Ola,Hola,Bonjour,Hallo,\n";

// Boots one scene holding a manager with a given table, a settings canvas and five marks. The boot
// helper can run more than once in a test, which is how a first run and a later run with stored
// preferences are compared.
class Language : public EngineFixture {
protected:
    std::string table = kTable;
    std::vector<engine::Ref<engine::GameObject>> marks;

    void BootWith(const std::string& csv) {
        // The scene builder reads the table from this member each time the scene is built, also on
        // a Restart, when the csv argument of this call is long gone.
        table = csv;
        Boot({{"Title", [this](engine::Scene& scene) {
                   auto& object = scene.CreateObject("MultiLanguageManager");
                   auto& manager = object.AddComponent<MultiLanguageManager>();
                   manager.dataCsv = table;
                   manager.langSettingCanvas = &object.CreateChild("LangCanvas");
                   // The builder runs again on a restart; marks of the earlier scene would
                   // otherwise stay in front and shift the indices.
                   marks.clear();
                   // Five marks match the five languages of kFiveLanguages, so a mark's index is
                   // its language index.
                   for (int i = 0; i < 5; ++i) {
                       auto& mark = object.CreateChild("Mark" + std::to_string(i));
                       marks.emplace_back(&mark);
                       manager.ImageContainer.emplace_back(&mark);
                   }
               }}});
    }
    MultiLanguageManager& lang() { return *MultiLanguageManager::instance; }
    int shownMark() {
        // Gives -1 when no mark is active, the index when exactly one is, and -2 when there are
        // more, so that two marks shown at once can't pass for a valid choice.
        int shown = -1;
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
};

TEST_F(Language, TableCellsAndLines) {
    BootWith(kTable);
    // The header has five cells. The key column and the last column don't count, which leaves
    // three languages.
    EXPECT_EQ(lang().numOfLanguages, 3);
    struct Case {
        const char* key;
        int language;
        std::string text;
    };
    const std::vector<Case> cases{
        {"Greeting", 1, "Bonjour"},           // the first line of a repeated key is kept
        {"Quoted", 0, "Hello, you"},          // a quoted comma stays in its cell
        {"Quoted", 1, "Salut, toi"},
        {"Doubled", 0, "say \"\"hi\"\""},     // doubled quotes are not unescaped
        {"Lines", 0, "Line one\nLine two"},   // a backslash-n reads as a line feed
        {"Key", 2, "Arabic"},                 // the header is a key like any other
        {"Long", 2, "c"},
        {"Short", 0, "only english\r"},    // the line end stays with the last cell
        {"Short", 2, ""},                     // a short line's missing texts read empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "/" + std::to_string(c.language));
        EXPECT_EQ(lang().ReadContentInLanguage(c.key, c.language), c.text);
    }
    // A key is skipped when it is empty or has "//" in it, at the start or further in.
    for (const char* skipped : {"//Battle", "Stage//Old", ""}) EXPECT_FALSE(lang().translationDatabase.contains(skipped));
    // The table has 12 lines and ends with a line feed, so splitting it leaves a 13th, empty
    // piece. The backslash-n in "Lines" is two characters in a cell and splits nothing.
    EXPECT_EQ(lang().displayrow.size(), 13u);  // every line, skipped ones and the empty last piece included
    // A row keeps its key in cell 0, so language 0 is in cell 1.
    EXPECT_EQ(lang().displayrow[3].row[1], "Hello, you");
    EXPECT_EQ(lang().displayrow[0].row.back(), "Note\r");  // nothing is trimmed

    // Four cells are the key and the three languages; the trailing column is not asked for.
    EXPECT_EQ(logs().Count("[ Short ] has 2 cells of 4"), 1);
    EXPECT_EQ(logs().Count("[ Greeting ] repeats a key"), 1);
}

TEST_F(Language, MissingKeysAndLanguagesReadEmpty) {
    BootWith(kTable);
    EXPECT_EQ(lang().ReadContent("Nope"), "");
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "MultiLanguageManager: no queryKey [ Nope ] in the dict, pls fix"));
    // Six reads with a bad language give just one message for each index, so a text read again and
    // again doesn't flood the log.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lang().ReadContentInLanguage("Greeting", 7), "");
        EXPECT_EQ(lang().ReadContentInLanguage("Greeting", -1), "");
    }
    EXPECT_EQ(logs().Count("no language 7 in the table"), 1);
    EXPECT_EQ(logs().Count("no language -1 in the table"), 1);
}

TEST_F(Language, HeaderWidthSetsTheLanguageCount) {
    std::string header = "Key";
    std::string row = "Wide";
    for (int i = 0; i < 25; ++i) {
        header += ",L" + std::to_string(i);
        row += ",t" + std::to_string(i);
    }
    BootWith(header + "\n" + row + "\n");
    // The header has 26 columns: the key, L0 to L24. Without the key and the last column 24
    // languages are left, with indices 0 to 23.
    EXPECT_EQ(lang().numOfLanguages, 24);
    EXPECT_EQ(lang().ReadContentInLanguage("Wide", 23), "t23");
    EXPECT_EQ(lang().ReadContentInLanguage("Wide", 24), "");  // the 26th column is never read
}

TEST_F(Language, BrokenTablesDoNotStopTheManager) {
    // The first table is empty. The second has a line of nothing but quotes, a line of empty cells
    // and a quote that is never closed.
    for (const std::string& csv : {std::string(), std::string("\"\"\"\n,,\n\"a,b\nx")}) {
        SCOPED_TRACE(csv);
        BootWith(csv);
        // Stops the test here if the boot left no manager, since lang() dereferences the instance.
        ASSERT_NE(MultiLanguageManager::instance, nullptr);
        EXPECT_EQ(lang().ReadContent("x"), "");
    }
}

TEST_F(Language, LanguageNamesAndRightToLeft) {
    BootWith(kTable);
    // In this table "French" stands in the Login_DebugCurrentLang row and not in the header, which
    // says "Francais". A match against the header would give the default 0.
    EXPECT_EQ(lang().LanguageStringToIndex("French"), 1);
    // The match is case-sensitive, so the lower-case name falls to the default.
    EXPECT_EQ(lang().LanguageStringToIndex("french"), 0);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "No language index found for language french. Returning 0 as default."));
    // Right-to-left goes by the index and not by the table: 14 is past this table's three
    // languages and still counts, while 2, headed "Arabic" here, does not.
    lang().ChangeLangIndex(14, false);
    EXPECT_TRUE(lang().ReadIsRTL());
    lang().ChangeLangIndex(2, false);
    EXPECT_FALSE(lang().ReadIsRTL());
}

TEST_F(Language, FirstRunFollowsTheSystemLanguageWithoutAMark) {
    struct Case {
        const char* system;
        int index;
    };
    for (const auto& c : {Case{"German", 4}, Case{"French", 3}, Case{"Spanish", 2}, Case{"Japanese", 0}}) {
        SCOPED_TRACE(c.system);
        // Set before the boot, because the language is chosen while the manager starts.
        config.app.systemLanguage = c.system;
        BootWith(kFiveLanguages);
        // The first boot stores an index of its own. Clearing the preferences and booting again
        // makes the second boot a true first run.
        engine::Prefs::DeleteAll();
        ShutDown();
        BootWith(kFiveLanguages);
        EXPECT_EQ(lang().ReadLangIndex(), c.index);
        // The index taken from the system is stored at once, although the player has picked
        // nothing yet; the marks stay hidden for that reason.
        EXPECT_EQ(engine::Prefs::GetInt("LanguageIndex", -1), c.index);
        EXPECT_EQ(shownMark(), -1);
    }
}

TEST_F(Language, AnIndexOutsideTheTableFallsBackToEnglish) {
    struct Case {
        const char* system;
        int stored;
    };
    // A stored index past the table or below it, and a first run whose system language the
    // table lacks (German is 4; this table has three languages).
    for (const auto& c : {Case{"English", 7}, Case{"English", -5}, Case{"German", -1}}) {
        SCOPED_TRACE(std::string(c.system) + " " + std::to_string(c.stored));
        config.app.systemLanguage = c.system;
        BootWith(kTable);
        engine::Prefs::DeleteAll();
        // In this table of cases -1 means that nothing is stored, so the index below the range is
        // tested with -5. The value goes in after the clearing and before the second boot, which
        // is the one that reads it.
        if (c.stored != -1) engine::Prefs::SetInt("LanguageIndex", c.stored);
        ShutDown();
        BootWith(kTable);
        EXPECT_EQ(lang().ReadLangIndex(), 0);
        EXPECT_EQ(lang().ReadContent("Greeting"), "Hello");
        // The fallback is written back too, so the next start finds a usable index.
        EXPECT_EQ(engine::Prefs::GetInt("LanguageIndex", -1), 0);
        EXPECT_EQ(shownMark(), -1);
        EXPECT_TRUE(logs().Contains(LogLevel::Warning, "in the table, English is used"));
    }
}

TEST_F(Language, PickingTheSameLanguageOnlyClosesThePanel) {
    // The first run settles on index 4, so the button for 4 picks the language already in use.
    config.app.systemLanguage = "German";
    BootWith(kFiveLanguages);
    lang().EnableLanguageSelectionPanel(true);
    lang().ButtonSelectLanguage(4);
    EXPECT_EQ(shownMark(), -1);
    EXPECT_FALSE(lang().langSettingCanvas->activeSelf());
    // The pick is recorded even though the language stays the same, and after the restart below it
    // makes the mark appear.
    EXPECT_EQ(engine::Prefs::GetInt("SelectedLanguage"), 1);

    Restart();  // the stored choice is applied with its mark
    EXPECT_EQ(lang().ReadLangIndex(), 4);
    EXPECT_EQ(shownMark(), 4);
    // A pick of another language moves the mark and stores the index straight away, with no
    // restart.
    lang().ButtonSelectLanguage(1);
    EXPECT_EQ(shownMark(), 1);
    EXPECT_EQ(engine::Prefs::GetInt("LanguageIndex"), 1);
}

TEST_F(Language, ChangeRefreshesEnabledDisplaysInRegistrationOrder) {
    BootWith(kTable);
    std::vector<std::string> order;
    auto add = [&](const std::string& name) -> LanguageDisplay& {
        auto& display = engine::CreateGameObject(name).AddComponent<LanguageDisplay>();
        // The name is captured by value because the listener outlives this call; the list is
        // captured by reference and has to outlive the displays' refreshes.
        display.onRefreshedText.Add([&order, name] { order.push_back(name); });
        return display;
    };
    add("b");
    add("a");
    auto& hidden = add("hidden");
    add("b");  // a second display object of the same name
    hidden.gameObject().SetActive(false);
    lang().RegisterDisplayObject(lang().displayObjectList[0].get());  // listed once only
    // Refreshes that happened while the displays were being created don't belong to the order
    // under test.
    order.clear();

    lang().ChangeLangIndex(1, false);
    // Creation order, not sorted by name. The inactive display is left out, and a double entry for
    // the first one would add a fourth name.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "b"}));
    order.clear();
    hidden.gameObject().SetActive(true);  // refreshes itself when enabled again
    EXPECT_EQ(order, (std::vector<std::string>{"hidden"}));
}

TEST_F(Language, HashTagsForTheFirstTwoLanguages) {
    BootWith(kTable);
    auto& tags = engine::CreateGameObject("HashTagManager").AddComponent<HashTagManager>();
    // "book1" comes twice with different tags to show that the first entry wins, and "book2" has a
    // tag for language 0 only.
    tags.hashTags = {{"book1", {"#love", "#amour"}}, {"book2", {"#war"}}, {"book1", {"#dup", "#dup"}}};
    RunFrames(1);
    // The ids in the list are empty after the first frame, yet the lookups below still find
    // "book1", so they can't be reading the ids from this list.
    EXPECT_TRUE(tags.hashTags[0].id.empty());
    struct Case {
        int language;
        const char* id;
        std::string tag;
    };
    for (const auto& c : {Case{0, "book1", "#love"}, Case{1, "book1", "#amour"}, Case{2, "book1", ""},
                          Case{1, "book2", ""}, Case{0, "none", ""}}) {
        SCOPED_TRACE(std::to_string(c.language) + c.id);
        lang().ChangeLangIndex(c.language, false);
        // The message is expected exactly when the tag is empty, so one left by an earlier case
        // would spoil the check.
        logs().Clear();
        EXPECT_EQ(tags.GetHashTag(c.id), c.tag);
        EXPECT_EQ(logs().Contains(std::string("No hashtag with id: ") + c.id), c.tag.empty());
    }
}

}  // namespace
}  // namespace language_test
