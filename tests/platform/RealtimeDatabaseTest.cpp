// The realtime database stand-in: reads by path with the data folder's file merged over the
// content's, answers on a later frame, and fails, cancels or holds reads for tests.
#include <gtest/gtest.h>

#include "platform/cloud/RealtimeDatabase.h"
#include "tests/platform/LocalBackendFixture.h"
#include "tests/support/EngineFixture.h"

namespace platform::cloud {
namespace {

using backend::testing::WriteFile;

class RealtimeDatabaseTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        WriteFile(folder_ / "server.json", R"({"API_URL": {"Jun": "https://chat.example/jun", "Ronin": "https://chat.example/ronin"},
            "Other": {"count": 3}})");
        WriteFile(folder_ / "override.json", R"({"API_URL": {"Ronin": "http://127.0.0.1:9000/chat/Ronin"}})");
        db_ = &RealtimeDatabase::Install({folder_ / "server.json", folder_ / "override.json"});
    }
    engine::Task<DataSnapshot> Read(const std::string& name) const {
        return db_->RootReference().Child("API_URL").Child(name).GetValueAsync();
    }
    DataSnapshot Wait(engine::Task<DataSnapshot> task) {
        EXPECT_FALSE(task.IsCompleted()) << "completed inside the call";
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5.0));
        return task.Result();
    }

    testing_support::TempFolder folder_;
    RealtimeDatabase* db_ = nullptr;
};

TEST_F(RealtimeDatabaseTest, ReadsTextNodesMergedOverTheContentAndReportsAbsence) {
    struct Case {
        std::string name;
        bool exists;
        std::string value;
    };
    for (const auto& c : std::vector<Case>{{"Jun", true, "https://chat.example/jun"},
                                           {"Ronin", true, "http://127.0.0.1:9000/chat/Ronin"},
                                           {"Aizen", false, ""},
                                           {"", false, ""},
                                           {"Jun/../Ronin", false, ""}}) {
        auto snapshot = Wait(Read(c.name));
        EXPECT_EQ(snapshot.Exists, c.exists) << c.name;
        EXPECT_EQ(snapshot.Value, c.value) << c.name;
    }
    auto other = Wait(db_->GetReference("Other").GetValueAsync());
    EXPECT_TRUE(other.Exists);
    EXPECT_EQ(other.Value, R"({"count":3})");
    EXPECT_EQ(other.Key, "Other");
}

TEST_F(RealtimeDatabaseTest, InjectedFaultsAndABrokenFileFailTheRead) {
    db_->FailNextRead();
    auto failed = Read("Jun");
    ASSERT_TRUE(RunUntil([&] { return failed.IsCompleted(); }));
    EXPECT_THROW(failed.Result(), DatabaseException);
    db_->CancelNextRead();
    auto cancelled = Read("Jun");
    ASSERT_TRUE(RunUntil([&] { return cancelled.IsCompleted(); }));
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(Wait(Read("Jun")).Value, "https://chat.example/jun");

    WriteFile(folder_ / "override.json", "{not json");
    auto broken = Read("Jun");
    ASSERT_TRUE(RunUntil([&] { return broken.IsCompleted(); }));
    EXPECT_THROW(broken.Result(), DatabaseException);

    SetReachable(false);
    WriteFile(folder_ / "override.json", "{}");
    auto offline = Read("Jun");
    ASSERT_TRUE(RunUntil([&] { return offline.IsCompleted(); }));
    EXPECT_THROW(offline.Result(), DatabaseException);
}

TEST_F(RealtimeDatabaseTest, HeldReadsCompleteInTheOrderTheTestReleasesThem) {
    db_->HoldReads(true);
    auto jun = Read("Jun");
    auto ronin = Read("Ronin");
    RunFrames(5);
    EXPECT_FALSE(jun.IsCompleted());
    EXPECT_EQ(db_->HeldReads(), 2);
    EXPECT_TRUE(db_->ReleaseRead("API_URL/Ronin"));
    EXPECT_FALSE(db_->ReleaseRead("API_URL/Aizen"));
    ASSERT_TRUE(RunUntil([&] { return ronin.IsCompleted(); }));
    EXPECT_FALSE(jun.IsCompleted());
    db_->ReleaseAll();
    ASSERT_TRUE(RunUntil([&] { return jun.IsCompleted(); }));
    EXPECT_EQ(jun.Result().Value, "https://chat.example/jun");
}

}  // namespace
}  // namespace platform::cloud
