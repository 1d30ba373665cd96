// Chapter scripts, their rows and the asset registries' rules.
#include <gtest/gtest.h>

#include <unistd.h>

#include "game/story/engine/assets/BackgroundHandler.h"
#include "game/story/engine/assets/IconHandler.h"
#include "game/story/reader/DebugWindow.h"
#include "tests/game/story/engine/StoryFixture.h"

namespace story_test {
namespace {

using engine::Prefs;
using Tavrek::Story::Story;

class StoryRecords : public StoryFixture {
protected:
    // Expects the load to finish within the call, as a built-in or cached script needs no waiting.
    // The result is a copy of the story's rows, or no value when no script was accepted.
    std::optional<std::vector<Plot>> Load(const std::string& book, int chapter, bool online, Story& story) {
        auto task = story.LoadPlots(book, chapter, online);
        EXPECT_TRUE(task.IsCompleted());
        return story.plots;
    }
};

TEST_F(StoryRecords, RowsAreReadWhateverTheLetterCaseOfTheirMembersAndIdsAreReplaced) {
    const auto plots = Tavrek::Story::ParsePlots(
        R"([{"ID": 7, "type": "Command", "ACTOR": "@Tag", "line": "a", "extra": 1}, {"Type": "", "Actor": "x"}])");
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_EQ(plots[0].id, 7);
    EXPECT_TRUE(plots[0].IsCommand());
    // Keyword gives the actor in lower case, so "@Tag" matches "@tag"; the unknown member "extra"
    // is ignored.
    EXPECT_EQ(plots[0].Keyword(), "@tag");
    EXPECT_FALSE(plots[1].hasLine);
    // A script has to be an array; a single row object on its own is refused.
    EXPECT_THROW(Tavrek::Story::ParsePlots(R"({"Type": "dialog"})"), std::exception);
}

TEST_F(StoryRecords, AnIdBeyondAnIntOrALineNestedTooDeepRefusesTheScript) {
    using Tavrek::Story::ParsePlots;
    // A number written as 2.0 is accepted because its value is whole, and -2147483648 is the
    // lowest value an int can hold.
    EXPECT_EQ(ParsePlots(R"([{"id": 2.0}, {"id": -2147483648}])")[1].id, -2147483648);
    // The last of these is one above the highest int, 2147483647, so it checks the exact edge; the
    // others lie far outside.
    for (const std::string id : {"3e9", "-3e9", "1e100", "2147483648"})
        EXPECT_THROW(ParsePlots(R"([{"id": )" + id + "}]"), std::out_of_range) << id;
    // Far deeper than a recursive reader's stack could be expected to follow, so the parser has to
    // give up with an exception before the depth exhausts it.
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    EXPECT_THROW(ParsePlots(R"([{"Type": "dialog", "Line": )" + deep + "}]"), std::exception);
}

TEST_F(StoryRecords, ABuiltInChapterUsesItsPlainScriptElseTheStoredVersion) {
    struct Case {
        // Suffixes of the script files to create: the empty one makes the plain 1.json, "_v1"
        // makes 1_v1.json.
        std::vector<std::string> resources;
        std::optional<std::string> version;
        std::optional<std::string> firstLine;  // none: no script
    };
    BootEmpty();
    // In order: the plain script wins although v2 is stored; with no stored version _v1 is taken;
    // a stored v2 picks _v2; a stored v3 has no file and does not fall back to another version.
    for (const auto& [resources, version, firstLine] : std::vector<Case>{
             {{"", "_v1", "_v2"}, "v2", ""},
             {{"_v1", "_v2"}, std::nullopt, "_v1"},
             {{"_v1", "_v2"}, "v2", "_v2"},
             {{"_v1", "_v2"}, "v3", std::nullopt},
         }) {
        // A new folder for each case, so files written for an earlier case cannot be picked up by
        // a later one.
        testing_support::TempFolder folder;
        engine::Resources::SetContentRoot(folder.Path());
        engine::FileUtil::CreateDirectory(folder.Path() + "/resources/Offline1/0");
        // Each script's only line is its own suffix, so the first line loaded tells which file was
        // read.
        for (const auto& suffix : resources)
            engine::FileUtil::WriteAllText(folder.Path() + "/resources/Offline1/0/1" + suffix + ".json",
                                           ScriptJson({Say("narrator", suffix)}));
        // The preference outlasts a pass of the loop, so a case without a version has to delete
        // the one stored before it.
        if (version) Prefs::SetString("Offline1/StoryVersion", *version);
        else Prefs::DeleteKey("Offline1/StoryVersion");
        Story story;
        const auto plots = Load("Offline1", 0, false, story);  // chapter 0 is chapter 1
        ASSERT_EQ(plots.has_value(), firstLine.has_value());
        if (plots) {
            EXPECT_EQ(plots->front().Line, *firstLine);
        }
        EXPECT_FALSE(logs().Contains("narrator")) << "the script itself is not logged";
    }
    // The content root is static state and still names the last temporary folder, so it is reset
    // for the tests that follow.
    engine::Resources::SetContentRoot("");
}

TEST_F(StoryRecords, AServerChapterIsReadFromTheCacheAndUnsafeIdsAreRefused) {
    BootEmpty();
    const std::string folder = dataPath() + "/books/B1/chapters/3";
    engine::FileUtil::CreateDirectory(folder);
    engine::FileUtil::WriteAllText(folder + "/s1.json", ScriptJson({Cmd("@tag", "x")}));
    // Lies directly in the books folder. From books/B1/chapters/3 the id "../../../s2" climbs past
    // 3, chapters and B1 and would land on exactly this file, so the refusal below is not just a
    // file that was not found.
    engine::FileUtil::WriteAllText(dataPath() + "/books/s2.json", ScriptJson({Cmd("@tag", "leaked")}));
    Story cached;
    cached._id = "s1";
    cached.url = "http://127.0.0.1:9/unused";
    ASSERT_TRUE(Load("B1", 3, true, cached).has_value());
    EXPECT_EQ(cached.plots->front().Line, "x");

    // Book and id both become parts of the path, so each is tried with dots and slashes.
    for (const auto& [book, id] : std::vector<std::pair<std::string, std::string>>{{"B1", "../../../s2"}, {"..", "s2"}, {"B1/../..", "s2"}}) {
        Story unsafe;
        unsafe._id = id;
        EXPECT_FALSE(Load(book, 3, true, unsafe).has_value()) << book << " " << id;
    }
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "is not a plain name"));
}

TEST_F(StoryRecords, ACachedChapterIsNotReadThroughALink) {
    BootEmpty();
    testing_support::TempFolder outside;
    engine::FileUtil::CreateDirectory(outside.Path() + "/chapters/3");
    // The target is a valid script at the right relative place, so both links below lead to
    // readable rows and the refusal has to come from the link itself.
    engine::FileUtil::WriteAllText(outside.Path() + "/chapters/3/s1.json", ScriptJson({Cmd("@tag", "leaked")}));
    engine::FileUtil::CreateDirectory(dataPath() + "/books/B1/chapters/3");
    // A file link in place of the cached script, and a folder link in place of a book's folder.
    ASSERT_EQ(::symlink((outside.Path() + "/chapters/3/s1.json").c_str(), (dataPath() + "/books/B1/chapters/3/s1.json").c_str()), 0);
    ASSERT_EQ(::symlink(outside.Path().c_str(), (dataPath() + "/books/B2").c_str()), 0);
    for (const char* book : {"B1", "B2"}) {
        Story story;
        story._id = "s1";
        story.url = " ";  // nothing to download either
        EXPECT_FALSE(Load(book, 3, true, story).has_value()) << book;
    }
    // Shows that nothing was written through either link.
    EXPECT_EQ(engine::FileUtil::ReadAllText(outside.Path() + "/chapters/3/s1.json"), ScriptJson({Cmd("@tag", "leaked")}));
}

// Registration goes over the whole chapter at the start, before play reaches the rows. It collects
// the names that "@bg" and "@icon" rows can show, including the values that choice variables may
// take.
TEST_F(StoryRecords, RegistrationRecordsAssetNamesChoiceVariablesAndFaultyRows) {
    WriteChapter({Cmd("@choice", "createsvar placea 0 park/1"), Cmd("@choice", "createsvar placeb 0 beach/2"),
                  Cmd("@bg", "shows {place_choice01|0}"), Cmd("@bg", "shows park"), Cmd("@bg", "fades out"),
                  Cmd("@bg", "fades Out"), Cmd("@bg", "hides"), Cmd("@icon", "caller_ann shows"),
                  {"command", "@bg", ""}, Cmd("@tag", "end")});
    BootStory();
    Start();
    RunFrames(1);
    EXPECT_EQ(Prefs::GetString("Offline1/ChoiceVar_placea"), "park/1") << "stored before any row plays";
    // The placeholder row contributes "park" and "beach", the options without their "/1" and "/2".
    // The later "shows park" adds no second entry. "fades out" names no asset, but "fades Out"
    // does, since the word is compared with its letter case.
    EXPECT_EQ(Tavrek::Story::BackgroundHandler::Instance()->m_keys, (std::vector<std::string>{"park", "beach", "Ken", "Out"}));
    EXPECT_EQ(Tavrek::Story::IconHandler::Instance()->m_keys, std::vector<std::string>{"caller_ann"}) << "the word the row shows";
    EXPECT_TRUE(Tavrek::Story::BackgroundHandler::Instance()->DownloadKeys().empty()) << "no catalogue here";
    EXPECT_TRUE(logs().Contains("Story asset park is not in the content catalogue"));
    EXPECT_FALSE(logs().Contains("Story asset Ken")) << "a missing option's form is no asset";
    // No row was given an id by its position here; after loading, each id equals the row's index
    // in the script.
    for (int i = 0; i < static_cast<int>(story().plotCount()); ++i) EXPECT_EQ((*story().m_story()->plots)[static_cast<size_t>(i)].id, i);
}

TEST_F(StoryRecords, ARowWithAMissingMemberIsListedAndTheRestStillRegisters) {
    BootStory();
    // Written as raw JSON because the first row must lack its Line member altogether, which
    // differs from having an empty one.
    const std::string raw = R"([{"Type": "command", "Actor": "@bg"}, {"Type": "command", "Actor": "@bg", "Line": "shows sky"}])";
    engine::FileUtil::CreateDirectory(content_.Path() + "/resources/Offline1/0");
    // Replaces the chapter after booting but before Start, which is when the script is read.
    engine::FileUtil::WriteAllText(content_.Path() + "/resources/Offline1/0/1.json", raw);
    Start();
    RunFrames(1);
    const auto& faults = Tavrek::Story::UI::DebugWindow::Instance()->m_faults;
    // One entry, from row 0 alone. The faulty row does not end the pass, so "sky" from row 1 is
    // still registered below.
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "Plot[0]: Actor or Line is missing.\n<color=yellow><size=32>@bg: MISSING</size></color>");
    EXPECT_EQ(Tavrek::Story::BackgroundHandler::Instance()->m_keys, std::vector<std::string>{"sky"});
    (void)raw;
}

}  // namespace
}  // namespace story_test
