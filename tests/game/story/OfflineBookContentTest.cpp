// The built-in book "Offline1": every chapter script is a JSON array of rows, chapter 1 holds every
// keyword the interpreter knows, every jump, branch and token names something the chapter has, and
// every story stage of the main zones opens a chapter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/scene/Resources.h"

namespace offlinebook_test {
namespace {

using Json = nlohmann::json;

// Reads the book's JSON scripts and the stage tables straight from the game's content and checks
// that they fit together, without running the interpreter. A script is validated into rows; a
// command row carries its keyword in the actor column and its arguments in the line column. The
// tests look at the rows directly, or first collect what a chapter defines and what it refers to
// and then compare the two. A script that cannot be read fails the test and comes back empty, so
// the tests that take a first or last row check for that before they do.
struct Row {
    // The row's position in the script, counted from 0; the id written in the JSON is checked for
    // its type but not kept.
    int id = 0;
    std::string type, expression, actor, line;
    bool IsCommand() const { return Lower(type) == "command"; }
    // Lower case makes "@BG" and "@bg" one keyword. Where the case of the actor column carries
    // meaning, as with "@Choice", the raw actor has to be compared instead.
    std::string Keyword() const { return Lower(actor); }

    static std::string Lower(std::string s) {
        // The cast matters for non-ASCII text: std::tolower on a negative char value is undefined,
        // and the UTF-8 bytes of accented letters are negative where char is signed.
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }
};

// Splits at each single blank and keeps empty words, so "a  b" gives "a", "" and "b". An empty
// line gives one empty word, which is why callers may read words[0] without a check.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string::size_type start = 0;
    for (;;) {
        const auto blank = line.find(' ', start);
        // For the last word blank is npos, and the huge count that results is cut by substr to the
        // end of the line.
        words.push_back(line.substr(start, blank - start));
        if (blank == std::string::npos) return words;
        start = blank + 1;
    }
}

// The row format: an array of objects whose five members, when present, have their types.
std::optional<std::vector<Row>> ReadScript(const std::string& resource, std::string& error) {
    const auto text = engine::Resources::LoadText(resource);
    if (!text) {
        error = "missing";
        return std::nullopt;
    }
    // With exceptions switched off, broken JSON yields a discarded value, which is not an array
    // and so ends in the error below.
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_array() || json.empty()) {
        error = "not a non-empty JSON array";
        return std::nullopt;
    }
    std::vector<Row> rows;
    for (const auto& element : json) {
        Row row;
        if (!element.is_object()) {
            error = "row " + std::to_string(rows.size()) + " is not an object";
            return std::nullopt;
        }
        for (const auto& [key, value] : element.items()) {
            // Member names are matched without regard to case, so "Type" and "type" fill the same
            // field.
            const auto member = Row::Lower(key);
            std::string* field = member == "type"         ? &row.type
                                 : member == "expression" ? &row.expression
                                 : member == "actor"      ? &row.actor
                                 : member == "line"       ? &row.line
                                                          : nullptr;
            // The four text members must be strings and id a whole number. A member with another
            // name passes whatever it holds, and a member that is left out keeps its empty
            // default.
            const bool ok = field ? value.is_string() : (member != "id" || value.is_number_integer());
            if (!ok) {
                error = "row " + std::to_string(rows.size()) + ": member " + key + " has the wrong type";
                return std::nullopt;
            }
            if (field) *field = value.get<std::string>();
        }
        // Taken before the push, so the first row gets 0, the same count the error messages use.
        row.id = static_cast<int>(rows.size());
        rows.push_back(row);
    }
    return rows;
}

// The failed expectation does not stop the test, so the caller goes on with an empty list. A
// script that was read has at least one row, so an empty result can only mean a failure.
std::vector<Row> Script(const std::string& resource) {
    std::string error;
    auto rows = ReadScript(resource, error);
    EXPECT_TRUE(rows) << resource << ": " << error;
    return rows.value_or(std::vector<Row>{});
}

// Keywords of the interpreter and its handlers, lower case; character rows are "@" + a name.
const std::vector<std::string> kKeywords = {
    "@tag", "@story", "@choice", "@flag", "@clearflag", "@hold", "@stylejumper", "@bg", "@bgm", "@sfx", "@req",
    "@icon", "@vfx", "@particlevfx", "@video", "@camera", "@comicbox", "@headphonebox", "@messenger", "@phone call",
    "@prologue", "@prologuechoice", "@prologueclose", "@prologuebasestyle", "@prologuechoicestyle", "@tips",
    "@tipsvornend", "@tipsvornendstopgrey", "@affection", "@affectionhold", "@affectiontips", "@affectionforcetips",
    "@affectionaizen", "@affectionjun", "@affectionronin", "@choiceforce", "@halvgardcharacterstoryend",
    "@endingspopup", "@styleselect", "@hairassign", "@clothesassign", "@skinassign", "@clotheschangenow",
    "@userplayerskin", "@clothesassignwing", "@dialog box"};

// The English chapters of the book, chapter 2 in its two story versions.
std::vector<std::string> EnglishChapters() {
    std::vector<std::string> names = {"1", "2_v1", "2_v2"};
    for (int ch = 3; ch <= 12; ++ch) names.push_back(std::to_string(ch));
    return names;
}

// The chapter numbers of the main zones' story stages (the number after the last "_").
std::set<int> StoryStageChapters() {
    // A table that cannot be opened leaves the text empty; the parse below then throws and fails
    // the test instead of returning no chapters.
    std::ifstream file(engine::Resources::ContentRoot() + "/title-data/StageMapArrangementData.json");
    std::stringstream text;
    text << file.rdbuf();
    std::set<int> chapters;
    for (const auto& row : Json::parse(text.str())) {
        const auto zone = row.at("Zone").get<std::string>();
        // The id ends in the chapter number: "stage_story_main_033" gives "033", which std::stoi
        // reads as decimal 33. Battle stages of the same zones lack "_story_" and are left out.
        const auto stage = row.at("Stage ID").get<std::string>();
        if (zone.rfind("zone_main_", 0) == 0 && stage.find("_story_") != std::string::npos)
            chapters.insert(std::stoi(stage.substr(stage.rfind('_') + 1)));
    }
    return chapters;
}

TEST(OfflineBookContent, EveryEnglishChapterAndStoryStageHasAScriptEndingTheChapter) {
    const auto stages = StoryStageChapters();
    EXPECT_EQ(stages.size(), 12u);
    std::vector<std::string> names = EnglishChapters();
    // Chapters up to 12 are already in the list, chapter 2 under its two version names, so only
    // the higher numbers of the table are added.
    for (int ch : stages) {
        if (ch > 12) names.push_back(std::to_string(ch));
    }
    // A versioned chapter has no plain script, or the version would never be read.
    EXPECT_FALSE(engine::Resources::Exists("Offline1/0/2"));
    for (const auto& name : names) {
        // The failure is already reported by the reader; skipping the empty list keeps front() and
        // back() from being called on it.
        const auto rows = Script("Offline1/0/" + name);
        if (rows.empty()) continue;
        EXPECT_EQ(rows.front().Keyword(), "@bg") << name << ": the first row sets the scene";
        EXPECT_EQ(rows.back().Keyword(), "@story") << name;
        // The keyword is compared in lower case but this word is not, so "Ends" would fail.
        EXPECT_EQ(rows.back().line, "ends") << name;
    }
}

TEST(OfflineBookContent, ChapterOneHoldsEveryKeywordInBothLanguages) {
    const auto english = Script("Offline1/0/1");
    const auto portuguese = Script("Offline1/1/1");
    for (const auto* rows : {&english, &portuguese}) {
        std::set<std::string> seen;
        bool narrator = false, speaker = false, character = false, emptyType = false;
        for (const auto& row : *rows) {
            // Rows with an empty type are noted and then skipped, so they count neither as
            // commands nor as spoken lines.
            emptyType |= row.type.empty();
            if (row.type.empty()) continue;
            if (!row.IsCommand()) {
                (Row::Lower(row.actor) == "narrator" ? narrator : speaker) = true;
                continue;
            }
            seen.insert(row.Keyword());
            const bool known = std::find(kKeywords.begin(), kKeywords.end(), row.Keyword()) != kKeywords.end();
            character |= !known && row.Keyword() != "@tag" && row.Keyword() != "@choice";
        }
        for (const auto& keyword : kKeywords) EXPECT_TRUE(seen.count(keyword)) << keyword;
        EXPECT_TRUE(narrator && speaker && character && emptyType);
    }
    // The translation keeps the rows; only texts differ.
    ASSERT_EQ(english.size(), portuguese.size());
    // Both lists are indexed together, which is why their sizes are asserted first, stopping the
    // test if they differ.
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].type, portuguese[i].type) << i;
        EXPECT_EQ(english[i].actor, portuguese[i].actor) << i;
        EXPECT_EQ(english[i].expression, portuguese[i].expression) << i;
        // A command line of a single word, such as "ends", must be the same in both languages. A
        // line with a blank may hold text to translate, so it is not compared, and neither are
        // spoken lines.
        if (english[i].IsCommand() && english[i].line.find(' ') == std::string::npos) {
            EXPECT_EQ(english[i].line, portuguese[i].line) << i;
        }
    }
}

// What a chapter refers to and what it defines, read from its rows.
struct References {
    // Definitions are kept as sets for lookup, references as lists in script order. Labels,
    // options, branches and jump targets are stored in lower case; flags and menu names keep
    // theirs and must match exactly.
    std::set<std::string> labels, branches, options, flagsSet, menusWithValues, versions;
    std::vector<std::string> jumpTargets, flagsTested, styleTags, tokens, faults;

    explicit References(const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            if (!row.IsCommand()) {
                Tokens(row.line);
                continue;
            }
            const auto words = Words(row.line);
            const auto keyword = row.Keyword();
            // Commands can show text to the player too, so their lines are searched for tokens
            // like spoken ones.
            Tokens(row.line);
            if (keyword == "@tag") labels.insert(Row::Lower(row.line));
            if (keyword == "@story" && words.size() == 3 && words[0] == "jumps" && words[1] == "to")
                jumpTargets.push_back(Row::Lower(words[2]));
            // The conditional form has four words: "jumps if met_jun garden" records the flag
            // met_jun as tested and the label garden as a target.
            if (keyword == "@story" && words.size() == 4 && words[0] == "jumps" && words[1] == "if") {
                flagsTested.push_back(words[2]);
                jumpTargets.push_back(Row::Lower(words[3]));
            }
            if (keyword == "@story" && words[0] != "jumps" && words[0] != "ends" && words[0] != "asks")
                faults.push_back("unknown @story form: " + row.line);
            // The whole line is the flag's name. Clearing counts as well as setting, so a flag
            // that is only cleared still satisfies a test of it.
            if (keyword == "@flag" || keyword == "@clearflag") flagsSet.insert(row.line);
            // A style jump names its label indirectly: the line "Hair" needs a label "hair-1".
            if (keyword == "@stylejumper") styleTags.push_back(Row::Lower(row.line) + "-1");
            // Only the spelling of the actor separates the two uses of this keyword: exactly
            // "@Choice" opens the branch of an option, any other casing is a command that may
            // create one.
            if (keyword == "@choice" && row.actor == "@Choice") branches.insert(Row::Lower(row.line));
            if (keyword == "@choice" && row.actor != "@Choice") Option(words);
        }
    }
    void Option(const std::vector<std::string>& words) {
        const auto verb = Row::Lower(words[0]);
        // The versioned form has the version before the name, which moves name and cost one place
        // along: "createsvar_v 1 pathA 0" has them at 2 and 3, "creates pathA 0" at 1 and 2.
        const std::size_t at = verb == "createsvar_v" ? 1 : 0;
        if (verb != "creates" && verb != "createsvar" && verb != "createsvar_v") return;
        // The length is tested first, so the cost is looked up only when that word exists.
        if (words.size() < 3 + at || words[2 + at].find_first_not_of("0123456789") != std::string::npos) {
            faults.push_back("option without a cost: " + words[0]);
            return;
        }
        options.insert(Row::Lower(words[1 + at]));
        // An option's name is its menu's name plus one last character, so pathA and pathB both
        // record the menu "path". Plain "creates" options hold no value, so no token may refer to
        // their menu.
        if (verb != "creates") menusWithValues.insert(words[1 + at].substr(0, words[1 + at].size() - 1));
        if (at) versions.insert(words[1]);
    }
    // Every "{...}" of a text must be a token {name|index} with a whole-number index.
    void Tokens(const std::string& text) {
        for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
            const auto close = text.find('}', open);
            const auto bar = text.find('|', open);
            // In "{path_choice0|1}" the index is "1". A bar that comes after the closing brace
            // belongs to something else and leaves the index empty, which is a fault below.
            const auto index = bar < close ? text.substr(bar + 1, close - bar - 1) : "";
            // The last condition catches a second opening brace before the first one is closed, as
            // in "{a{b|1}".
            if (close == std::string::npos || bar > close || index.empty() ||
                index.find_first_not_of("0123456789") != std::string::npos ||
                text.find('{', open + 1) < close) {
                faults.push_back("malformed token in: " + text);
                return;
            }
            // Only the name is kept, "path_choice0" in the example; the index has done its work
            // once it is known to be a number.
            tokens.push_back(text.substr(open + 1, bar - open - 1));
        }
        if (text.find('}') != std::string::npos && text.find('{') == std::string::npos)
            faults.push_back("stray } in: " + text);
    }
};

TEST(OfflineBookContent, EveryJumpBranchFlagAndTokenNamesWhatTheChapterHas) {
    std::vector<std::string> names = EnglishChapters();
    for (const auto& stage : StoryStageChapters()) {
        if (stage > 12) names.push_back(std::to_string(stage));
    }
    std::map<std::string, std::string> scripts;
    // The key is the resource to read and the value the name shown in failures, which also
    // supplies the chapter number further down.
    for (const auto& name : names) scripts["Offline1/0/" + name] = name;
    scripts["Offline1/1/1"] = "1 (Portuguese)";
    for (const auto& [resource, name] : scripts) {
        const References refs(Script(resource));
        EXPECT_TRUE(refs.faults.empty()) << name << ": " << (refs.faults.empty() ? "" : refs.faults.front());
        for (const auto& target : refs.jumpTargets) EXPECT_TRUE(refs.labels.count(target)) << name << ": " << target;
        for (const auto& tag : refs.styleTags) EXPECT_TRUE(refs.labels.count(tag)) << name << ": " << tag;
        for (const auto& flag : refs.flagsTested) EXPECT_TRUE(refs.flagsSet.count(flag)) << name << ": " << flag;
        // Equal sets check both directions at once: an option without a branch fails, and so does
        // a branch that no option leads to.
        EXPECT_EQ(refs.options, refs.branches) << name << ": every option has its branch and no branch is orphaned";
        for (const auto& token : refs.tokens) {
            // The menu's name is what stands before the last "_choice0": "path_choice0" and
            // "path_choice01" both need a menu "path" whose options hold values.
            const auto at = token.rfind("_choice0");
            EXPECT_TRUE(at != std::string::npos && refs.menusWithValues.count(token.substr(0, at)))
                << name << ": token " << token << " names no menu with values";
        }
        // A versioned menu picks between the two scripts of the next chapter.
        if (!refs.versions.empty()) {
            EXPECT_EQ(refs.versions, (std::set<std::string>{"1", "2"})) << name;
            // std::stoi stops at the first character that is no digit, so "1 (Portuguese)" gives 1
            // and the scripts needed are 2_v1 and 2_v2.
            const int next = std::stoi(name) + 1;
            for (const auto& v : refs.versions)
                EXPECT_TRUE(engine::Resources::Exists("Offline1/0/" + std::to_string(next) + "_v" + v)) << name;
        }
    }
}

// The book ends once, in its last chapter: every other chapter (chapter 1 with its ending row too)
// ends as a chapter, not as the book.
TEST(OfflineBookContent, OnlyTheLastChapterReachesTheEndingThatFinishesTheBook) {
    std::vector<std::string> names = EnglishChapters();
    names.push_back("1 (Portuguese)");
    // A chapter gets an entry only when it has an ending row, so chapters without one are not
    // looked at in the loop below.
    std::map<std::string, std::vector<std::string>> endings;
    for (const auto& name : names) {
        const auto resource = name == "1 (Portuguese)" ? std::string("Offline1/1/1") : "Offline1/0/" + name;
        for (const auto& row : Script(resource))
            if (row.IsCommand() && row.Keyword() == "@halvgardcharacterstoryend") endings[name].push_back(Row::Lower(row.line));
    }
    for (const auto& [name, reached] : endings) {
        const bool normal = std::find(reached.begin(), reached.end(), "normal") != reached.end();
        // The comparison works both ways: "normal" in another chapter fails, and so does a chapter
        // 12 whose ending rows lack it.
        EXPECT_EQ(normal, name == "12") << name;
    }
    EXPECT_TRUE(endings.count("1")) << "chapter 1 keeps an ending row";
}

// Each story stage's affection reward that is a dialogue ("_story") has its built-in script.
TEST(OfflineBookContent, EveryAffectionRewardDialogueHasAScriptEndingTheDialogue) {
    std::ifstream file(engine::Resources::ContentRoot() + "/title-data/StoryStagesData.json");
    std::stringstream text;
    text << file.rdbuf();
    // Counts the rewards that were checked, so a table without a single dialogue fails at the end
    // instead of passing with nothing tested.
    int dialogues = 0;
    for (const auto& row : Json::parse(text.str())) {
        const auto reward = row.at("Affection Reward").get<std::string>();
        if (reward.find("_story") == std::string::npos) continue;
        ++dialogues;
        // The number after the last "_" names the script, in a folder separate from the book's
        // chapters.
        const int chapter = std::stoi(reward.substr(reward.rfind('_') + 1));
        const auto rows = Script("Offline_AffectionRewardDialogue/0/" + std::to_string(chapter));
        if (rows.empty()) continue;
        EXPECT_EQ(rows.back().Keyword(), "@story") << reward;
        EXPECT_EQ(rows.back().line, "ends") << reward;
    }
    EXPECT_GT(dialogues, 0);
}

}  // namespace
}  // namespace offlinebook_test
