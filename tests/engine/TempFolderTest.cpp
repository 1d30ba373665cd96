// Scratch folders of the tests, fuzz targets and benchmarks: what a killed run left goes with the next run.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/ScratchFolder.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(TempFolder, WhatEndedRunsLeftIsRemovedWhenTheNextFolderIsMadeAndOnlyThat) {
    // mkdtemp rewrites the six X characters in place, which is why base is a non-const string. A
    // private base keeps the sweep away from folders other runs have in the real temp directory.
    std::string base = (fs::temp_directory_path() / "tavrek-test-base-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(base.data()));
    const char* old = std::getenv("TMPDIR");
    // Copied into a string because the pointer from getenv may not survive the setenv that
    // follows.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("TMPDIR", base.c_str(), 1);

    // Gets the id of a process that has ended: the child exits at once, and waitpid reaps it so
    // that it does not linger as a zombie. The parent's id serves as the one still running.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string ended = std::to_string(child), alive = std::to_string(::getppid());
    for (const std::string& name : {"tavrek-test-" + ended + "-a1b2c3", "tavrek-fuzz-" + ended + "-a1b2c3",
                                   "tavrek-test-" + alive + "-a1b2c3", "tavrek-testing-" + ended + "-a1b2c3",
                                   std::string("tavrek-test-a1b2c3"), std::string("other")}) {
        fs::create_directories(fs::path(base) / name / "inner");
        ::chmod((fs::path(base) / name / "inner").c_str(), 0500);
    }
    std::string made;
    {
        testing_support::TempFolder folder;
        made = folder.Path();
        EXPECT_EQ(fs::path(made).parent_path(), fs::path(base));
        // rfind with position 0 looks at the start alone, so this is a "starts with" check.
        EXPECT_EQ(fs::path(made).filename().string().rfind("tavrek-test-" + std::to_string(::getpid()) + "-", 0), 0u) << made;
        EXPECT_FALSE(fs::exists(fs::path(base) / ("tavrek-test-" + ended + "-a1b2c3"))) << "its process has ended";
        for (const std::string& kept : {"tavrek-fuzz-" + ended + "-a1b2c3", "tavrek-test-" + alive + "-a1b2c3",
                                       "tavrek-testing-" + ended + "-a1b2c3", std::string("tavrek-test-a1b2c3"), std::string("other")})
            EXPECT_TRUE(fs::exists(fs::path(base) / kept)) << kept;
        // An entry inside a folder without write permission cannot be unlinked by an ordinary
        // user, so removal has to cope with the mode first.
        fs::create_directories(made + "/locked/deeper");
        ::chmod((made + "/locked").c_str(), 0500);
    }
    EXPECT_FALSE(fs::exists(made)) << "removed whatever its modes";
    // The sweep goes by prefix: the fuzz leftover outlived the tavrek-test folder and goes now.
    testing_support::MakeScratchFolder("tavrek-fuzz");  // removes the fuzz run's leftover
    EXPECT_FALSE(fs::exists(fs::path(base) / ("tavrek-fuzz-" + ended + "-a1b2c3")));

    if (saved) ::setenv("TMPDIR", saved->c_str(), 1);
    else ::unsetenv("TMPDIR");
    testing_support::RemoveScratchFolder(base);
}

}  // namespace
