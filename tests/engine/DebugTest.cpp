#include <gtest/gtest.h>

#include "engine/core/Debug.h"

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
