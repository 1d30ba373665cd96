/*
 * Builds the summoning page as a tree of UI objects and hands references to the components that
 * run it; no pull, price or result is worked out here. BuildSummonPage puts two shared managers on
 * one object, then has BuildPoolPage make a page with its own GachaUI for each row of kPages. The
 * smaller builders fill that GachaUI's fields, and the result layouts also go into lists on the
 * shared GachaUIManager. Later siblings draw over earlier ones, so the order of creation matters,
 * and overlays start inactive. Positions are anchor fractions of the parent, with y growing
 * upwards.
 */
#include "game/scenes/main/SummonPage.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/cards/GachaUIManager.h"
#include "game/cards/summon/GachaUI.h"
#include "game/cards/summon/PlayFabGachaPoolDataManager.h"
#include "game/cards/summon/ProbabilityOfSummons.h"
#include "game/scenes/kit/SceneKit.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::Picture;
using kit::Pictures;
using kit::Translated;

// A page per pool: its pool, its name's key, the counter's start and reset, whether it closes
// after its first 5-star, and whether it shows the event countdown.
struct PoolPage {
    // Serves as the pool's identifier and as the name of its page object. BuildPoolPage gives the
    // same string to GachaUI and to the rates component, which keeps both on one pool.
    const char* pool;
    // One key for two places: the banner on the page and the tab that opens it.
    const char* titleKey;
    // Goes into both the running counter and its reset value, so a page starts at the number it
    // later returns to, for example 50 for the event pool and 10 for the beginners' pool.
    int guaranteed;
    bool oneTime;
    // When this is false no countdown label is made and CountdownText stays unset, so code that
    // uses the label has to allow for its absence.
    bool countdown;
};
// Row order is tab order from left to right, and the first row is the page shown at the start.
// Pages and tabs are both counted from this table, so a new row gets both without another change
// here; the tabs just become narrower.
const PoolPage kPages[] = {
    {"Normal Gacha Pool", "Gacha_Pool_Normal", 50, false, false},
    {"Event Gacha Pool", "Gacha_Pool_Event", 50, false, true},
    {"Beginners' Gacha Pool", "Gacha_Pool_Beginners", 10, true, false},
};

// Returns its argument, so an object can be created and hidden in one expression. Inactive objects
// still take children and components, and callers rely on that by filling the object after hiding
// it.
GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

// A cost label inside a pull button: the currency's picture, the amount, the currency's name.
void CostLabel(GameObject& button, engine::Ref<engine::Image>& image, engine::Ref<engine::Text>& amount,
               engine::Ref<engine::Text>& currency) {
    // The cost takes the lower 45% of the button and is split across its width: picture up to
    // 0.25, amount up to 0.5, currency name in the rest. The out parameters are fields of GachaUI,
    // which can then change the cost without searching the tree.
    auto& cost = Area(button, "Cost", {0, 0}, {1, 0.45f});
    image = &Area(cost, "Currency", {0.05f, 0.1f}, {0.25f, 0.9f}).AddComponent<engine::Image>();
    amount = &Label(cost, "Amount", {0.25f, 0}, {0.5f, 1}, 26);
    currency = &Label(cost, "CurrencyName", {0.5f, 0}, {1, 1}, 26);
}

// One result slot: the card picture with its caption, the rarity beam, the "new" badge, the
// rarity badge and the 4- and 5-star effects.
struct Slot {
    // The card picture is the one part left active; the other five start hidden and are switched
    // on separately for a result. The pointers do not own anything, as the objects belong to the
    // scene tree.
    GameObject* picture;
    GameObject* beam;
    GameObject* badge;
    GameObject* rarity;
    GameObject* four;
    GameObject* five;
};
// Creation order sets the layers: beam and star effects come first and fill the whole slot, so
// they glow from behind the card. The card leaves the bottom 15% free for the rarity badge on the
// left and the "new" badge on the right.
Slot BuildSlot(GameObject& parent, const std::string& name, Vector2 min, Vector2 max) {
    auto& area = Area(parent, name, min, max);
    Slot slot{};
    auto& beam = Area(area, "Beam", {0, 0}, {1, 1});
    beam.AddComponent<engine::Image>().color = {1, 0.9f, 0.5f, 0.6f};
    slot.beam = &Hidden(beam);
    auto& four = Area(area, "FourStarEffect", {0, 0}, {1, 1});
    four.AddComponent<engine::Image>().color = {0.6f, 0.4f, 1, 0.4f};
    slot.four = &Hidden(four);
    auto& five = Area(area, "FiveStarEffect", {0, 0}, {1, 1});
    five.AddComponent<engine::Image>().color = {1, 0.8f, 0.2f, 0.5f};
    slot.five = &Hidden(five);
    auto& picture = Area(area, "Card", {0.05f, 0.15f}, {0.95f, 0.95f});
    picture.AddComponent<engine::Image>();
    // The caption is a child of the picture, so it is shown, hidden and moved together with the
    // card.
    Label(picture, "Caption", {0, 0}, {1, 0.3f}, 18);
    slot.picture = &picture;
    auto& rarity = Area(area, "Rarity", {0.05f, 0}, {0.5f, 0.15f});
    rarity.AddComponent<engine::Image>();
    slot.rarity = &Hidden(rarity);
    auto& badge = Area(area, "New", {0.5f, 0}, {0.95f, 0.15f});
    // The slot's caption says "New!" for the text view; the badge is the picture's mark.
    badge.AddComponent<engine::Image>().color = {0.9f, 0.2f, 0.3f, 1};
    slot.badge = &Hidden(badge);
    return slot;
}

// Appends one slot to six parallel lists, so the same index in each list means the same slot. A
// slot must therefore be added to all six at once. The list parameters share one type, and a
// swapped pair would still compile, so check their order against the signature.
void Keep(GachaUI::Objects& pictures, GachaUI::Objects& beams, GachaUI::Objects& badges, GachaUI::Objects& rarities,
          GachaUI::Objects& fours, GachaUI::Objects& fives, const Slot& slot) {
    pictures.emplace_back(slot.picture);
    beams.emplace_back(slot.beam);
    badges.emplace_back(slot.badge);
    rarities.emplace_back(slot.rarity);
    fours.emplace_back(slot.four);
    fives.emplace_back(slot.five);
}

// The result layouts of a page: one slot or ten, each with its OK, share and again buttons.
void BuildLayouts(GameObject& page, GachaUI& gacha, GachaUIManager& screen) {
    // Both layouts cover the page with an almost opaque background and start hidden, so the pull
    // buttons underneath are out of sight while a result is shown.
    auto& one = Hidden(Area(page, "UIOneObject", {0, 0}, {1, 1}));
    one.AddComponent<engine::Image>().color = {0.1f, 0.08f, 0.15f, 0.95f};
    // A single pull uses the same list form as ten pulls, here with one entry at index 0.
    Keep(gacha.OneCardList, gacha.OneCardEffect, gacha.OneNewCardEffect, gacha.OneResultRaity, gacha.OneFourStarEffect,
         gacha.OneFiveStarEffect, BuildSlot(one, "Slot0", {0.3f, 0.35f}, {0.7f, 0.85f}));
    auto& ten = Hidden(Area(page, "UITenObject", {0, 0}, {1, 1}));
    ten.AddComponent<engine::Image>().color = {0.1f, 0.08f, 0.15f, 0.95f};
    // Slots run left to right, the first five in the upper row and the rest in the lower. For i =
    // 7 the column is 2, so x = 0.02 + 0.196 * 2 = 0.412 and y = 0.3, giving a slot from (0.412,
    // 0.3) to (0.592, 0.58). The last column ends at 0.984, inside the page, and the lower row
    // stays above the buttons, which end at 0.22.
    for (int i = 0; i < 10; ++i) {
        const float x = 0.02f + 0.196f * static_cast<float>(i % 5);
        const float y = i < 5 ? 0.6f : 0.3f;
        Keep(gacha.TenCardList, gacha.TenCardEffect, gacha.TenNewCardEffect, gacha.TenResultRaity, gacha.FourStarEffect,
             gacha.FiveStarEffect, BuildSlot(ten, "Slot" + std::to_string(i), {x, y}, {x + 0.18f, y + 0.28f}));
    }
    // Points at the GachaUI fields to be filled, so one loop can build the same button bar for
    // both layouts and still store the results under different names.
    struct Bar {
        GameObject* layout;
        engine::Ref<engine::Button>* ok;
        engine::Ref<engine::Button>* share;
        engine::Ref<GameObject>* againObject;
        engine::Ref<engine::Button>* again;
        const char* againKey;
    };
    // The first entry is the single-pull bar and the second the ten-pull bar. The loop writes
    // through the pointers, so gacha itself is changed although the entries are const.
    for (const Bar& bar : {Bar{&one, &gacha.OneOKButton, &gacha.OneShareButton, &gacha.OAgainPull, &gacha.OneAgainPull,
                               "Gacha_Again_One"},
                           Bar{&ten, &gacha.OKButton, &gacha.TenShareButton, &gacha.TAgainPull, &gacha.TenAgainPull,
                               "Gacha_Again_Ten"}}) {
        *bar.ok = &ButtonWith(*bar.layout, "OKButton", {0.05f, 0.12f}, {0.32f, 0.22f}, "Gacha_OK", 30);
        *bar.share = &ButtonWith(*bar.layout, "ShareButton", {0.36f, 0.12f}, {0.64f, 0.22f}, "Gacha_Share", 30);
        // The reward mark sits in the upper right corner of the share button and is its child, so
        // it disappears with the button. It reads the button back through the reference, which
        // must have been assigned first.
        auto& reward = Area(bar.share->get()->gameObject(), "Reward", {0.6f, 0.6f}, {1, 1});
        auto& rewardImage = reward.AddComponent<engine::Image>();
        auto& rewardAmount = Label(reward, "Amount", {0, 0}, {1, 1}, 18);
        // Reward fields and the manager's lists are not part of Bar, so the layout's address
        // decides which set is filled. The manager is shared by the pool pages, so each of its two
        // lists gains one layout per page, in the order of kPages.
        if (bar.layout == &one) {
            gacha.OneShareRewardImage = &rewardImage;
            gacha.OneShareRewardAmountText = &rewardAmount;
            screen.FalseOneObject.emplace_back(bar.layout);
        } else {
            gacha.TenShareRewardImage = &rewardImage;
            gacha.TenShareRewardAmountText = &rewardAmount;
            screen.FalseTenObject.emplace_back(bar.layout);
        }
        // The "again" button sits in a hidden wrapper. Showing the layout brings up OK and share,
        // while "again" appears only once the wrapper is activated too.
        auto& againObject = Hidden(Area(*bar.layout, "AgainPull", {0.68f, 0.12f}, {0.95f, 0.22f}));
        *bar.againObject = &againObject;
        *bar.again = &ButtonWith(againObject, "AgainButton", {0, 0}, {1, 1}, bar.againKey, 30);
    }
    gacha.UIOneObject = &one;
    gacha.UITenObject = &ten;
}

// The new-card layer and its panel template (the children the panels are filled by).
void BuildNewCardLayer(GameObject& page, GachaUI& gacha) {
    // The layer covers the page and CardPanel fills the layer. Showing new cards needs the layer
    // active, since an active child of an inactive parent is not drawn.
    auto& layer = Hidden(Area(page, "CardParent", {0, 0}, {1, 1}));
    gacha.CardParent = &layer;
    gacha.CardPanel = &Area(layer, "CardPanel", {0, 0}, {1, 1});
    // The function builds one card whenever the prefab is instantiated. Panels are filled through
    // their children, so treat object names and nesting as an interface: renaming "CardInfo" or
    // moving a label out of the root can break the code that looks for it.
    engine::Prefab panel{"NewCard", [](GameObject& card) {
                             // The transform has to be replaced before anything is placed, because
                             // anchors and size deltas exist on a RectTransform only.
                             card.ReplaceTransform<engine::RectTransform>();
                             kit::Rect(card).SetAnchors({0.05f, 0.05f}, {0.95f, 0.95f});
                             // With a zero size delta the anchors alone set the size, so the card
                             // takes 90% of its parent in both directions.
                             kit::Rect(card).SetSizeDelta({0, 0});
                             card.AddComponent<engine::Image>().color = {0.05f, 0.04f, 0.1f, 0.97f};
                             card.AddComponent<engine::CanvasGroup>();
                             card.AddComponent<engine::Button>();
                             Translated(card, "Title", {0.05f, 0.88f}, {0.95f, 0.96f}, 40, "Gacha_NewCard_Title");
                             Area(card, "CardInfo", {0.1f, 0.3f}, {0.9f, 0.86f}).AddComponent<engine::Image>();
                             // Three small marks in a row, each 0.04 wide with a gap of 0.01: they
                             // start at 0.1, 0.15 and 0.2. Names count from 1, hence w - 1 in the
                             // position, and all of them start hidden.
                             for (int w = 1; w <= 3; ++w) {
                                 const float x = 0.1f + 0.05f * static_cast<float>(w - 1);
                                 auto& window = Area(card, "CardWindow_" + std::to_string(w), {x, 0.26f}, {x + 0.04f, 0.29f});
                                 window.AddComponent<engine::Image>().color = {0.9f, 0.8f, 0.3f, 1};
                                 window.SetActive(false);
                             }
                             Label(card, "NameText - RTLTMP", {0.05f, 0.18f}, {0.95f, 0.25f}, 30);
                             Label(card, "Text_1 - RTLTMP", {0.05f, 0.11f}, {0.95f, 0.18f}, 34);
                             // Text_2 spans 0.11 to 0.25, the space of the name and Text_1
                             // together, so it starts hidden. Showing it along with those two
                             // would print text over text.
                             Label(card, "Text_2 - RTLTMP", {0.05f, 0.11f}, {0.95f, 0.25f}, 34).gameObject().SetActive(false);
                             for (const char* icon : {"ElementType", "CharacterClass"}) {
                                 // Element goes from 0.3 to 0.5 and class from 0.52 to 0.72, to
                                 // the right of the star badge that ends at 0.28.
                                 const float x = std::string(icon) == "ElementType" ? 0.3f : 0.52f;
                                 auto& object = Area(card, icon, {x, 0.04f}, {x + 0.2f, 0.1f});
                                 object.AddComponent<engine::Image>();
                                 Label(object, "Label", {0, 0}, {1, 1}, 22);
                             }
                             auto& star = Area(card, "CardStar", {0.05f, 0.04f}, {0.28f, 0.1f});
                             star.AddComponent<engine::Image>();
                             Label(star, "Label", {0, 0}, {1, 1}, 22);
                         }};
    // The template hangs under the page and not under CardParent, so the layer holds nothing but
    // its empty panel until copies are made. It stays inactive and serves as the source for those
    // copies.
    auto& templ = engine::Instantiate(panel, &page);
    templ.SetActive(false);
    gacha.Card = &templ;
}

// The conversion popup (moonstones bought with diamonds) and the diamond notice.
void BuildConversionPopup(GameObject& page, GachaUI& gacha) {
    // Two separate overlays are built: one offers the conversion, the other tells that diamonds
    // are short and has just a cancel button.
    auto& popup = Hidden(Area(page, "NotEnoughMS", {0, 0}, {1, 1}));
    auto& panel = kit::PopupWindow(popup, "Window", "Gacha_NotEnoughMS_Title", "");
    gacha.RechargeText = &Label(panel, "RechargeText", {0.05f, 0.45f}, {0.95f, 0.75f}, 32);
    // The text is put together at run time and its length varies with amounts and language, so it
    // must be able to wrap inside the window.
    gacha.RechargeText->wordWrap = true;
    // The two currencies share one line, moonstones on the left and diamonds on the right. The
    // name is translated once in the first 60% and the number has its own label, so updating an
    // amount leaves the name alone.
    auto& moonstones = Area(panel, "NotEmoughMSObject", {0.05f, 0.3f}, {0.45f, 0.45f});
    Translated(moonstones, "Name", {0, 0}, {0.6f, 1}, 28, "Currency_Moonstones");
    gacha.MSText = &Label(moonstones, "MSText", {0.6f, 0}, {1, 1}, 28);
    gacha.NotEmoughMSObject = &moonstones;
    auto& diamonds = Area(panel, "DMObject", {0.55f, 0.3f}, {0.95f, 0.45f});
    Translated(diamonds, "Name", {0, 0}, {0.6f, 1}, 28, "Currency_Diamonds");
    gacha.DMText = &Label(diamonds, "DMText", {0.6f, 0}, {1, 1}, 28);
    gacha.RechargeMSBotton = &ButtonWith(panel, "ConvertButton", {0.04f, 0.05f}, {0.34f, 0.25f}, "Gacha_Convert", 30);
    gacha.RechargeDMButton = &ButtonWith(panel, "ShopButton", {0.36f, 0.05f}, {0.64f, 0.25f}, "Gacha_ToShop", 30);
    gacha.CancelRechargeMSBotton = &ButtonWith(panel, "CancelButton", {0.66f, 0.05f}, {0.96f, 0.25f}, "Gacha_Cancel", 30);
    gacha.NotEnoughMS = &popup;

    auto& notice = Hidden(Area(page, "NotEnoughDM", {0, 0}, {1, 1}));
    auto& noticePanel = kit::PopupWindow(notice, "Window", "Gacha_NotEnoughDM", "");
    gacha.CancelRechargeDMButton = &ButtonWith(noticePanel, "CancelButton", {0.3f, 0.05f}, {0.7f, 0.25f}, "Gacha_Cancel", 30);
    gacha.NotEnoughDM = &notice;
}

// The rates popup of the page's pool.
void BuildRates(GameObject& page, const std::string& pool) {
    // The rates component lives on the page object beside GachaUI and gets its own button, popup,
    // list and row template, so each pool shows its rates independently.
    auto& rates = page.AddComponent<ProbabilityOfSummons>();
    rates.PoolName = pool;
    rates.CheckInfo = &ButtonWith(page, "RatesButton", {0.7f, 0.62f}, {0.95f, 0.68f}, "Gacha_Rates", 28);
    auto& popup = Hidden(Area(page, "RatesPopup", {0, 0}, {1, 1}));
    popup.AddComponent<engine::Image>().color = kit::palette::kBackdrop;
    auto& panel = Area(popup, "Panel", {0.05f, 0.1f}, {0.95f, 0.9f});
    panel.AddComponent<engine::Image>().color = kit::palette::kPanel;
    Translated(panel, "Title", {0.05f, 0.9f}, {0.95f, 0.98f}, 40, "Gacha_Rates_Title");
    auto& content = Area(panel, "Content", {0.05f, 0.12f}, {0.95f, 0.88f});
    auto& layout = content.AddComponent<engine::VerticalLayoutGroup>();
    // Rows keep the height of 56 set in the prefab. If the layout group controlled or stretched
    // heights, a short list would be spread over the whole panel.
    layout.childControlHeight = false;
    layout.childForceExpandHeight = false;
    engine::Prefab row{"RateRow", [](GameObject& go) {
                           go.ReplaceTransform<engine::RectTransform>();
                           kit::Rect(go).SetSizeDelta({0, 56});
                           auto& rank = Area(go, "Rank", {0, 0}, {0.25f, 1});
                           // Five stars named "1" to "5", each a fifth of the rank area wide: star
                           // 3 runs from 0.4 to 0.6. All start hidden, so a row shows no rank
                           // until it is filled.
                           for (int k = 1; k <= 5; ++k) {
                               const float x = static_cast<float>(k - 1) / 5.f;
                               auto& star = Area(rank, std::to_string(k), {x, 0}, {x + 0.2f, 1});
                               Label(star, "Star", {0, 0}, {1, 1}, 24, "★");
                               star.SetActive(false);
                           }
                           Label(go, "NameText - RTLTMP", {0.27f, 0}, {0.75f, 1}, 26);
                           Label(go, "PercentText - RTLTMP", {0.75f, 0}, {1, 1}, 26);
                       }};
    // The row template is a child of the panel, outside the content object, so clearing or
    // counting the content's children does not touch it.
    auto& templ = engine::Instantiate(row, &panel);
    templ.SetActive(false);
    rates.InfoWindow = &templ;
    rates.Content = &content;
    rates.PopUpWindow = &popup;
    rates.CloseButton = &ButtonWith(panel, "CloseButton", {0.3f, 0.02f}, {0.7f, 0.1f}, "Popup_Close", 30);
}

// Builds one complete pool page. The parts are made from back to front: banner and buttons, then
// animation, results, new cards, white panel, popups and the tap block. Moving a step changes what
// covers what. The page ends at 0.84, just under the tabs that begin at 0.85.
GachaUI& BuildPoolPage(GameObject& pages, const PoolPage& entry, GachaUIManager& screen) {
    auto& page = Area(pages, entry.pool, {0, 0}, {1, 0.84f});
    auto& gacha = page.AddComponent<GachaUI>();
    gacha.currentPool = entry.pool;
    gacha.guaranteedPullsRemaining = entry.guaranteed;
    gacha.resetguaranteedPullsRemaining = entry.guaranteed;
    gacha.OneTimePool = entry.oneTime;
    gacha.MSSprite = Picture("currency_moonstones");
    gacha.DMSprite = Picture("currency_diamonds");
    // Both rarity lists use the same suffix order, from "5" down to "low". Keep the two alike when
    // changing either, so that an index stands for the same rarity in both.
    gacha.RaityStar = Pictures("rarity_badge_", {"5", "4", "3", "low"});
    gacha.CardStar = Pictures("card_star_", {"5", "4", "3", "low"});
    gacha.CardElementType = Pictures("info_element_", {"fire", "water", "earth", "light", "dark"});
    gacha.CardCharacterClass = Pictures("info_class_", {"healer", "guard", "attack", "support", "hexmancer"});

    auto& banner = Area(page, "GachaPool", {0.05f, 0.7f}, {0.95f, 0.98f});
    banner.AddComponent<engine::Image>().color = {0.35f, 0.25f, 0.5f, 1};
    Translated(banner, "Name", {0.05f, 0.5f}, {0.95f, 0.95f}, 44, entry.titleKey);
    if (entry.countdown) gacha.CountdownText = &Label(banner, "Countdown", {0.05f, 0.1f}, {0.95f, 0.45f}, 30);
    gacha.GachaPool = &banner;
    gacha.Guaranteed_Text = &Label(page, "Guaranteed", {0.05f, 0.62f}, {0.68f, 0.68f}, 28);
    BuildRates(page, entry.pool);

    auto& one = ButtonWith(page, "OnePull", {0.05f, 0.4f}, {0.475f, 0.58f}, "Gacha_PullOne", 34);
    CostLabel(one.gameObject(), gacha.gachaItem, gacha.gachaItemText, gacha.gachaItemCurrencyText);
    gacha.OnePull = &one;
    auto& ten = ButtonWith(page, "TenPull", {0.525f, 0.4f}, {0.95f, 0.58f}, "Gacha_PullTen", 34);
    CostLabel(ten.gameObject(), gacha.TenGachaItem, gacha.TenGachaItemText, gacha.TenGachaItemCurrencyText);
    gacha.TenPull = &ten;
    // The confirmation panels (kept for the controls that open them).
    gacha.ConfilmPanel = &Hidden(Area(page, "ConfilmPanel", {0.1f, 0.3f}, {0.9f, 0.4f}));
    gacha.OnePullButton = &Hidden(Area(page, "OnePullPanel", {0.1f, 0.3f}, {0.9f, 0.4f}));
    gacha.TenPullButton = &Hidden(Area(page, "TenPullPanel", {0.1f, 0.3f}, {0.9f, 0.4f}));

    auto& animation = Hidden(Area(page, "GachaAnimation", {0, 0}, {1, 1}));
    animation.AddComponent<engine::Image>().color = {0.05f, 0.02f, 0.1f, 1};
    Translated(animation, "Text", {0.1f, 0.45f}, {0.9f, 0.55f}, 44, "Gacha_Summoning");
    gacha.GachaAnimation = &animation;
    BuildLayouts(page, gacha, screen);
    BuildNewCardLayer(page, gacha);
    auto& white = Hidden(Area(page, "WhitePanel", {0, 0}, {1, 1}));
    white.AddComponent<engine::Image>().color = {1, 1, 1, 1};
    white.AddComponent<engine::CanvasGroup>();
    gacha.WhitePanel = &white;
    BuildConversionPopup(page, gacha);
    // Over everything but the popups: taps stop here while a pull is under way.
    auto& block = Hidden(Area(page, "Block", {0, 0}, {1, 1}));
    // Almost transparent, with an alpha of 0.01: the page stays visible while the image lies over
    // it and catches taps.
    block.AddComponent<engine::Image>().color = {0, 0, 0, 0.01f};
    gacha.Block = &block;
    // Both popups were created before the block and would lie under it, where their buttons could
    // not be tapped. Moving them to the end in this order also puts the diamond notice above the
    // conversion popup.
    gacha.NotEnoughMS->SetAsLastSibling();
    gacha.NotEnoughDM->SetAsLastSibling();
    return gacha;
}

}  // namespace

void BuildSummonPage(GameObject& page, GameObject& managers) {
    managers.AddComponent<PlayFabGachaPoolDataManager>();
    // One manager serves all pool pages. It must exist before the loop below, because building a
    // page adds that page's result layouts to it.
    auto& screen = managers.AddComponent<GachaUIManager>();
    screen.container = &page;
    screen.moonstoneImg = Picture("currency_moonstones");
    screen.coinImg = Picture("currency_coins");

    auto& tabs = Area(page, "PoolTabs", {0.02f, 0.85f}, {0.98f, 0.9f});
    auto& pages = Area(page, "PoolPages", {0, 0}, {1, 1});
    std::vector<GameObject*> poolPages;
    const int count = static_cast<int>(std::size(kPages));
    for (int i = 0; i < count; ++i) {
        auto& gacha = BuildPoolPage(pages, kPages[i], screen);
        poolPages.push_back(&gacha.gameObject());
        // Exactly one page may be active at a time; the first stays on and the tab handlers keep
        // to the same rule.
        if (i > 0) gacha.gameObject().SetActive(false);
    }
    for (int i = 0; i < count; ++i) {
        // Tabs split the width evenly with a margin of 0.01 on both sides. With three pages the
        // second tab runs from about 0.343 to 0.657.
        const float x = static_cast<float>(i) / static_cast<float>(count);
        ButtonWith(tabs, std::string("Tab") + std::to_string(i), {x + 0.01f, 0}, {x + 1.f / count - 0.01f, 1},
                   kPages[i].titleKey, 28)
            .onClick.Add([poolPages, i] {
                // The handler runs long after this function has returned, so it holds its own copy
                // of the list and index. It sets every page on each tap, so tapping the open tab
                // again changes nothing. The pointers stay valid as long as the pages live.
                for (int k = 0; k < static_cast<int>(poolPages.size()); ++k) poolPages[k]->SetActive(k == i);
            });
    }

    // The share popup, over the pages.
    auto& share = Hidden(Area(page, "SharePanel", {0, 0}, {1, 1}));
    share.AddComponent<engine::Image>().color = kit::palette::kBackdrop;
    auto& panel = Area(share, "Panel", {0.08f, 0.35f}, {0.92f, 0.65f});
    panel.AddComponent<engine::Image>().color = kit::palette::kPanel;
    // Title and description get their text from the manager, since one popup serves the pages of
    // all pools.
    screen.sharePopupTitleText = &Label(panel, "ShareTitle", {0.05f, 0.75f}, {0.95f, 0.95f}, 44);
    screen.sharePopupTitleDesc = &Label(panel, "ShareDesc", {0.05f, 0.45f}, {0.95f, 0.75f}, 32);
    screen.FBButton = &ButtonWith(panel, "FBButton", {0.04f, 0.25f}, {0.34f, 0.42f}, "Gacha_Share_FB", 28);
    screen.IGButton = &ButtonWith(panel, "IGButton", {0.36f, 0.25f}, {0.64f, 0.42f}, "Gacha_Share_IG", 28);
    screen.XButton = &ButtonWith(panel, "XButton", {0.66f, 0.25f}, {0.96f, 0.42f}, "Gacha_Share_X", 28);
    screen.LaterButton = &ButtonWith(panel, "LaterButton", {0.3f, 0.04f}, {0.7f, 0.2f}, "Gacha_ShareLater", 28);
    screen.SharePanel = &share;
}

}  // namespace game
