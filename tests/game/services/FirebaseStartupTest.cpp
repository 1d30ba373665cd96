// The remote configuration's start-up: defaults before any fetch, the fetch once online, the
// five-minute interval and the live updates after the first activation, then the services.
#include <gtest/gtest.h>

#include "game/foundation/startup/InternetManager.h"
#include "game/services/FirebaseManager.h"
#include "platform/cloud/AppDependencies.h"
#include "platform/cloud/Messaging.h"
#include "platform/cloud/RemoteConfig.h"
#include "platform/device/Device.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::cloud::RemoteConfig;

// Boots the manager beside an InternetManager and follows its start-up from the offline state.
// Frames run first without a connection, then GoOnline lets the initialisation continue, and the
// tests poll isInitialized or initializeFailed to see how it ended. Results are read from the
// platform singletons for remote configuration, notifications and messaging. Failures must be
// armed before GoOnline.
class FirebaseStartup : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title", [](engine::Scene& scene) {
                   auto& internet = scene.CreateObject("InternetManager");
                   // The popup window is an actual child object, so the manager has something to
                   // show while the connection is missing.
                   internet.AddComponent<InternetManager>().noInternetPopupWindow = &internet.CreateChild("Window");
                   scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
               }}});
        RunFrames(1);
    }
    static FirebaseManager& firebase() { return *FirebaseManager::instance; }
    static void GoOnline() { InternetManager::instance->CheckInternetConnection(false); }
};

TEST_F(FirebaseStartup, AFailedFirstFetchLeavesTheDefaultsAndStillStartsTheServices) {
    RemoteConfig::Instance().FailNextFetch();
    int activations = 0;
    // Added before going online, so the one activation cannot pass unheard; the counter would also
    // show a second one.
    firebase().onRemoteConfigFirstActivateFinish.Add([&activations] { ++activations; });
    // Three seconds offline are enough to expose a fetch that keeps retrying: the log line must
    // still be there once only.
    RunFor(3);
    EXPECT_EQ(logs().Count("Fetching data..."), 1) << "once, then it waits for the network";
    EXPECT_EQ(activations, 0);
    GoOnline();
    ASSERT_TRUE(RunUntil([] { return FirebaseManager::instance->isInitialized(); }, 3));
    // The activation callback fires even though the fetch failed, so listeners that wait for it go
    // on with the defaults.
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(logs().Contains("Remote data retrieval was unsuccessful"));
    auto& config = RemoteConfig::Instance();
    // The whole set of defaults is counted, so adding or removing a key means changing this number
    // too.
    EXPECT_EQ(config.Keys().size(), 16u);
    EXPECT_FALSE(config.GetValue("AIChat_Service_Available").BooleanValue());
    EXPECT_EQ(config.GetValue("Min_Version_Android").StringValue(), "1.0.0");
    EXPECT_EQ(config.GetValue("RewardedAdInShop_Diamonds_Amount").LongValue(), 5);
    EXPECT_EQ(config.GetValue("RewardedAdInShop_Stars_CDMinutes").LongValue(), 2);
    EXPECT_EQ(config.GetValue("RewardedAdInShop_Tickets_DailyLimit").LongValue(), 3);
    EXPECT_TRUE(config.GetValue("RewardedAdInDaily_Bonus_Enabled").BooleanValue());
    // Five minutes in milliseconds: 5 * 60 * 1000 = 300000.
    EXPECT_EQ(config.Settings().MinimumFetchIntervalInMilliseconds, 300000u);
    EXPECT_TRUE(logs().Contains("Firebase is initialized"));

    const auto& channels = platform::device::Notifications::Instance().channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].Id, "notification");
    EXPECT_EQ(channels[0].Importance, 4);
    EXPECT_TRUE(channels[0].CanBypassDnd);
    EXPECT_EQ(channels[0].LockScreenVisibility, 1);
}

TEST_F(FirebaseStartup, ALiveUpdateIsReadWithoutARestartAndTheTokenIsNotLogged) {
    GoOnline();
    ASSERT_TRUE(RunUntil([] { return FirebaseManager::instance->isInitialized(); }, 3));
    RemoteConfig::Instance().PushUpdate({{"RewardedAdInShop_Diamonds_Amount", 7}});
    // The value is polled because the pushed update is applied some frames later, without a new
    // fetch by the test.
    ASSERT_TRUE(RunUntil(
        [] { return RemoteConfig::Instance().GetValue("RewardedAdInShop_Diamonds_Amount").LongValue() == 7; }, 2));
    EXPECT_TRUE(logs().Contains("Updated keys: RewardedAdInShop_Diamonds_Amount"));
    // Sent after a good update, so the listener has to be still attached to log the error.
    RemoteConfig::Instance().PushError("stream closed");
    RunFrames(3);
    EXPECT_TRUE(logs().Contains("Error occurred while listening: stream closed"));
    RunFrames(3);
    EXPECT_TRUE(logs().Contains("Registration token received"));
    // Searches the log for the token's actual value, so it is caught under whatever wording it
    // might be printed.
    EXPECT_FALSE(logs().Contains(platform::cloud::Messaging::Instance().token()));
}

TEST_F(FirebaseStartup, AFailedDependencyCheckKeepsTheQueue) {
    // Must be set before GoOnline, since the dependency check runs during the initialisation that
    // follows.
    platform::cloud::AppDependencies::Instance().FailWith("no play services");
    EXPECT_FALSE(firebase().LogEvent("A"));
    GoOnline();
    ASSERT_TRUE(RunUntil([] { return FirebaseManager::instance->initializeFailed(); }, 3));
    EXPECT_FALSE(firebase().isInitialized());
    EXPECT_TRUE(logs().Contains("Firebase Init Failno play services"));
    // After the failure events are still queued and report false. A from before the check and B
    // from after it make the count of 2.
    EXPECT_FALSE(firebase().LogEvent("B"));
    EXPECT_EQ(firebase().QueuedEventCount(), 2u);
}

}  // namespace
