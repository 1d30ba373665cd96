// Files fetched once over HTTP into the data folder, then read offline; failures and path refusals.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/io/FileUtil.h"
#include "tests/game/foundation/startup/FileCacheFixture.h"

namespace filecache_test {
namespace {

using engine::LogLevel;
using Tavrek::Utility::FileSystem;

// Turns a cache path into the full path on disk, so that tests can look at the stored file without
// going through FileSystem.
std::string DataFile(const std::string& relative) {
    return engine::FileUtil::Combine(engine::Application::persistentDataPath(), relative);
}

TEST_F(FileCache, AChapterScriptIsDownloadedOnceThenReadOffline) {
    const std::string path = FileSystem::ChapterScriptPath("book1", "3", "5f1d7c00a1b2c3d4e5f60718");
    // Book, chapter and story id each become part of the path. A script with a new id gets a new
    // file and is downloaded instead of being answered by the old one.
    EXPECT_EQ(path, "books/book1/chapters/3/5f1d7c00a1b2c3d4e5f60718.json");
    auto text = Await(fs().LoadText(server.Url("/story.json"), path));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, R"([{"id": 1, "Line": "Hello"}])");
    EXPECT_TRUE(logs().Contains("File could not be found, downloading it from: " + server.Url("/story.json")));
    EXPECT_TRUE(logs().Contains("Download progress: 100%"));
    // Jobs are numbered from 0, and a load answered from disk takes a number too: the second one
    // below is job 1.
    EXPECT_TRUE(logs().Contains("doing load text job: 0"));
    // The file on disk must equal the returned text, or the later offline read would give
    // something else.
    EXPECT_EQ(*engine::FileUtil::ReadAllText(DataFile(path)), *text);

    // With the network off and the hit count still 1, the second text can only come from the data
    // folder.
    SetReachable(false);
    auto again = Await(fs().LoadText(server.Url("/story.json"), path));
    EXPECT_EQ(again, text);
    EXPECT_EQ(server.Hits("/story.json"), 1);
    EXPECT_TRUE(logs().Contains("Found the text file in: " + DataFile(path)));
    EXPECT_TRUE(logs().Contains("doing load text job: 1"));
}

TEST_F(FileCache, AFailedLoadIsEmptyLoggedAndStoresNothing) {
    // A file where the chapter folder would go: the download cannot be stored.
    engine::FileUtil::CreateDirectory(DataFile("books"));
    // "blocked" is a plain file, so no folder can be created beneath it. The last case downloads
    // successfully and then fails while storing.
    engine::FileUtil::WriteAllText(DataFile("books/blocked"), "x");
    // Each case fails at a different stage: connecting, the HTTP status, an empty body, a blank
    // link and storing the file. The blank link is two spaces, which is why its expected message
    // ends in them.
    struct Case {
        std::string url, relative, error;
    } cases[] = {
        {"http://127.0.0.1:1/none.json", "books/a/1.json", "Error occurred while downloading story: "},
        {server.Url("/missing.json"), "books/b/1.json", "Error occurred while downloading story: HTTP/1.1 404"},
        {server.Url("/empty.json"), "books/c/1.json", "Error occurred after download the story: empty return."},
        {"  ", "books/d/1.json", "Download link is blank or with white space:   "},
        {server.Url("/story.json"), "books/blocked/chapters/1.json", "Cannot store the downloaded file: "},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so an error logged by an earlier one can't satisfy the check.
        logs().Clear();
        auto bytes = Await(fs().Load(c.url, c.relative));
        EXPECT_TRUE(bytes.empty()) << c.relative;
        EXPECT_TRUE(logs().Contains(LogLevel::Error, c.error)) << c.relative;
        EXPECT_FALSE(engine::FileUtil::FileExists(DataFile(c.relative))) << c.relative;
        // The optional does hold a value, an empty string, so a caller recognises a failed load by
        // empty text and not by a missing value.
        EXPECT_TRUE(Await(fs().LoadText(c.url, c.relative))->empty()) << c.relative;
    }
    // The one file is "blocked" itself. A partly written download left behind would raise the
    // count and could later be mistaken for a cached script.
    EXPECT_TRUE(engine::FileUtil::ListFilesRecursive(DataFile("books")).size() == 1) << "no temporary file left behind";
}

TEST_F(FileCache, PathsFromOutsideThatLeaveTheDataFolderAreRefused) {
    engine::FileUtil::WriteAllText(folder.Path() + "/outside.json", "secret");
    // The form of the path is judged, not only where it leads: "books/./x.json" and
    // "books//x.json" would stay inside the data folder and are refused all the same. So are
    // backslashes, an empty path and a line break at the end.
    for (const std::string relative : {"../outside.json", "/etc/hostname", "books/../../outside.json", "books\\x.json",
                                       "books//x.json", "", "books/./x.json", "books/x.json\n"}) {
        logs().Clear();
        EXPECT_TRUE(Await(fs().Load(server.Url("/story.json"), relative)).empty()) << relative;
        EXPECT_TRUE(logs().Contains(LogLevel::Error, "Refused a cache path outside the data folder")) << relative;
    }
    EXPECT_EQ(server.Hits("/story.json"), 0) << "nothing fetched for a refused path";
    // Reading the file back shows that it wasn't overwritten either.
    EXPECT_EQ(*engine::FileUtil::ReadAllText(folder.Path() + "/outside.json"), "secret");

    // Each part must be a plain name: "..", slashes, backslashes, spaces and empty parts are
    // turned down. The result is then an empty path, which Load refuses as well, so a caller that
    // passes it on unchecked still fetches nothing.
    for (auto [book, chapter, story] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"..", "1", "s"}, {"a/b", "1", "s"}, {"a", "../1", "s"}, {"a", "1", "s\\t"}, {"a", "1", ""}, {"a b", "1", "s"}}) {
        EXPECT_EQ(FileSystem::ChapterScriptPath(book, chapter, story), "") << book << "|" << chapter << "|" << story;
    }
}

TEST_F(FileCache, ADownloadIsNeitherReadNorWrittenThroughALinkInTheDataFolder) {
    // A folder link in place of a book's folder, and a file link in place of a cached script.
    const std::string outside = folder.Path() + "/outside";
    // The folder that the path would need already exists behind the link. Following the link would
    // therefore succeed, and only the link check can make the load fail.
    engine::FileUtil::CreateDirectory(outside + "/chapters");
    engine::FileUtil::WriteAllText(outside + "/secret.json", "secret");
    engine::FileUtil::CreateDirectory(DataFile("books/b1"));
    // symlink takes the target first and the link's own path second. ASSERT stops the test here,
    // because without the links the checks below would prove nothing.
    ASSERT_EQ(::symlink(outside.c_str(), DataFile("books/linked").c_str()), 0);
    ASSERT_EQ(::symlink((outside + "/secret.json").c_str(), DataFile("books/b1/1.json").c_str()), 0);

    // A link in the place of a folder ends the load with an error, unlike the linked file further
    // down, which is replaced.
    EXPECT_TRUE(Await(fs().Load(server.Url("/story.json"), "books/linked/chapters/1.json")).empty());
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "a link is in the way at \"linked\""));
    EXPECT_TRUE(engine::FileUtil::ListFilesRecursive(outside + "/chapters").empty()) << "nothing written outside";

    // The linked file is not read: the script is downloaded and replaces the link.
    auto bytes = Await(fs().Load(server.Url("/story.json"), "books/b1/1.json"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), R"([{"id": 1, "Line": "Hello"}])");
    // The target keeps its text, so the download replaced the link itself and didn't write through
    // it.
    EXPECT_EQ(*engine::FileUtil::ReadAllText(outside + "/secret.json"), "secret");
    EXPECT_FALSE(std::filesystem::is_symlink(DataFile("books/b1/1.json")));
}

TEST_F(FileCache, ASpriteLoadReadsTheCoverCatalogue) {
    auto cover = std::make_shared<engine::Sprite>("cover_book1");
    // The sprite is placed in the static dictionary under its path, the same string that
    // LoadSprite gets as its second argument.
    BookCoverManager::bookCoverDict["books/book1/bookcover.png"] = cover;
    // The first argument plays no part for sprites: nothing is fetched, and the shared pointer
    // from the dictionary comes back.
    EXPECT_EQ(Await(fs().LoadSprite("ignored", "books/book1/bookcover.png")), cover);
    // An unknown cover gives a null sprite and a warning, so callers have to allow for null. The
    // failed load still takes a job number, as the last check shows.
    EXPECT_EQ(Await(fs().LoadSprite("ignored", "books/none/bookcover.png")), nullptr);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "BookCoverManager does not have sprite: books/none/bookcover.png"));
    EXPECT_TRUE(logs().Contains("doing load sprite job: 1"));
}

}  // namespace
}  // namespace filecache_test
