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
    ASSERT_TRUE(engine::Debug::SetLogFile(log));
    engine::Debug::Log("second run");
    engine::Debug::SetLogFile("");
    EXPECT_EQ(engine::FileUtil::ReadAllText(log), "[info] first run\n[info] second run\n");

    const std::string target = tmp / "victim";
    ASSERT_TRUE(engine::FileUtil::WriteAllText(target, "keep"));
    ASSERT_EQ(::symlink(target.c_str(), (tmp / "linked.log").c_str()), 0);
    const bool echo = engine::Debug::EchoToStderr();
    engine::Debug::SetEchoToStderr(false);
    EXPECT_FALSE(engine::Debug::SetLogFile(tmp / "linked.log"));
    engine::Debug::Log("nowhere");
    engine::Debug::SetEchoToStderr(echo);
    EXPECT_EQ(engine::FileUtil::ReadAllText(target), "keep");
}
