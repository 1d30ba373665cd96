// The global popups: the new-card reveal on the virtual clock, the in-house advertisement's entries
// and what follows it, the story scene's diamond bar switch, and the low-memory report.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/Transform.h"
#include "game/economy/RewardsDisplayer.h"
#include "game/economy/UIPopupReward.h"
#include "game/economy/UIShop.h"
#include "game/services/FirebaseManager.h"
#include "game/home/PopupError.h"
#include "game/home/PopupNewCard.h"
#include "game/home/RewardItemIcon.h"
#include "game/home/UIPopupInHouseAd.h"
#include "game/home/UIUserCurrencyBar.h"
#include "tests/support/EngineFixture.h"

namespace globalpopups_test {
namespace {

// Boots a scene with the popups wired by hand, so each test starts with the containers and the
// daily reward popup hidden. Tests reach the popups through their static instance pointers.
class GlobalPopups : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, because Boot and RunFrames work on what the base fixture
        // provides.
        EngineFixture::SetUp();
        Boot({{"Popups", [](engine::Scene& scene) {
                   auto& card = scene.CreateObject("PopupNewCard");
                   auto& popup = card.AddComponent<PopupNewCard>();
                   popup.container = &card.CreateChild("Container");
                   popup.closeBtn = &popup.container->CreateChild("Close").AddComponent<engine::Button>();
                   popup.cardObjTransform = &popup.container->CreateChild("Card").transform();
                   // Hidden from the start, so a test that finds the container active knows that
                   // the popup's own code showed it.
                   popup.container->SetActive(false);

                   auto& ad = scene.CreateObject("UIPopupInHouseAd");
                   auto& inHouse = ad.AddComponent<UIPopupInHouseAd>();
                   inHouse.container = &ad.CreateChild("Container");
                   inHouse.container->SetActive(false);
                   scene.CreateObject("PopupError").AddComponent<PopupError>();
                   scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
                   // The reward popup is present because closing the advertisement leads on to it;
                   // the advertisement test checks that its daily panel opens.
                   auto& reward = ad.AddComponent<UIPopupReward>();
                   reward.dailyLoginRewardPopup = &ad.CreateChild("Daily");
                   reward.dailyLoginRewardPopup->SetActive(false);
               }}});
        RunFrames(1);
    }
    static PopupNewCard& card() { return *PopupNewCard::instance; }
    // Adds an entry whose object and button live under the advertisement's container. The returned
    // reference points into games, so treat it as stale after another push_back; the test below
    // indexes games instead.
    UIPopupInHouseAd::Game& AddGame(const std::string& name, bool available, const std::string& link) {
        auto& ad = *UIPopupInHouseAd::instance;
        auto& entry = ad.container->CreateChild(name);
        UIPopupInHouseAd::Game game;
        game.gameObject = &entry;
        game.button = &entry.AddComponent<engine::Button>();
        game.AndroidAvailable = available;
        game.AndroidLink = link;
        ad.games.push_back(game);
        return ad.games.back();
    }
};

TEST_F(GlobalPopups, ShowingTheNewCardAgainRestartsTheRevealAndTheCloseButtonWaitsForItsEnd) {
    // An id without a sprite logs a warning, yet the reveal that follows still runs to its end.
    card().Init("card_404");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "No new card sprite found for card card_404"));
    card().EnableContainer(true);
    EXPECT_FALSE(card().closeBtn->interactable);
    RunFor(0.3);
    // The second showing comes while the first reveal is still running. If the first one were left
    // to finish, it would free the close button too early.
    card().EnableContainer(true);
    RunFor(1.2);
    // About 1.5 s have passed since the first showing but only about 1.2 s since the second. The
    // reveal ends within the next 0.1 s, so a button already enabled here would mean the timing
    // still ran from the first showing.
    EXPECT_FALSE(card().closeBtn->interactable) << "1.25 s after the second showing";
    EXPECT_TRUE(card().IsRevealing());
    RunFor(0.1);
    EXPECT_TRUE(card().closeBtn->interactable);
    EXPECT_FALSE(card().IsRevealing());
    // The card must end at full scale, within a small tolerance for float arithmetic.
    EXPECT_NEAR(card().cardObjTransform->localScale.x, 1.f, 1e-4);
    card().closeBtn->onClick.Invoke();
    EXPECT_FALSE(card().container->activeSelf());
}

TEST_F(GlobalPopups, TheInHouseAdShowsAvailableAppsWithTheirLinksOnceEachAndThenTheDailyReward) {
    auto& ad = *UIPopupInHouseAd::instance;
    // Three entries cover the cases: available with a link, available without one, and
    // unavailable, which must be hidden.
    AddGame("Available", true, "market://details?id=com.tavrek.other");
    AddGame("NoLink", true, "");
    AddGame("Unavailable", false, "market://x");
    ad.EnableContainer(true);
    ad.EnableContainer(true);  // bindings are rebuilt, never added up
    EXPECT_TRUE(logs().Contains("Show In-house ad"));
    EXPECT_TRUE(ad.games[0].gameObject->activeSelf());
    EXPECT_FALSE(ad.games[2].gameObject->activeSelf());
    ad.games[0].button->onClick.Invoke();
    ad.games[1].button->onClick.Invoke();
    // One URL proves two things: showing the popup twice left a single binding on the first
    // button, and the button with an empty link opened nothing.
    EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{"market://details?id=com.tavrek.other"});

    ad.OnClick_ClosePopup();
    EXPECT_FALSE(ad.container->activeSelf());
    EXPECT_TRUE(UIPopupReward::instance->dailyLoginRewardPopup->activeSelf());
    // Hidden by hand, so that the last check can tell whether closing the advertisement opens it
    // again.
    UIPopupReward::instance->dailyLoginRewardPopup->SetActive(false);
    // The stored value is read when the advertisement closes or is shown, so it has to be set
    // before both calls below.
    engine::Prefs::SetInt("DailyReward", 99991231);
    ad.EnableContainer(true);
    ad.OnClick_ClosePopup();
    EXPECT_FALSE(UIPopupReward::instance->dailyLoginRewardPopup->activeSelf()) << "already claimed today";
}

TEST_F(GlobalPopups, TheStoryDiamondBarSwitchesAtTheEndOfTheFrameAndItsCloseButtonStepsBack) {
    // The bar is built here and not in the booted scene, with both of its bars active at first and
    // the shop and rewards panels closed.
    auto& object = engine::CreateGameObject("CurrencyBar");
    auto& shop = object.AddComponent<UIShop>();
    shop.container = &object.CreateChild("Shop");
    shop.container->SetActive(false);
    auto& rewards = object.AddComponent<RewardsDisplayer>();
    rewards.container = &object.CreateChild("Rewards");
    rewards.container->SetActive(false);
    auto& gemOnly = object.CreateChild("GemOnly");
    auto& popupBar = object.CreateChild("PopupBar");
    auto& bar = object.AddComponent<UIUserCurrencyBar>();
    bar.m_gemOnlyBar = &gemOnly;
    bar.m_popupCurrencyBar = &popupBar;
    bar.uiShop = &shop;
    bar.rewardsDisplayer = &rewards;
    RunFrames(2);

    bar.OnClick_ShowShopUI(2);
    EXPECT_EQ(shop.currentPage, 2);
    // The refresh only requests the switch. The bars keep their state until the frame has run,
    // which is why the checks come on both sides of RunFrames.
    bar.RefreshCurrencyBarDisplay(false);
    EXPECT_TRUE(gemOnly.activeSelf()) << "not before the frame ends";
    RunFrames(1);
    EXPECT_FALSE(gemOnly.activeSelf()) << "the shop is open";
    EXPECT_TRUE(popupBar.activeSelf());

    // With the rewards panel open over the shop, each press of the close button closes one layer:
    // first the panel, then the shop.
    rewards.EnableRewardsDisplayPanel(true);
    bar.OnClick_PopupCloseBtn();
    EXPECT_FALSE(rewards.IsPanelActive());
    EXPECT_TRUE(shop.IsContainerActive()) << "closing the panel goes back to the shop";
    bar.OnClick_PopupCloseBtn();
    EXPECT_FALSE(shop.IsContainerActive());
    // With both layers closed, a new refresh and one more frame bring the first bar back.
    bar.RefreshCurrencyBarDisplay(false);
    RunFrames(1);
    EXPECT_TRUE(gemOnly.activeSelf());
    EXPECT_FALSE(popupBar.activeSelf());
}

TEST_F(GlobalPopups, ALowMemoryNoticeIsReportedAsAnEvent) {
    engine().SendLowMemory();
    // The count must be exactly one, so a notice that was handled twice would fail here as well.
    EXPECT_EQ(logs().Count("Firebase Event LowMemory"), 1);
}

TEST_F(GlobalPopups, ARewardIconTakesItsPictureByIdAndItsFrameByTier) {
    auto& object = engine::CreateGameObject("Icon");
    auto& icon = object.AddComponent<RewardItemIcon>();
    auto sprite = [](const char* name) { return std::make_shared<engine::Sprite>(name); };
    icon.itemImg = &object.CreateChild("Item").AddComponent<engine::Image>();
    icon.backgroundImg = &object.CreateChild("Background").AddComponent<engine::Image>();
    icon.borderImg = &object.CreateChild("Border").AddComponent<engine::Image>();
    icon.amountText = &object.CreateChild("Amount").AddComponent<engine::Text>();
    icon.claimedObj = &object.CreateChild("Claimed");
    // Pictures are looked up by item id. Only two ids are listed, so "card_010" below finds none.
    icon.itemSprite = {{"currency_energy", sprite("energy")}, {"item_energypotion", sprite("potion")}};
    // Frames are chosen by tier used as an index, so three sprites serve tiers 0 to 2. The item
    // "item_energypotion" gets "bg2", which makes its tier 2.
    icon.backgroundSprite = {sprite("bg0"), sprite("bg1"), sprite("bg2")};
    icon.borderSprite = {sprite("b0"), sprite("b1"), sprite("b2")};

    icon.Init("item_energypotion", 2, false);
    EXPECT_EQ(icon.itemImg->sprite.get()->name(), "potion");
    EXPECT_EQ(icon.backgroundImg->sprite.get()->name(), "bg2");
    EXPECT_FALSE(icon.claimedObj->activeSelf());
    icon.Init("currency_energy", 5, true);  // no tier: the frame stays
    EXPECT_EQ(icon.itemImg->sprite.get()->name(), "energy");
    // The border is still "b2" from the first Init, while the picture, the amount and the claimed
    // mark have changed. An icon that is used again therefore keeps its old frame when the new id
    // has no tier.
    EXPECT_EQ(icon.borderImg->sprite.get()->name(), "b2");
    EXPECT_EQ(icon.amountText->text.get(), "5");
    EXPECT_TRUE(icon.claimedObj->activeSelf());
    icon.Init("card_010", 1, false);  // no picture either
    // The picture set for "currency_energy" stays in place, because an unknown id does not clear
    // it.
    EXPECT_EQ(icon.itemImg->sprite.get()->name(), "energy");
    // Tier is static and can be asked without an icon; these two ids cover the tiers that the Init
    // calls above leave out.
    EXPECT_EQ(RewardItemIcon::Tier("currency_coins"), 0);
    EXPECT_EQ(RewardItemIcon::Tier("item_darkmaterial"), 1);
}

}  // namespace
}  // namespace globalpopups_test
