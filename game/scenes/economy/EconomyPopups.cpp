/*
 * Builds the widget trees of the energy exchange, the sign-in calendar and the mailbox in code.
 * For each popup it adds one manager component to `managers` and stores pointers to the finished
 * widgets in that component's fields; the widgets then report to the manager and the manager fills
 * them. Each popup root starts inactive and is handed over as the object to show or hide.
 * BuildEconomyPopups runs the three builders and then adds the home page's buttons, which find the
 * calendar and the mailbox through their static instances at click time and reach the exchange
 * through the home screen.
 */
#include "game/scenes/economy/EconomyPopups.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/economy/CurrencyExchange.h"
#include "game/economy/MessageBoxManager.h"
#include "game/economy/MonthDailyRewardItem.h"
#include "game/economy/UIPopupMonthDailyReward.h"
#include "game/home/UIMainScreen.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/stages/TutorialManager.h"

namespace game {
namespace {

using engine::GameObject;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::PopupWindow;
using kit::Rect;
using kit::Translated;

// A sprite that carries just a name, with no texture given. It puts a distinct, non-null object
// into each of the managers' sprite slots.
std::shared_ptr<engine::Sprite> Named(const std::string& name) { return std::make_shared<engine::Sprite>(name); }

// A popup over the whole screen with a tall panel.
GameObject& TallPopup(GameObject& canvas, const std::string& name, const std::string& titleKey, GameObject*& window) {
    // The caller gets two objects back: `window` is the root to show and hide, and the returned
    // panel takes the content. Mixing them up would leave the backdrop on screen when the popup
    // closes.
    window = &Area(canvas, name, {0, 0}, {1, 1});
    auto& panel = PopupWindow(*window, "Window", titleKey, "");
    // PopupWindow makes its panel 30% of the window's height (0.35 to 0.65); this stretches it to
    // 80% (0.1 to 0.9).
    Rect(panel).SetAnchors({0.04f, 0.1f}, {0.96f, 0.9f});
    // The title's anchors are fractions of the panel, so it grew with the panel: its old span of
    // 0.2 would now take 16% of the window's height. The narrow band at the top leaves everything
    // below 0.9 to the callers' content.
    if (auto* title = panel.Find("Title")) Rect(*title).SetAnchors({0.05f, 0.91f}, {0.95f, 0.99f});
    window->SetActive(false);
    return panel;
}

}  // namespace

// Unlike ButtonWith, this adds neither a ButtonFace nor a LanguageDisplay, so nothing here
// repaints the face on press or ties the caption to a translation key. The child must keep the
// name "Text": callers look it up by that name and dereference the result unchecked.
engine::Button& FilledButton(GameObject& parent, const std::string& name, engine::Vector2 min, engine::Vector2 max,
                             float fontSize) {
    auto& go = Area(parent, name, min, max);
    go.AddComponent<engine::Image>().color = kit::palette::kButton;
    auto& button = go.AddComponent<engine::Button>();
    Label(go, "Text", {0, 0}, {1, 1}, fontSize);
    return button;
}

void BuildExchangePopup(GameObject& canvas, GameObject& managers) {
    auto& exchange = managers.AddComponent<CurrencyExchange>();
    auto& popup = Area(canvas, "ExchangePopup", {0, 0}, {1, 1});
    auto& background = Area(popup, "Background", {0, 0}, {1, 1});
    background.AddComponent<engine::Image>().color = kit::palette::kBackdrop;
    // The backdrop is itself a button, stored apart from the panel's own buttons, so a click
    // beside the panel can reach the manager. It is created before the window, which places it
    // first among the popup's children.
    exchange.BGBtn = &background.AddComponent<engine::Button>();
    auto& panel = Area(Area(popup, "Window", {0, 0}, {1, 1}), "Panel", {0.08f, 0.25f}, {0.92f, 0.75f});
    panel.AddComponent<engine::Image>().color = kit::palette::kPanel;
    auto& potionTab = FilledButton(panel, "PotionTab", {0.02f, 0.88f}, {0.49f, 0.99f}, 30);
    auto& diamondTab = FilledButton(panel, "DiamondTab", {0.51f, 0.88f}, {0.98f, 0.99f}, 30);
    exchange.openPotionPanelBtn = &potionTab;
    exchange.openDiamondPanelBtn = &diamondTab;
    // One label is stored in two fields, here and for the diamond tab below. Text or colour
    // written through either field shows on the same caption, so the last write wins.
    exchange.openPotionPanelBtnText = exchange.selectLeftPanelText = potionTab.gameObject().Find("Text")->GetComponent<engine::Text>();
    exchange.openDiamondPanelBtnText = exchange.selectRightPanelText =
        diamondTab.gameObject().Find("Text")->GetComponent<engine::Text>();
    // The title, amounts and descriptions are plain labels without translation keys, because their
    // content depends on the exchange in progress and is written through these fields.
    exchange.popupTitle = &Label(panel, "Title", {0.05f, 0.75f}, {0.95f, 0.86f}, 46);
    exchange.inputCurrencyAmountText = &Label(panel, "InputAmount", {0.05f, 0.6f}, {0.4f, 0.74f}, 40);
    Label(panel, "Arrow", {0.4f, 0.6f}, {0.6f, 0.74f}, 40, "→");
    exchange.outputCurrencyAmountText = &Label(panel, "OutputAmount", {0.6f, 0.6f}, {0.95f, 0.74f}, 40);
    exchange.popupDesc = &Label(panel, "Desc", {0.05f, 0.44f}, {0.95f, 0.6f}, 32);
    exchange.popupDesc->wordWrap = true;
    exchange.popupDesc2 = &Label(panel, "Desc2", {0.05f, 0.32f}, {0.95f, 0.44f}, 30);
    exchange.ConfirmBtn = &ButtonWith(panel, "ConfirmButton", {0.52f, 0.05f}, {0.95f, 0.25f}, "CurrencyExchange_Confirm", 34);
    exchange.CancelBtn = &ButtonWith(panel, "CancelButton", {0.05f, 0.05f}, {0.48f, 0.25f}, "CurrencyExchange_Cancel", 34);
    // This button takes exactly the rectangle of CancelButton, so a change to the anchors of one
    // needs the same change to the other.
    exchange.GetMoreDiamondsBtn =
        &ButtonWith(panel, "GetMoreDiamondsButton", {0.05f, 0.05f}, {0.48f, 0.25f}, "CurrencyExchange_GetMoreDiamonds", 30);
    // The popup's own close, so every tab has a way back.
    ButtonWith(panel, "CloseButton", {0.8f, 0.27f}, {0.98f, 0.33f}, "Popup_Close", 24).onClick.Add([&exchange] {
        // Closing runs the same handler as cancelling. The lambda holds a reference to the
        // component on `managers`, so that component must live as long as the button can be
        // clicked.
        exchange.OnClick_CancelExchange();
    });
    popup.SetActive(false);
    // The container is the popup's root, so toggling it takes the backdrop and the panel together.
    exchange.container = &popup;
}

namespace {

engine::Prefab CalendarTile() {
    return {"MonthDailyRewardItem", [](GameObject& tile) {
                // The tile is not made through Area, so it needs its RectTransform before children
                // are anchored to it.
                tile.ReplaceTransform<engine::RectTransform>();
                auto& item = tile.AddComponent<MonthDailyRewardItem>();
                item.backgroundImg = &tile.AddComponent<engine::Image>();
                auto& picture = Area(tile, "Item", {0.2f, 0.35f}, {0.8f, 0.8f});
                item.itemImg = &picture.AddComponent<engine::Image>();
                item.dayText = &Label(tile, "Day", {0, 0.8f}, {1, 1}, 22);
                item.amountText = &Label(tile, "Amount", {0, 0.2f}, {1, 0.45f}, 22);
                item.stateText = &Label(tile, "State", {0, 0}, {1, 0.2f}, 16);
                auto& mark = Area(tile, "Claimed", {0.6f, 0.6f}, {1, 1});
                item.claimedImg = &mark.AddComponent<engine::Image>();
                // Alpha 0 leaves just the check mark visible. It has to be set before the mark's
                // label is made, because InkFor reads the colour at that moment: alpha under 0.5
                // is skipped, so the ink is chosen for the tile behind and not for this image.
                item.claimedImg->color = {1, 1, 1, 0};
                Label(mark, "Mark", {0, 0}, {1, 1}, 22, "✓");
                // The manager's item gets the whole mark object, so switching it takes the image
                // and the check mark together.
                item.claimedObj = &mark;
            }};
}

}  // namespace

void BuildMonthDailyRewardPopup(GameObject& canvas, GameObject& managers) {
    GameObject* window = nullptr;
    auto& panel = TallPopup(canvas, "MonthDailyRewardPopup", "MonthDaily_Title", window);
    auto& calendar = managers.AddComponent<UIPopupMonthDailyReward>();
    calendar.container = window;
    auto& grid = Area(panel, "Days", {0.02f, 0.3f}, {0.98f, 0.9f});
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    // Six columns of 140 with five gaps of 6 make a row 870 wide. A month of 31 tiles needs six
    // rows, which is 6 * 170 + 5 * 6 = 1050 high; check both sums against the "Days" area when
    // changing cell size, spacing or column count.
    layout.cellSize = engine::Vector2{140, 170};
    layout.spacing = engine::Vector2{6, 6};
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 6;
    calendar.MonthDailyRewardsParent = &grid;
    // This one hidden tile is parented to the panel and not to the grid, so it takes no cell among
    // the days.
    auto& tile = engine::Instantiate(CalendarTile(), &panel);
    tile.SetName("MonthDailyRewardItem");
    tile.SetActive(false);
    calendar.MonthDailyRewardItemObj = &tile;
    calendar.makeUpText = &Label(panel, "MakeUpText", {0.05f, 0.23f}, {0.95f, 0.29f}, 30);
    calendar.makeUpLimitText = &Label(panel, "MakeUpLimit", {0.05f, 0.17f}, {0.95f, 0.23f}, 26);
    calendar.makeUpLimitText->wordWrap = true;
    calendar.signInButton = &ButtonWith(panel, "SignInButton", {0.05f, 0.03f}, {0.35f, 0.15f}, "MonthDaily_SignIn", 30);
    calendar.makeUpButton = &ButtonWith(panel, "MakeUpButton", {0.37f, 0.03f}, {0.67f, 0.15f}, "MonthDaily_MakeUpButton", 30);
    // The price sits in the upper right corner of the make-up button, as its child, so it is shown
    // and hidden with that button. PriceTag returns the amount label, which is the part the
    // manager fills.
    auto& cost = Area(calendar.makeUpButton->gameObject(), "Cost", {0.6f, 0.6f}, {1, 1});
    calendar.makeUpCostText = &kit::PriceTag(cost, "Diamond", {0.4f, 0.8f, 1, 1}, "Currency_Diamonds", "Diamonds", 20);
    calendar.closeButton = &ButtonWith(panel, "CloseButton", {0.69f, 0.03f}, {0.95f, 0.15f}, "Popup_Close", 30);
    calendar.dayBlock = Named("DayBlock");
    calendar.todayBlock = Named("TodayBlock");
    calendar.makeupBlock = Named("MakeupBlock");
    calendar.claimed = Named("Claimed");
    calendar.todayClaimed = Named("TodayClaimed");
    // Each sprite is keyed by the reward id and also carries it as its name. A reward id that is
    // not in this list gets no entry here, so a new reward needs its id added.
    for (const char* id : {"card_010", "currency_diamonds", "currency_coins", "currency_moonstones", "currency_shards",
                           "item_exps", "item_expm", "item_energypotion", "item_universalmaterial", "item_firematerial",
                           "item_watermaterial", "item_earthmaterial"})
        calendar.rewardSprites[id] = Named(id);
}

namespace {

// A list item: its button and background, title, short text, time row and icon at fixed paths.
engine::Prefab MailItem(bool gift) {
    // `gift` is captured by value because the builder function runs after MailItem has returned.
    return {gift ? "MessageGift" : "Message", [gift](GameObject& item) {
                item.ReplaceTransform<engine::RectTransform>();
                item.AddComponent<engine::Image>();
                item.AddComponent<engine::Button>();
                auto& layout = item.AddComponent<engine::LayoutElement>();
                layout.SetPreferredHeight(150);
                // The child names are the manager's own path constants, so the builder and the
                // lookups cannot drift apart.
                Label(item, MessageBoxManager::kTitlePath, {0.2f, 0.55f}, {0.98f, 0.98f}, 32);
                // A plain message ends with its title. Code that fills the short text, time or
                // icon must not expect those children on it.
                if (!gift) return;
                Label(item, MessageBoxManager::kShortTextPath, {0.2f, 0.3f}, {0.98f, 0.55f}, 24);
                auto& time = Area(item, MessageBoxManager::kTimePath, {0.2f, 0}, {0.98f, 0.3f});
                Label(time, "Text", {0, 0}, {1, 1}, 22);
                Area(item, MessageBoxManager::kIconPath, {0.02f, 0.1f}, {0.18f, 0.9f}).AddComponent<engine::Image>();
            }};
}

}  // namespace

void BuildMailbox(GameObject& canvas, GameObject& managers) {
    GameObject* window = nullptr;
    auto& panel = TallPopup(canvas, "MailboxPopup", "Mail_Title", window);
    auto& mail = managers.AddComponent<MessageBoxManager>();
    mail.MessageBox = window;
    auto& list = Area(panel, "Contact", {0.03f, 0.15f}, {0.97f, 0.9f});
    auto& column = list.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 10;
    // The column sets the items' heights from their preferred height of 150 and does not stretch
    // them to fill the list. Five items therefore take 5 * 150 + 4 * 10 = 790.
    column.childControlHeight = true;
    column.childForceExpandHeight = false;
    mail.Contact = &list;
    // Builds one hidden item of each kind. Both hang under the panel and not under the list, so
    // they take no place in the column.
    for (bool gift : {true, false}) {
        auto& item = engine::Instantiate(MailItem(gift), &panel);
        item.SetName(gift ? "MessageGift" : "Message");
        item.SetActive(false);
        (gift ? mail.MessageGift : mail.Message) = &item;
    }
    mail.closeBoxButton = &ButtonWith(panel, "CloseButton", {0.3f, 0.03f}, {0.7f, 0.12f}, "Popup_Close", 30);
    // Boxes and icons are filled in step, so the same index picks a matching pair: index 2 gives
    // "GiftBox2" and "GiftIcon2".
    for (int k = 0; k < 5; ++k) {
        mail.GiftBox.push_back(Named("GiftBox" + std::to_string(k)));
        mail.GiftIcon.push_back(Named("GiftIcon" + std::to_string(k)));
    }
    for (int k = 0; k < 4; ++k) mail.PopupIcon.push_back(Named("PopupIcon" + std::to_string(k)));

    // The detail view over the list.
    auto& detail = Area(*window, "MessageAfterPopup", {0, 0}, {1, 1});
    // The detail view is a child of the window and not of the list's panel, so its backdrop covers
    // the whole popup and it disappears when the window is closed.
    detail.AddComponent<engine::Image>().color = kit::palette::kBackdrop;
    auto& view = Area(detail, "Panel", {0.08f, 0.25f}, {0.92f, 0.75f});
    view.AddComponent<engine::Image>().color = kit::palette::kPanel;
    mail.TitleNameText = &Label(view, "Title", {0.05f, 0.82f}, {0.95f, 0.97f}, 44);
    mail.DescriptionText = &Label(view, "Description", {0.05f, 0.45f}, {0.95f, 0.82f}, 30);
    mail.DescriptionText->wordWrap = true;
    mail.icon = &Area(view, "RewardIcon", {0.3f, 0.3f}, {0.45f, 0.45f}).AddComponent<engine::Image>();
    mail.iconText = &Label(view, "RewardAmount", {0.45f, 0.3f}, {0.7f, 0.45f}, 34);
    auto& time = Area(view, "Time", {0.05f, 0.22f}, {0.95f, 0.3f});
    // The row and its label are stored separately, so the time can be hidden as a whole or just
    // rewritten.
    mail.TimeObject = &time;
    mail.timeText = &Label(time, "Text", {0, 0}, {1, 1}, 26);
    mail.Claim = &ButtonWith(view, "ClaimButton", {0.05f, 0.03f}, {0.48f, 0.2f}, "MessageBox_Claim", 32);
    mail.ButtonText = mail.Claim->gameObject().Find("Text")->GetComponent<engine::Text>();
    mail.Close = &ButtonWith(view, "CloseButton", {0.52f, 0.03f}, {0.95f, 0.2f}, "Popup_Close", 32);
    // Retry takes the same rectangle as Close and starts hidden, so the view opens with Close in
    // that place. Showing Retry calls for hiding Close.
    mail.Rety = &ButtonWith(view, "RetryButton", {0.52f, 0.03f}, {0.95f, 0.2f}, "MessageBox_Retry", 32);
    mail.Rety->gameObject().SetActive(false);
    detail.SetActive(false);
    mail.MessageAfterPopup = &detail;
    // Both fields point to the same object, so deactivating one deactivates the other.
    mail.MessagePanel = &detail;
}

void BuildEconomyPopups(GameObject& canvas, GameObject& managers, GameObject& homePage, UIMainScreen& home) {
    BuildExchangePopup(canvas, managers);
    BuildMonthDailyRewardPopup(canvas, managers);
    BuildMailbox(canvas, managers);
    auto& row = Area(homePage, "EconomyButtons", {0.05f, 0.53f}, {0.95f, 0.59f});
    ButtonWith(row, "CalendarButton", {0, 0}, {0.32f, 1}, "Home_Calendar", 30).onClick.Add([] {
        // The instance is looked up on each click and not captured here; with no calendar present
        // the click does nothing.
        if (auto* calendar = UIPopupMonthDailyReward::instance) calendar->EnableContainer(true);
    });
    ButtonWith(row, "MailButton", {0.34f, 0}, {0.66f, 1}, "Home_Mail", 30).onClick.Add([] {
        if (auto* mail = MessageBoxManager::instance) mail->EnableContainer(true);
        // The tutorial step advances on the click itself, whether or not a mailbox was found
        // above.
        if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive("Mail", 1);
    });
    ButtonWith(row, "EnergyExchangeButton", {0.68f, 0}, {1, 1}, "Home_EnergyExchange", 30).onClick.Add([&home] {
        // `home` is captured by reference, so the screen must outlive this button.
        home.OnClick_ShowEnergyExchangePopup();
    });
}

}  // namespace game
