#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ServiceTable.h"
#include "engine/core/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> ended;

template <int N>
struct Service {
    engine::ServiceTable* table = nullptr;
    ~Service() {
        ended.push_back("s" + std::to_string(N));
        // One service ending may make another, which ends in turn; its own slot is already empty.
        if (table && N == 2) {
            EXPECT_EQ(table->Find<Service<2>>(), nullptr);
            table->Get<Service<4>>();
        }
    }
};

TEST(ServiceTableTest, EndsTheLastMadeFirstIncludingThoseMadeWhileEnding) {
    ended.clear();
    engine::ServiceTable table;
    table.Get<Service<1>>();
    table.Get<Service<2>>().table = &table;
    table.Get<Service<3>>();
    EXPECT_EQ(&table.Get<Service<3>>(), table.Find<Service<3>>());  // made once
    table.Clear(1);
    EXPECT_EQ(ended, (std::vector<std::string>{"s3", "s2", "s4"}));
    EXPECT_NE(table.Find<Service<1>>(), nullptr);  // kept
    table.Clear();
    EXPECT_EQ(ended.back(), "s1");
    EXPECT_EQ(table.size(), 0u);
}

TEST(ServiceTableTest, InstallReplacesAndSharedHandlesExpireWhenEnded) {
    ended.clear();
    engine::ServiceTable table;
    std::weak_ptr<Service<1>> first = table.Share<Service<1>>();
    table.Install(std::make_shared<Service<1>>());
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(ended, (std::vector<std::string>{"s1"}));
    std::weak_ptr<Service<1>> second = table.Share<Service<1>>();
    table.Remove<Service<1>>();
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(table.Find<Service<1>>(), nullptr);
}

class EngineServices : public EngineFixture {};

TEST_F(EngineServices, EndWithTheRunButTheClocksReadOnAfterQuit) {
    ended.clear();
    BootEmpty();
    engine().Service<Service<1>>();
    RunFrames(3);
    engine().Quit();
    EXPECT_EQ(ended, (std::vector<std::string>{"s1"}));
    EXPECT_EQ(engine::Time::frameCount(), 3);
    Restart();
    EXPECT_EQ(engine().FindService<Service<1>>(), nullptr);
    EXPECT_EQ(engine::Time::frameCount(), 0);
}

}  // namespace
