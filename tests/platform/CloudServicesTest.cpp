/*
 * Exercises local versions of remote config, analytics, push messaging and the dependency check
 * inside a running engine. Config values pass through three stages, defaults, fetched and active,
 * and readers see fetched ones only after activation. Asynchronous work and callbacks must finish
 * on a later frame, not inside the call that started them, so the tests run frames before looking
 * at results. Config and analytics work on files in a temporary folder, most of them with a clock
 * the test controls.
 */
#include <gtest/gtest.h>

#include "tests/support/TimePrinting.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/cloud/Analytics.h"
#include "platform/cloud/AppDependencies.h"
#include "platform/cloud/Messaging.h"
#include "platform/cloud/RemoteConfig.h"
#include "tests/platform/LocalBackendFixture.h"
#include "tests/support/EngineFixture.h"

namespace platform::cloud {
namespace {

using backend::testing::WriteFile;
using engine::TimeSpan;
TimeSpan hours(double h) { return TimeSpan::FromHours(h); }
// Passed as the allowed age of the last fetch, so that an earlier fetch never counts as fresh
// enough and the files are read again.
const TimeSpan kNoExpiry;

class CloudServicesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
    }
    // Checks that the task was still pending when the call returned, then runs the engine until it
    // completes. Result throws if the task faulted, so a test that expects a fault has to run
    // frames itself.
    template <class T>
    T Wait(engine::Task<T> task) {
        EXPECT_FALSE(task.IsCompleted()) << "completed inside the call";
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5.0));
        return task.Result();
    }
    void Wait(engine::Task<> task) {
        EXPECT_FALSE(task.IsCompleted()) << "completed inside the call";
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5.0));
        task.Result();
    }

    testing_support::TempFolder folder_;
    // The services get a lambda that reads this member, so changing it moves their clock as well.
    engine::DateTime now{2023, 11, 14, 22, 13, 20, engine::DateTimeKind::Utc};
};

TEST_F(CloudServicesTest, RemoteConfigServesDefaultsUntilFetchedValuesAreActivated) {
    WriteFile(folder_ / "server.json", R"({"RewardedAdInShop_Diamonds_Amount": 8, "Min_Version_Android": "1.2.0",
        "AIChat_Service_Available": true, "Ratio": 0.25})");
    // The second file wins where both have a key: 2.0.0 is served below, not the 1.2.0 from the
    // first.
    WriteFile(folder_ / "override.json", R"({"Min_Version_Android": "2.0.0"})");
    auto& config = RemoteConfig::Install({folder_ / "server.json", folder_ / "override.json", [this] { return now; }});
    Wait(config.SetDefaultsAsync({{"AIChat_Service_Available", false},
                                  {"Min_Version_Android", std::string("1.0.0")},
                                  {"RewardedAdInShop_Diamonds_Amount", int64_t{5}},
                                  {"RewardedAdInShop_Stars_CDMinutes", int64_t{2}}}));
    // Defaults can be read before any fetch, and a key known nowhere still gives a value, marked
    // as static.
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Pending);
    EXPECT_FALSE(config.GetValue("AIChat_Service_Available").BooleanValue());
    EXPECT_EQ(config.GetValue("RewardedAdInShop_Diamonds_Amount").LongValue(), 5);
    EXPECT_EQ(config.GetValue("RewardedAdInShop_Diamonds_Amount").Source(), ValueSource::DefaultValue);
    EXPECT_EQ(config.GetValue("Unknown").Source(), ValueSource::StaticValue);

    Wait(config.FetchAsync(kNoExpiry));
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Success);
    EXPECT_EQ(config.Info().FetchTime, now);
    EXPECT_EQ(config.GetValue("RewardedAdInShop_Diamonds_Amount").LongValue(), 5);  // not active yet
    // The first call puts the fetched values in use and returns true; the second finds nothing new
    // and returns false.
    EXPECT_TRUE(Wait(config.ActivateAsync()));
    EXPECT_FALSE(Wait(config.ActivateAsync()));

    // A value that doesn't convert reads as false or 0 instead of throwing: 2.0.0 has no integer
    // form, 0.25 gives the integer 0, and 8 isn't taken as true. The last key is missing from both
    // files, so its default remains.
    struct Case {
        const char* key;
        bool boolean;
        int64_t integer;
        double number;
        const char* text;
        ValueSource source;
    } cases[] = {
        {"AIChat_Service_Available", true, 0, 0, "true", ValueSource::RemoteValue},
        {"Min_Version_Android", false, 0, 0, "2.0.0", ValueSource::RemoteValue},
        {"RewardedAdInShop_Diamonds_Amount", false, 8, 8, "8", ValueSource::RemoteValue},
        {"Ratio", false, 0, 0.25, "0.25", ValueSource::RemoteValue},
        {"RewardedAdInShop_Stars_CDMinutes", false, 2, 2, "2", ValueSource::DefaultValue},
    };
    for (const auto& c : cases) {
        auto value = config.GetValue(c.key);
        EXPECT_EQ(value.BooleanValue(), c.boolean) << c.key;
        EXPECT_EQ(value.LongValue(), c.integer) << c.key;
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.number) << c.key;
        EXPECT_EQ(value.StringValue(), c.text) << c.key;
        EXPECT_EQ(value.Source(), c.source) << c.key;
    }
}

TEST_F(CloudServicesTest, RemoteConfigFetchHonoursExpiryAndFailsOffline) {
    WriteFile(folder_ / "server.json", R"({"Amount": 1})");
    auto& config = RemoteConfig::Install({folder_ / "server.json", folder_ / "none.json", [this] { return now; }});
    EXPECT_TRUE(Wait(config.FetchAndActivateAsync()));

    WriteFile(folder_ / "server.json", R"({"Amount": 2})");
    now += hours(1);
    // One hour has passed and two are allowed, so the file now holding 2 isn't read. Nothing new
    // waits for activation, and the fetch time stays at the first fetch.
    Wait(config.FetchAsync(hours(2)));  // the last fetch is fresh enough
    EXPECT_FALSE(Wait(config.ActivateAsync()));
    EXPECT_EQ(config.Info().FetchTime, now - hours(1));

    SetReachable(false);
    // A failed fetch doesn't fault its task: Wait returns normally, and the failure is seen only
    // in Info.
    Wait(config.FetchAsync(kNoExpiry));
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(config.Info().LastFetchFailureReason, FetchFailureReason::Error);
    SetReachable(true);
    // Makes one fetch fail while the network is reachable, so this failure is separate from the
    // offline one.
    config.FailNextFetch();
    Wait(config.FetchAsync(kNoExpiry));
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(config.GetValue("Amount").LongValue(), 1);

    // The file can't be parsed, and the log has to name it so the broken one can be found.
    WriteFile(folder_ / "server.json", "{oops");
    Wait(config.FetchAsync(kNoExpiry));
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Failure);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "server.json"));

    // Nesting this deep once overflowed the stack when the value was turned into text.
    WriteFile(folder_ / "server.json", R"({"Amount": )" + std::string(100000, '[') + std::string(100000, ']') + "}");
    Wait(config.FetchAsync(kNoExpiry));
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Failure);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "nested deeper than 64 levels"));
    // A number beyond a double once escaped as an exception the fetch did not expect.
    WriteFile(folder_ / "server.json", R"({"Amount": 5e308})");
    // The largest double is about 1.8e308, so 5e308 can't be held and the whole fetch fails.
    Wait(config.FetchAsync(kNoExpiry));
    EXPECT_EQ(config.Info().LastFetchStatus, FetchStatus::Failure);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "number overflow parsing '5e308'"));
    // The active value outlasts every failure above: still the 1 from the first fetch, not the 2
    // written since.
    EXPECT_EQ(config.GetValue("Amount").LongValue(), 1);
}

TEST_F(CloudServicesTest, RemoteConfigLiveUpdatesAnnounceChangedKeys) {
    WriteFile(folder_ / "server.json", R"({"RewardedAdInShop_Diamonds_Amount": 5, "Other": 1})");
    auto& config = RemoteConfig::Install({folder_ / "server.json", folder_ / "none.json", {}});
    EXPECT_TRUE(Wait(config.FetchAndActivateAsync()));
    std::vector<ConfigUpdateEventArgs> updates;
    config.OnConfigUpdateListener.Add([&](const ConfigUpdateEventArgs& args) { updates.push_back(args); });

    // Both calls only queue their news. The listener hears it on the next frame, in the order
    // pushed, and an error uses the same event with its text set.
    config.PushUpdate({{"RewardedAdInShop_Diamonds_Amount", 7}});
    config.PushError("stream closed");
    EXPECT_TRUE(updates.empty());
    RunFrames(1);
    ASSERT_EQ(updates.size(), 2u);
    // Only the key whose value changed is listed; Other is left out.
    EXPECT_EQ(updates[0].UpdatedKeys, std::vector<std::string>{"RewardedAdInShop_Diamonds_Amount"});
    EXPECT_FALSE(updates[0].Error);
    EXPECT_EQ(updates[1].Error, "stream closed");
    // An update is announced before it is in use: readers get 5 until the activation below, which
    // needs no fetch in between.
    EXPECT_EQ(config.GetValue("RewardedAdInShop_Diamonds_Amount").LongValue(), 5);
    EXPECT_TRUE(Wait(config.ActivateAsync()));
    EXPECT_EQ(config.GetValue("RewardedAdInShop_Diamonds_Amount").LongValue(), 7);
}

TEST_F(CloudServicesTest, AnalyticsAppendsTypedRecordsWithTheUserId) {
    auto& analytics = Analytics::Install({folder_ / "analytics.jsonl", [this] { return now; }});
    // Logged before a user id is set, so its record carries none; setting the id later doesn't
    // alter it.
    analytics.LogEvent("level_end", {{"level_name", "stage_001"}, {"success", "Victory"}});
    analytics.SetUserId("A1B2C3D4E5F60718");
    analytics.SetUserProperty("Diamond_Now_Amount", "12");
    analytics.LogEvent("Ad_Impression_Revenue", {{"value", 0.5}, {"currency", "USD"}});
    analytics.LogEvent("spend_virtual_currency", {{"virtual_currency_name", "DM"}, {"value", 5}});

    auto spends = analytics.Events("spend_virtual_currency");
    ASSERT_EQ(spends.size(), 1u);
    // The integer stays an int64_t, while 0.5 is stored as a number with a fraction; std::get
    // would throw on another type.
    EXPECT_EQ(std::get<int64_t>(spends[0].Parameters[1].Value), 5);
    EXPECT_EQ(spends[0].UserId, "A1B2C3D4E5F60718");
    EXPECT_FALSE(analytics.Events("level_end")[0].UserId);

    std::ifstream in(folder_ / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Three events, plus one record each for setting the user id and the user property. The count
    // is asserted first because the lines are indexed below.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], R"({"time":"2023-11-14T22:13:20.0000000Z","kind":"event","name":"level_end",)"
                        R"("parameters":{"level_name":"stage_001","success":"Victory"}})");
    EXPECT_EQ(lines[2], R"({"time":"2023-11-14T22:13:20.0000000Z","kind":"user_property","name":"Diamond_Now_Amount",)"
                        R"("value":"12","userId":"A1B2C3D4E5F60718"})");
    EXPECT_NE(lines[3].find(R"("parameters":{"value":0.5,"currency":"USD"})"), std::string::npos);
}

TEST_F(CloudServicesTest, AnalyticsNeverAppendsThroughALink) {
    const std::string outside = folder_ / "outside.txt";
    std::ofstream(outside) << "keep";
    std::filesystem::create_directories(folder_ / "data");
    // Two ways to be led elsewhere: here the log file itself is a link, and below a folder on its
    // path is one. That folder link points back to the temporary folder, so a followed write would
    // create fresh.jsonl there.
    ASSERT_EQ(::symlink(outside.c_str(), (folder_ / "data/analytics.jsonl").c_str()), 0);
    ASSERT_EQ(::symlink(folder_.Path().c_str(), (folder_ / "linked").c_str()), 0);
    for (const char* file : {"data/analytics.jsonl", "linked/fresh.jsonl"}) {
        auto& analytics = Analytics::Install({folder_ / file, [this] { return now; }});
        analytics.LogEvent("level_end", {{"level_name", "stage_001"}});
        // The event is still kept in memory when the file is refused, so logging goes on without
        // it.
        EXPECT_EQ(analytics.Events("level_end").size(), 1u) << file;
    }
    std::ifstream in(outside);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
    EXPECT_FALSE(std::filesystem::exists(folder_ / "fresh.jsonl"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "a link is in the way"));
}

TEST_F(CloudServicesTest, MessagingDeliversTheTokenAndMessagesOnALaterFrame) {
    auto& messaging = Messaging::Instance();
    std::vector<std::string> tokens;
    std::vector<std::string> senders;
    messaging.SubscribeTokenReceived([&](const std::string& token) { tokens.push_back(token); });
    int dropped =
        messaging.SubscribeTokenReceived([&](const std::string&) { ADD_FAILURE() << "unsubscribed handler"; });
    // Removed before the frame on which the token is delivered, so the handler must not run even
    // though it was subscribed when the delivery was still to come.
    messaging.Unsubscribe(dropped);
    messaging.SubscribeMessageReceived([&](const MessagingMessage& message) { senders.push_back(message.From); });
    messaging.DeliverMessage({"sender-1", "m1", {{"kind", "reminder"}}});
    // Neither handler may run inside the subscribing or delivering call; both get their news once
    // the next frame has run.
    EXPECT_TRUE(tokens.empty());
    EXPECT_TRUE(senders.empty());
    RunFrames(1);
    EXPECT_EQ(tokens, std::vector<std::string>{messaging.token()});
    EXPECT_EQ(senders, std::vector<std::string>{"sender-1"});
}

TEST_F(CloudServicesTest, DependencyCheckReportsItsStatusOrFaults) {
    auto& dependencies = AppDependencies::Instance();
    EXPECT_EQ(Wait(dependencies.CheckAndFixDependenciesAsync()), DependencyStatus::Available);
    dependencies.SetStatus(DependencyStatus::UnavailableMissing);
    EXPECT_EQ(Wait(dependencies.CheckAndFixDependenciesAsync()), DependencyStatus::UnavailableMissing);
    dependencies.FailWith("play services missing");
    auto task = dependencies.CheckAndFixDependenciesAsync();
    // Wait would throw on reading the result, so a frame is run by hand and the fault is checked
    // before Result is called.
    RunFrames(1);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

}  // namespace
}  // namespace platform::cloud
