/*
 * Builds the content of the shop page and of the free-rewards page, and stores the widgets in the
 * UIShop and RewardsDisplayer components it adds to `managers`. Several places hold two
 * alternative widgets in one rectangle, such as login and claim or "watch" and a countdown; the
 * builder sets up both and the component switches between them. The field names differ from the
 * captions: `gem` fields carry diamonds, `ticket` fields energy and `star` fields shards.
 */
#include "game/scenes/economy/ShopPage.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/economy/RewardsDisplayer.h"
#include "game/economy/UIShop.h"
#include "game/scenes/economy/EconomyPopups.h"
#include "game/scenes/kit/SceneKit.h"

namespace game {
namespace {

using engine::GameObject;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::Translated;

// Works for buttons from ButtonWith and FilledButton, which both create a child named "Text". On a
// button without that child the unchecked dereference would fail.
engine::Text& CaptionOf(engine::Button& button) { return *button.gameObject().Find("Text")->GetComponent<engine::Text>(); }

// A registration reward: the login button and the claim button in one place.
void RegisterRow(GameObject& page, const std::string& name, const std::string& key, engine::Ref<engine::Button>& login,
                 engine::Ref<engine::Button>& claim) {
    // `login` and `claim` are references to the shop's own fields, so the assignments below fill
    // the shop directly.
    auto& row = Area(page, name, {0.05f, 0.05f}, {0.95f, 0.45f});
    Translated(row, "Caption", {0, 0.5f}, {1, 1}, 28, key);
    login = &ButtonWith(row, "LoginButton", {0.1f, 0}, {0.9f, 0.48f}, "Shop_RegisterLogin", 28);
    claim = &ButtonWith(row, "ClaimButton", {0.1f, 0}, {0.9f, 0.48f}, "Shop_RegisterClaim", 28);
    // The row starts in its login state; both buttons share one rectangle, so they must be swapped
    // and not shown together.
    claim->gameObject().SetActive(false);
}

// Bottom and top are fractions of the ad block's height. With `counted` false no count label is
// made and row.countText is left untouched, so code that uses the row has to allow for that.
void AdRow(GameObject& block, const std::string& name, const std::string& key, float bottom, float top, bool counted,
           UIShop::AdRow& row) {
    auto& go = Area(block, name, {0, bottom}, {1, top});
    go.AddComponent<engine::Image>().color = {0.3f, 0.25f, 0.4f, 1};
    row.row = &go;
    Translated(go, "Caption", {0.02f, 0}, {0.3f, 1}, 28, key);
    row.amountText = &Label(go, "Amount", {0.3f, 0}, {0.42f, 1}, 28);
    if (counted) row.countText = &Label(go, "Count", {0.42f, 0}, {0.55f, 1}, 28);
    row.button = &FilledButton(go, "WatchButton", {0.56f, 0.1f}, {0.98f, 0.9f}, 28);
    auto& button = row.button->gameObject();
    // FilledButton's own caption is switched off because this button shows one of two other
    // children: the "watch" label or the timer.
    CaptionOf(*row.button).gameObject().SetActive(false);
    row.watchNow = &Translated(button, "WatchNow", {0, 0}, {1, 1}, 28, "Shop_WatchAd").gameObject();
    auto& timer = Area(button, "Timer", {0, 0}, {1, 1});
    row.timerText = &Label(timer, "Text", {0, 0}, {1, 1}, 28);
    // The timer object wraps its label, so the countdown text can be updated without touching
    // which of the two states is visible.
    row.timer = &timer;
    timer.SetActive(false);
}

// A free-rewards entry: its caption and a button that reads "Watch" or the countdown.
void RewardEntry(GameObject& page, const std::string& name, const std::string& key, float bottom, float top,
                 RewardsDisplayer::Entry& entry) {
    // Uses the same two-state button as AdRow, but hangs directly on the page and has no amount or
    // count.
    auto& go = Area(page, name, {0.05f, bottom}, {0.95f, top});
    go.AddComponent<engine::Image>().color = {0.3f, 0.25f, 0.4f, 1};
    entry.entry = &go;
    Translated(go, "Caption", {0.02f, 0}, {0.5f, 1}, 28, key);
    entry.playBtn = &FilledButton(go, "PlayButton", {0.52f, 0.1f}, {0.98f, 0.9f}, 28);
    auto& button = entry.playBtn->gameObject();
    CaptionOf(*entry.playBtn).gameObject().SetActive(false);
    entry.available = &Translated(button, "Available", {0, 0}, {1, 1}, 28, "Shop_WatchAd").gameObject();
    auto& wait = Area(button, "Unavailable", {0, 0}, {1, 1});
    entry.coolDownText = &Label(wait, "Text", {0, 0}, {1, 1}, 28);
    // The waiting state starts hidden, so an entry opens as available until the panel says
    // otherwise.
    entry.unavailable = &wait;
    wait.SetActive(false);
}

}  // namespace

RewardsDisplayer& BuildRewardsPage(GameObject& page, GameObject& managers) {
    auto& panel = managers.AddComponent<RewardsDisplayer>();
    panel.container = &page;
    auto& daily = Area(page, "DailyReward", {0.05f, 0.65f}, {0.95f, 0.8f});
    daily.AddComponent<engine::Image>().color = {0.3f, 0.25f, 0.4f, 1};
    Translated(daily, "Caption", {0.02f, 0}, {0.5f, 1}, 28, "Popup_DailyReward_Title");
    // The claim button's own caption is replaced by two translated labels, one for each state,
    // lying in the same rectangle.
    panel.dailyRewardClaimBtn = &FilledButton(daily, "ClaimButton", {0.52f, 0.1f}, {0.98f, 0.9f}, 28);
    CaptionOf(*panel.dailyRewardClaimBtn).gameObject().SetActive(false);
    auto& claimButton = panel.dailyRewardClaimBtn->gameObject();
    panel.dailyRewardAvailableObj = &Translated(claimButton, "Available", {0, 0}, {1, 1}, 28, "Rewards_DailyOpen").gameObject();
    panel.dailyRewardUnavailableObj = &Translated(claimButton, "Unavailable", {0, 0}, {1, 1}, 28, "Rewards_DailyDone").gameObject();
    // Each entry is 0.15 of the page high with a gap of 0.02, so the next one starts 0.17 lower:
    // 0.48, 0.31, 0.14. A fourth would not fit below without tighter steps.
    RewardEntry(page, "DiamondsAd", "Shop_Ad_Diamonds", 0.48f, 0.63f, panel.diamondAd);
    RewardEntry(page, "EnergyAd", "Shop_Ad_Energy", 0.31f, 0.46f, panel.ticketAd);
    RewardEntry(page, "ShardsAd", "Shop_Ad_Shards", 0.14f, 0.29f, panel.starAd);
    return panel;
}

UIShop& BuildShopPage(GameObject& page, GameObject& managers) {
    auto& shop = managers.AddComponent<UIShop>();
    shop.container = &page;
    auto& strip = Area(page, "CurrencySelectBar", {0.02f, 0.76f}, {0.98f, 0.84f});
    shop.currencySelectBar = &strip;
    shop.gemPageBtn = &ButtonWith(strip, "DiamondsPageButton", {0, 0}, {0.32f, 1}, "Currency_Diamonds", 28);
    shop.ticketPageBtn = &ButtonWith(strip, "EnergyPageButton", {0.34f, 0}, {0.66f, 1}, "Currency_Energy", 28);
    shop.starPageButton = &ButtonWith(strip, "ShardsPageButton", {0.68f, 0}, {1, 1}, "Page_Shop_Shards", 28);
    // The same widget is stored twice: starPageButton is the button component and starPageBtn its
    // game object.
    shop.starPageBtn = &shop.starPageButton->gameObject();
    shop.gemPageBtnText = &CaptionOf(*shop.gemPageBtn);
    shop.ticketPageBtnText = &CaptionOf(*shop.ticketPageBtn);
    shop.starPageBtnText = &CaptionOf(*shop.starPageButton);
    auto& pages = Area(page, "Pages", {0.02f, 0.5f}, {0.98f, 0.75f});
    // The four pages fill the same rectangle and are created hidden, so exactly one should be
    // active at a time. Capturing `pages` by reference is fine because the lambda is used only
    // inside this function.
    auto makePage = [&pages](const std::string& name, const std::string& key) -> GameObject& {
        auto& go = Area(pages, name, {0, 0}, {1, 1});
        Translated(go, "Caption", {0, 0.5f}, {1, 1}, 30, key);
        go.SetActive(false);
        return go;
    };
    shop._gemPageObj = &makePage("DiamondsPage", "Shop_Page_Diamonds");
    shop._ticketPageObj = &makePage("EnergyPage", "Shop_Page_Energy");
    shop._starPageObj = &makePage("ShardsPage", "Shop_Page_Shards");
    // This page has no button in the strip above, so it can be opened only through this field.
    shop._materialPageObj = &makePage("MaterialsPage", "Shop_Page_Materials");
    // Diamonds are the page shown first, which keeps the area from starting empty.
    shop._gemPageObj->SetActive(true);
    RegisterRow(*shop._gemPageObj, "RegisterReward", "Shop_RegisterReward_Diamonds", shop._gemRegRewardBtn_login,
                shop._gemRegRewardBtn_claim);
    RegisterRow(*shop._ticketPageObj, "RegisterReward", "Shop_RegisterReward_Energy", shop._ticketRegRewardBtn_login,
                shop._ticketRegRewardBtn_claim);
    auto& ads = Area(page, "RewardAds", {0.02f, 0.05f}, {0.98f, 0.48f});
    shop.rewardAdsObj = &ads;
    Translated(ads, "Caption", {0, 0.8f}, {1, 1}, 30, "Shop_FreeRewards");
    AdRow(ads, "DiamondsAd", "Shop_Ad_Diamonds", 0.54f, 0.78f, true, shop.diamondAd);
    AdRow(ads, "EnergyAd", "Shop_Ad_Energy", 0.28f, 0.52f, true, shop.ticketAd);
    // The shards row passes false, so it is the one row without a count label.
    AdRow(ads, "ShardsAd", "Shop_Ad_Shards", 0.02f, 0.26f, false, shop.starAd);
    return shop;
}

}  // namespace game
