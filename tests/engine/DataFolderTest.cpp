/*
 * Checks where the data, cache and log folders are placed, which folders are accepted as private,
 * and how the folder lock behaves. Locations are tested against made-up environment variables, so
 * the real environment does not decide them except through the system's temporary folder. The
 * other tests work on real files and links in a temporary folder, and compare parts of the error
 * text to make sure a refusal has the expected reason.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "engine/io/DataFolderLock.h"
#include "engine/io/FileUtil.h"
#include "tests/support/TempFolder.h"

using engine::DataFolder;
using engine::DataFolderLock;
using testing_support::TempFolder;

namespace {

// An unset variable is given as null, as getenv does, which keeps it apart from one set to an
// empty string. The returned pointers point into vars, which lives until this function returns.
DataFolder::Locations From(std::map<std::string, std::string> vars) {
    return DataFolder::FromEnvironment([&vars](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    });
}

mode_t ModeOf(const std::string& path) {
    // lstat looks at the path itself without following a link, and the mask drops the file type
    // bits, leaving only permissions.
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

}  // namespace

TEST(DataFolder, LocationsFollowTheBaseDirectoriesAndIgnoreRelativeOnes) {
    struct Case {
        std::map<std::string, std::string> vars;
        DataFolder::Locations expected;
    };
    // Expected when HOME is missing. The cases also cover a trailing slash, where "/d/" gives
    // "/d/tavrek" with no doubled slash, and relative or empty values such as "data", which are
    // passed over for the folders under HOME.
    const std::string temp = (std::filesystem::temp_directory_path() / "tavrek").string();
    const Case cases[] = {
        {{{"HOME", "/home/ana"}},
         {"/home/ana/.local/share/tavrek", "/home/ana/.cache/tavrek", "/home/ana/.local/state/tavrek", ""}},
        {{{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/d/"}, {"XDG_CACHE_HOME", "/c"}, {"XDG_STATE_HOME", "/s"}},
         {"/d/tavrek", "/c/tavrek", "/s/tavrek", ""}},
        {{{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", ""}, {"XDG_STATE_HOME", "./s"}},
         {"/home/ana/.local/share/tavrek", "/home/ana/.cache/tavrek", "/home/ana/.local/state/tavrek", ""}},
        {{}, {temp, temp + "/cache", temp, temp}},
        {{{"XDG_DATA_HOME", "/d"}}, {"/d/tavrek", temp + "/cache", temp, temp}},
    };
    for (const auto& c : cases) {
        auto where = From(c.vars);
        // Names the failing case by its expected data folder, since the checks below are the same
        // for every case.
        SCOPED_TRACE(c.expected.data);
        EXPECT_EQ(where.data, c.expected.data);
        EXPECT_EQ(where.cache, c.expected.cache);
        EXPECT_EQ(where.log, c.expected.log);
        EXPECT_EQ(where.fallback, c.expected.fallback);
    }
    auto one = DataFolder::InOneFolder("/x/run");
    EXPECT_EQ(one.data, "/x/run");
    EXPECT_EQ(one.cache, "/x/run/cache");
    EXPECT_EQ(one.log, "/x/run");
}

TEST(DataFolder, APrivateFolderIsCreatedForTheUserAloneAndAnUnsafeOneRefused) {
    TempFolder tmp;
    const std::string mine = tmp / "tavrek";
    EXPECT_EQ(DataFolder::PreparePrivate(mine), std::nullopt);
    EXPECT_EQ(ModeOf(mine), 0700u);
    EXPECT_EQ(DataFolder::PreparePrivate(mine), std::nullopt);  // already there

    const std::string shared = tmp / "shared";
    ASSERT_EQ(::mkdir(shared.c_str(), 0700), 0);
    // The umask can take bits away from the mode given to mkdir, so the open permissions are set
    // separately.
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    // No error becomes an empty string, in which the words are not found, so a folder wrongly
    // accepted fails the check.
    EXPECT_NE(DataFolder::PreparePrivate(shared).value_or("").find("other users"), std::string::npos);

    const std::string link = tmp / "link";
    // The link leads to the folder accepted above, so only the link itself can be the reason for a
    // refusal.
    ASSERT_EQ(::symlink(mine.c_str(), link.c_str()), 0);
    EXPECT_NE(DataFolder::PreparePrivate(link).value_or("").find("is a link"), std::string::npos);

    const std::string file = tmp / "file";
    ASSERT_TRUE(engine::FileUtil::WriteAllText(file, "x"));
    EXPECT_NE(DataFolder::PreparePrivate(file).value_or("").find("not a folder"), std::string::npos);

    // Someone else's folder: as root, one handed to another user; otherwise the root folder.
    std::string theirs = "/";
    // Root owns the root folder, so that one would not count as someone else's when the tests run
    // as root.
    if (::geteuid() == 0) {
        theirs = tmp / "theirs";
        ASSERT_EQ(::mkdir(theirs.c_str(), 0700), 0);
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    }
    EXPECT_NE(DataFolder::PreparePrivate(theirs).value_or("").find("belongs to another user"), std::string::npos);
}

TEST(DataFolderLock, ASecondHolderIsRefusedWithTheFolderAndTheFirstHoldersProcess) {
    TempFolder tmp;
    std::string error;
    auto first = DataFolderLock::Acquire(tmp.Path(), error);
    // An assertion, because the checks below mean nothing unless the first lock is held.
    ASSERT_NE(first, nullptr) << error;
    // Both attempts come from this process, so the holder named in the message must be its own
    // process id.
    EXPECT_EQ(DataFolderLock::Acquire(tmp.Path(), error), nullptr);
    EXPECT_NE(error.find(tmp.Path()), std::string::npos) << error;
    EXPECT_NE(error.find("process " + std::to_string(::getpid())), std::string::npos) << error;
    // Destroying the holder releases the lock, so the attempt below must succeed.
    first.reset();
    // Drops the earlier refusal, so that a failure below prints only its own message.
    error.clear();
    EXPECT_NE(DataFolderLock::Acquire(tmp.Path(), error), nullptr) << error;
}

TEST(DataFolderLock, ALinkAtTheLockIsRefusedAndItsTargetKept) {
    TempFolder tmp;
    const std::string target = tmp / "target";
    ASSERT_TRUE(engine::FileUtil::WriteAllText(target, "keep"));
    ASSERT_TRUE(engine::FileUtil::CreateDirectory(tmp / "linked"));
    const std::string lock = DataFolder::File(tmp / "linked", DataFolder::kLockFile).string();
    ASSERT_EQ(::symlink(target.c_str(), lock.c_str()), 0);
    std::string error;
    EXPECT_EQ(DataFolderLock::Acquire(tmp / "linked", error), nullptr);
    EXPECT_NE(error.find("is a link"), std::string::npos) << error;
    // The text must be unchanged, which shows that the lock was not written through the link and
    // the target was not emptied.
    EXPECT_EQ(engine::FileUtil::ReadAllText(target), "keep");
}

TEST(DataFolderLock, AFolderThatCannotBeWrittenIsRefusedInPlainWords) {
    // Permission bits do not stop root from writing, so the refusal could not be provoked.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
    TempFolder tmp;
    std::string error;
    ASSERT_TRUE(engine::FileUtil::CreateDirectory(tmp / "locked"));
    // The owner may list and enter the folder but not create a file in it.
    ASSERT_EQ(::chmod((tmp / "locked").c_str(), 0500), 0);
    EXPECT_EQ(DataFolderLock::Acquire(tmp / "locked", error), nullptr);
    EXPECT_NE(error.find("cannot write in the data folder " + (tmp / "locked")), std::string::npos) << error;
    ::chmod((tmp / "locked").c_str(), 0700);
}
