// The shop's ad rows and rewards: the counts and cool-downs as the rows show them, a grant the
// backend refuses that costs no view, a stale count that starts again at the reward, a stored
// time in another form, a limit lowered below today's count, and the account-link rewards.
#include <gtest/gtest.h>

#include "engine/core/time/DateTime.h"
#include "engine/core/Prefs.h"
#include "engine/core/time/WallClock.h"
#include "game/economy/UIShop.h"
#include "game/services/AdRewardReceivers.h"
#include "platform/cloud/RemoteConfig.h"
#include "tests/game/economy/EconomyFixture.h"

namespace shop_ad_test {
namespace {

using engine::Prefs;

class ShopAdTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        shop().EnableShop(true);
        RunFrames(1);
    }
    static UIShop& shop() { return *UIShop::allInstances.front(); }
    static std::string Row(const UIShop::AdRow& row) {
        std::string text = row.countText ? std::string(row.countText->text) : "";
        text += row.button->interactable ? " watch" : " wait";
        if (row.timer->activeSelf()) text += " " + std::string(row.timerText->text);
        return text;
    }
    bool Reward(int callbackID) { return Await(UIShop::WatchAdCallBack(callbackID)); }
    void Remote(const std::map<std::string, nlohmann::json>& values) {
        auto& config = platform::cloud::RemoteConfig::Instance();
        config.PushUpdate(values);
        RunFrames(2);
        Await(config.ActivateAsync());
    }
};

// Limit 5: the fifth reward of the day leaves "0 / 5", a disabled row and a timer to midnight;
// after midnight the row offers five views again.
TEST_F(ShopAdTest, DiamondAdsCountTowardTheDailyLimitAndWaitForMidnight) {
    const int diamonds = BackendBalance("DM");
    EXPECT_EQ(Row(shop().diamondAd), "5 / 5 watch");
    ASSERT_TRUE(Reward(2));
    EXPECT_EQ(BackendBalance("DM"), diamonds + 5);
    EXPECT_EQ(Row(shop().diamondAd), "4 / 5 watch");
    EXPECT_EQ(Prefs::GetInt("WatchedRewardedAd"), 1);
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(Reward(2));
    EXPECT_EQ(BackendBalance("DM"), diamonds + 25);
    RunFrames(2);
    EXPECT_EQ(Row(shop().diamondAd).substr(0, 15), "0 / 5 wait 11:5") << "about 12:00 now, local time being UTC";
    EXPECT_EQ(Prefs::GetString("DiamondAdRewardTime"), "06/16/2026 00:00:00");
    const std::string screen = Screen();
    EXPECT_NE(screen.find("0 / 5"), std::string::npos) << screen;
    engine::WallClock::Advance(12 * 3600 + 1);
    shop().EnableShop(true);
    RunFrames(2);
    EXPECT_EQ(Row(shop().diamondAd), "5 / 5 watch");
}

// Callbacks 1, 2 and 4 are the shop's whoever started the ad.
TEST_F(ShopAdTest, TheAdManagersDispatchPaysTheShopsRewards) {
    const int diamonds = BackendBalance("DM"), energy = BackendBalance("EN");
    ASSERT_TRUE(AdRewardReceivers::Dispatch(AdRewardCallback::ShopDiamonds));
    ASSERT_TRUE(AdRewardReceivers::Dispatch(AdRewardCallback::ShopEnergy));
    ASSERT_TRUE(RunUntil([&] { return BackendBalance("DM") == diamonds + 5 && BackendBalance("EN") == energy + 1; }, 5));
    ASSERT_TRUE(RunUntil([] { return Prefs::GetInt("ShopTicketsRewardAdDailyCount") == 1; }, 5));
    EXPECT_EQ(Row(shop().ticketAd), "2 / 3 watch");
}

// A grant the backend refuses is not a view: no count, no time, no mark of a watched ad.
TEST_F(ShopAdTest, ARefusedGrantIsNotCounted) {
    const int diamonds = BackendBalance("DM");
    backend().FailNext(BackendCall::AddUserVirtualCurrency, 1,
                       platform::backend::PlayFabError::Make(platform::backend::PlayFabErrorCode::InternalServerError, "down"));
    EXPECT_FALSE(Reward(2));
    EXPECT_EQ(BackendBalance("DM"), diamonds);
    EXPECT_EQ(Row(shop().diamondAd), "5 / 5 watch");
    EXPECT_FALSE(Prefs::HasKey("WatchedRewardedAd"));
    backend().FailNext(BackendCall::AddUserVirtualCurrency, 1,
                       platform::backend::PlayFabError::Make(platform::backend::PlayFabErrorCode::InternalServerError, "down"));
    EXPECT_FALSE(Reward(4));
    EXPECT_FALSE(Prefs::HasKey("StarAdRewardTime"));
}

// Yesterday's four views: the reward today counts one, not five, and sets no wait.
TEST_F(ShopAdTest, AStaleCountStartsAgainAtTheReward) {
    Prefs::SetInt("ShopDiamondsRewardAdDailyCount", 4);
    Prefs::SetString("ShopDiamondsRewardAdDailyCountDate", "06/14/2026");
    ASSERT_TRUE(Reward(2));
    EXPECT_EQ(Prefs::GetInt("ShopDiamondsRewardAdDailyCount"), 1);
    EXPECT_EQ(Prefs::GetString("ShopDiamondsRewardAdDailyCountDate"), "06/15/2026");
    EXPECT_FALSE(Prefs::HasKey("DiamondAdRewardTime"));
    EXPECT_EQ(Row(shop().diamondAd), "4 / 5 watch");
}

TEST_F(ShopAdTest, ShardAdsWaitForTheChatAndCoolDownTwoMinutes) {
    EXPECT_FALSE(shop().starAd.row->activeSelf()) << "hidden until the AI chat is unlocked";
    Prefs::SetInt("AIChatAvailable", 1);
    UIShop::RefreshAdsUI();
    EXPECT_TRUE(shop().starAd.row->activeSelf());
    const int shards = BackendBalance("SH");
    ASSERT_TRUE(Reward(4));
    EXPECT_EQ(BackendBalance("SH"), shards + 1);
    RunFrames(2);
    EXPECT_EQ(Row(shop().starAd).substr(0, 11), " wait 00:01") << "just under two minutes";
    RunFor(121);
    EXPECT_EQ(Row(shop().starAd), " watch");
}

TEST_F(ShopAdTest, ANextWatchTimeInAnotherFormIsDeleted) {
    Prefs::SetString("TicketAdRewardTime", "2026-06-16 00:00");
    UIShop::RefreshAdsUI();
    EXPECT_FALSE(Prefs::HasKey("TicketAdRewardTime"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "Ticket ad next watch time string parse failed, now delete the old wrong format string."));
    EXPECT_EQ(Row(shop().ticketAd), "3 / 3 watch");
}

// A limit lowered below today's count turns the row off, and the per-frame timer does not turn
// it back on while the count stands at the limit.
TEST_F(ShopAdTest, ALoweredLimitKeepsTheRowOff) {
    ASSERT_TRUE(Reward(2));
    ASSERT_TRUE(Reward(2));
    Remote({{"RewardedAdInShop_Diamonds_DailyLimit", 2}});
    UIShop::RefreshAdsUI();
    RunFrames(3);
    EXPECT_EQ(Row(shop().diamondAd).substr(0, 10), "0 / 2 wait");
}

TEST_F(ShopAdTest, TheLinkRewardIsGivenOnceAndOnlyWhenGranted) {
    Prefs::SetInt("ISREGISTER", 1);
    shop().CheckRewardUI();
    ASSERT_TRUE(shop()._gemRegRewardBtn_claim->gameObject().activeSelf());
    const int diamonds = BackendBalance("DM");
    backend().FailNext(BackendCall::AddUserVirtualCurrency, 1,
                       platform::backend::PlayFabError::Make(platform::backend::PlayFabErrorCode::InternalServerError, "down"));
    EXPECT_FALSE(Await(shop().OnClick_RegisterGemReward()));
    EXPECT_FALSE(Prefs::HasKey("ISREGISTER_REWARD_GEM"));
    EXPECT_TRUE(shop()._gemRegRewardBtn_claim->interactable);
    EXPECT_TRUE(Await(shop().OnClick_RegisterGemReward()));
    EXPECT_FALSE(Await(shop().OnClick_RegisterGemReward()));
    EXPECT_EQ(BackendBalance("DM"), diamonds + 20);
    EXPECT_FALSE(shop()._gemRegRewardBtn_claim->gameObject().activeSelf());
}

}  // namespace
}  // namespace shop_ad_test
