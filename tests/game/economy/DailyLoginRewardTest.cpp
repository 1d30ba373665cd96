// The daily login reward: available once a day (the "AdReward" refill on a new day), granted in
// one call, the day written only once granted, and the not-enough popup's shop buttons.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/economy/IAPPackPopup.h"
#include "game/economy/UIPopupReward.h"
#include "game/economy/UIShop.h"
#include "tests/game/economy/EconomyFixture.h"

namespace daily_login_reward_test {
namespace {

using engine::Prefs;

class DailyLoginRewardTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        auto& object = engine::CreateGameObject("DailyReward");
        reward_ = &object.AddComponent<UIPopupReward>();
        reward_->dailyLoginRewardPopup = &object.CreateChild("Popup");
    }
    UIPopupReward* reward_ = nullptr;
};

TEST_F(DailyLoginRewardTest, TheRewardIsGivenOnceADay) {
    EXPECT_TRUE(reward_->IsDailyRewardAvailable());
    EXPECT_FALSE(Prefs::HasKey("AdReward")) << "a first launch touches nothing";
    const int diamonds = BackendBalance("DM"), energy = BackendBalance("EN");
    EXPECT_TRUE(Await(reward_->GetRewardGem(false)));
    EXPECT_EQ(BackendBalance("DM"), diamonds + 20);
    EXPECT_EQ(BackendBalance("EN"), energy + 1);
    EXPECT_EQ(Prefs::GetInt("DailyReward"), 20260615);
    EXPECT_FALSE(reward_->IsDailyRewardAvailable());
    EXPECT_FALSE(Await(reward_->GetRewardGem(true)));
    EXPECT_EQ(BackendBalance("DM"), diamonds + 20);
    PassDays(1);
    EXPECT_TRUE(reward_->IsDailyRewardAvailable());
    EXPECT_EQ(Prefs::GetInt("AdReward"), 4);
    EXPECT_TRUE(Await(reward_->GetRewardGem(true)));
    EXPECT_EQ(BackendBalance("DM"), diamonds + 60);
}

TEST_F(DailyLoginRewardTest, ARefusedGrantKeepsTheRewardAvailable) {
    const int diamonds = BackendBalance("DM");
    FailGrants();
    EXPECT_FALSE(Await(reward_->GetRewardGem(false)));
    EXPECT_FALSE(Prefs::HasKey("DailyReward"));
    EXPECT_EQ(BackendBalance("DM"), diamonds);
    EXPECT_TRUE(reward_->IsDailyRewardAvailable());
}

// Outside home the shortage popup opens the scene's own shop on the page of the missing currency
// and closes at the end of the frame.
TEST_F(DailyLoginRewardTest, TheShortagePopupShowsBalancesAndOpensTheShopPage) {
    SetDiamonds(3);
    IAPPackPopup::notEnoughType = 1;
    auto& popup = *IAPPackPopup::instance;
    popup.EnablePopup(true, false);
    EXPECT_EQ(std::string(popup.diamondsText->text), "Diamonds 3");
    EXPECT_TRUE(popup.shortMessages[1]->activeSelf());
    EXPECT_FALSE(popup.shortMessages[0]->activeSelf());
    EXPECT_TRUE(popup.watchAdButtons[1]->gameObject().activeSelf());
    EXPECT_TRUE(popup.watchAdBlings[1]->activeSelf()) << "the first watch-ad button shown";
    Tap(popup.shopButtons[1]);
    EXPECT_FALSE(popup.isShown);
    auto& shop = *UIShop::allInstances.front();
    EXPECT_TRUE(shop.IsContainerActive());
    EXPECT_EQ(shop.currentPage, 1);
    popup.EnablePopup(true, false);
    EXPECT_FALSE(popup.watchAdBlings[1]->activeSelf()) << "never again on this device";
}

}  // namespace
}  // namespace daily_login_reward_test
