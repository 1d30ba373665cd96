/*
 * Checks that log lines reach listeners and the log file, and that the file stays within its size
 * cap. Debug holds its listeners, log file and echo setting for the whole process, so the tests
 * remove their listener, end file logging before reading and put the echo setting back. Temporary
 * folders hold the files, with symbolic links placed where the logger would write.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/io/FileUtil.h"
#include "tests/support/TempFolder.h"

TEST(Debug, ListenerSeesLinesWithTheirLevel) {
    std::vector<engine::LogEntry> seen;
    int id = engine::Debug::AddListener([&](const engine::LogEntry& e) { seen.push_back(e); });
    engine::Debug::LogWarning("Loading job 3 not exist!");
    engine::Debug::RemoveListener(id);
    // Must not reach the listener, which is why exactly one entry is expected.
    engine::Debug::Log("after removal");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(seen[0].message, "Loading job 3 not exist!");
}

TEST(Debug, TheLogFileIsAppendedToButNeverOpenedThroughALink) {
    testing_support::TempFolder tmp;
    const std::string log = tmp / "tavrek.log";
    ASSERT_TRUE(engine::Debug::SetLogFile(log));
    engine::Debug::Log("first run");
    // Setting the same path again must append; truncating here would lose the first line.
    ASSERT_TRUE(engine::Debug::SetLogFile(log));
    engine::Debug::Log("second run");
    engine::Debug::SetLogFile("");
    EXPECT_EQ(engine::FileUtil::ReadAllText(log), "[info] first run\n[info] second run\n");

    const std::string target = tmp / "victim";
    ASSERT_TRUE(engine::FileUtil::WriteAllText(target, "keep"));
    ASSERT_EQ(::symlink(target.c_str(), (tmp / "linked.log").c_str()), 0);
    const bool echo = engine::Debug::EchoToStderr();
    // Echo is off while the refused file and the line after it are logged, and restored afterwards
    // for later tests.
    engine::Debug::SetEchoToStderr(false);
    EXPECT_FALSE(engine::Debug::SetLogFile(tmp / "linked.log"));
    engine::Debug::Log("nowhere");
    engine::Debug::SetEchoToStderr(echo);
    EXPECT_EQ(engine::FileUtil::ReadAllText(target), "keep");
}

TEST(Debug, TheLogFileRotatesAtItsCapKeepingTwoOlderFiles) {
    testing_support::TempFolder tmp;
    const std::string log = tmp / "tavrek.log";
    // A link planted at an older file's name is replaced, not written through.
    const std::string target = tmp / "victim";
    ASSERT_TRUE(engine::FileUtil::WriteAllText(target, "keep"));
    ASSERT_EQ(::symlink(target.c_str(), (log + ".2").c_str()), 0);
    const bool echo = engine::Debug::EchoToStderr();
    engine::Debug::SetEchoToStderr(false);
    ASSERT_TRUE(engine::Debug::SetLogFile(log, 64));
    // A two-digit line takes 26 bytes, so two fit under the cap of 64 and a third, making 78,
    // starts a new file. Each file thus ends up holding a pair.
    for (int i = 0; i < 40; ++i) engine::Debug::Log("line " + std::to_string(i) + " of the run");  // 25 bytes each
    // Reopened over a file near its cap, the count goes on from its size.
    ASSERT_TRUE(engine::Debug::SetLogFile(log, 64));
    engine::Debug::Log("after reopening");
    engine::Debug::SetLogFile("");
    engine::Debug::SetEchoToStderr(echo);

    EXPECT_EQ(engine::FileUtil::ReadAllText(log), "[info] after reopening\n");
    EXPECT_EQ(engine::FileUtil::ReadAllText(log + ".1"), "[info] line 38 of the run\n[info] line 39 of the run\n");
    EXPECT_EQ(engine::FileUtil::ReadAllText(log + ".2"), "[info] line 36 of the run\n[info] line 37 of the run\n");
    EXPECT_FALSE(engine::FileUtil::FileExists(log + ".3"));
    EXPECT_EQ(engine::FileUtil::ReadAllText(target), "keep");

    // One line longer than the cap is still written whole into a file of its own.
    ASSERT_TRUE(engine::Debug::SetLogFile(log, 8));
    // The log still holds 23 bytes, so it is rotated away before this 34-byte line goes into a
    // fresh file.
    engine::Debug::Log("a line longer than the cap");
    engine::Debug::SetLogFile("");
    EXPECT_EQ(engine::FileUtil::ReadAllText(log), "[info] a line longer than the cap\n");
}
