/*
 * Builds the home screen that stays in memory behind the other screens: top bar, tab bar, pages,
 * FAQ and popups, wired to UIMainScreen and to the components that own the pages. BuildHomeShell
 * is the entry point and does nothing when a CacheBookShelf already exists. It creates the
 * particle effects and stage managers first, because the later builders take references to them,
 * and ends by hiding the canvas and giving it to the shelf. Page owners sit on a separate
 * "Managers" object, so hiding a page or the whole canvas does not stop them.
 * BuildStoryCurrencyBar is independent of this and fills a bar supplied by its caller.
 */
#include "game/scenes/main/HomeScreen.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/headless/ScreenHint.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/animation/AnimatorController.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/UIParticleAttractor.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/chat/ChatList.h"
#include "game/economy/RewardsDisplayer.h"
#include "game/economy/UIPopupReward.h"
#include "game/economy/UIShop.h"
#include "game/foundation/language/LanguageDisplay.h"
#include "game/home/CacheBookShelf.h"
#include "game/home/FloatingAIChat.h"
#include "game/home/ParticleController.h"
#include "game/home/UIFAQPopup.h"
#include "game/home/UIMainScreen.h"
#include "game/home/UIPopupInHouseAd.h"
#include "game/home/UIUserCurrencyBar.h"
#include "game/scenes/main/BookPopups.h"
#include "game/scenes/main/CardsPage.h"
#include "game/scenes/main/SummonPage.h"
#include "game/scenes/stagemap/StageMapNodes.h"
#include "game/scenes/stagemap/StageMapPopups.h"
#include "game/scenes/stagemap/StageMapScreens.h"
#include "game/scenes/economy/EconomyPopups.h"
#include "game/scenes/economy/ShopPage.h"
#include "game/scenes/kit/SceneKit.h"
#include "game/stages/EventSideStoriesManager.h"
#include "game/stages/StagesManager.h"
#include "game/story/characters/UIChangingRoomHotTorvane.h"
#include "game/story/reader/AffectionDisplayer.h"
#include "game/story/reader/HalvgardStoryProgressDisplayer.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using kit::Area;
using kit::ButtonWith;
using kit::Label;
using kit::PopupWindow;
using kit::Translated;

constexpr float kFont = 40;
constexpr int kHomeOrder = 0;
// Above kHomeOrder, so the home popups cover the pages and bars; the gap leaves room for canvases
// in between.
constexpr int kHomePopupOrder = 20;

// The counters' bounce (one loop of 0.4 s) and rest.
std::shared_ptr<engine::AnimatorController> CounterAnimator() {
    // Makes a new controller on each call, so no two counters share one. The shared pointer lets
    // the animator keep it after the builder returns.
    auto controller = std::make_shared<engine::AnimatorController>("Counter");
    controller->AddState("Static", 1, true);
    controller->AddState("Bounce", 0.4f, true);
    return controller;
}

// Fills its parent and starts inactive, the home page included, so no page is visible until its
// owner or the home screen switches it on.
GameObject& Page(GameObject& pages, const std::string& name, const std::string& titleKey) {
    auto& page = Area(pages, name, {0, 0}, {1, 1});
    page.AddComponent<engine::Image>().color = {0.22f, 0.18f, 0.3f, 1.f};
    Translated(page, "Title", {0.05f, 0.85f}, {0.95f, 0.97f}, 52, titleKey);
    page.SetActive(false);
    return page;
}

// A currency of the top bar: its name and counter on one button, with the counter's animator and
// the particle attractor of its reward effect.
struct CurrencyParts {
    // Plain pointers into the scene; the game objects own the components, and this struct just
    // carries them from Currency to BuildTopBar.
    engine::Button* button;
    engine::Text* label;
    engine::Animator* animator;
    engine::UIParticleAttractor* attractor;
};
CurrencyParts Currency(GameObject& bar, const std::string& name, Vector2 min, Vector2 max, const std::string& key,
                       engine::ParticleSystem* effect) {
    auto& go = Area(bar, name, min, max);
    go.AddComponent<engine::Image>().color = {0.15f, 0.12f, 0.2f, 1.f};
    auto& button = go.AddComponent<engine::Button>();
    Translated(go, "Name", {0, 0.5f}, {1, 1}, 28, key);
    auto& label = Label(go, "Amount", {0, 0}, {1, 0.5f}, 32);
    // Animator and attractor go on the amount's own object, so the bounce moves the number alone
    // and the reward particles fly to it, not to the middle of the button.
    auto& animator = label.gameObject().AddComponent<engine::Animator>();
    animator.runtimeAnimatorController = CounterAnimator();
    auto& attractor = label.gameObject().AddComponent<engine::UIParticleAttractor>();
    attractor.particleSystem = effect;
    return {&button, &label, &animator, &attractor};
}

// Plays once per start: it emits for 0.5 s and a particle lives 1 s, so the effect is over after
// at most 1.5 s.
engine::ParticleSystem& RewardEffect(GameObject& parent, const std::string& name) {
    auto& effect = parent.CreateChild(name).AddComponent<engine::ParticleSystem>();
    effect.main.loop = false;
    effect.main.duration = 0.5f;
    effect.main.startLifetime = 1.f;
    return effect;
}

// The effects hang on an object of their own, outside the home canvas, so hiding the home UI does
// not switch them off. BuildTopBar reads these four pointers, so this must run before it.
ParticleController& BuildParticles(engine::Scene& scene) {
    auto& object = scene.CreateObject("ParticleController");
    auto& particles = object.AddComponent<ParticleController>();
    particles.getGemParticleEffect = &RewardEffect(object, "GemEffect");
    particles.getTicketParticleEffect = &RewardEffect(object, "TicketEffect");
    particles.getCoinParticleEffect = &RewardEffect(object, "CoinEffect");
    particles.getMoonstoneParticleEffect = &RewardEffect(object, "MoonstoneEffect");
    return particles;
}

// The top bar: settings, home, back, FAQ and watch-ad buttons and the four currencies.
void BuildTopBar(GameObject& canvas, UIMainScreen& home, ParticleController& particles) {
    auto& bar = Area(canvas, "TopBar", {0, 0.92f}, {1, 1});
    bar.AddComponent<engine::Image>().color = {0.1f, 0.08f, 0.14f, 1.f};
    // Settings and back share one place, and so do home and FAQ. The choice of which of each pair
    // shows is not made here; the home screen gets pointers to all of them for that.
    home.m_settingBtn = &ButtonWith(bar, "SettingsButton", {0, 0}, {0.1f, 1}, "Home_Settings", 26);
    home.m_homeTopBtn = &ButtonWith(bar, "HomeButton", {0.1f, 0}, {0.2f, 1}, "Home_Home", 26);
    home.m_backBtn = &ButtonWith(bar, "BackButton", {0, 0}, {0.1f, 1}, "Home_Back", 26);
    home.m_faqBtn = &ButtonWith(bar, "FAQButton", {0.1f, 0}, {0.2f, 1}, "Home_FAQ", 26);
    home.m_watchAdBtn = &ButtonWith(bar, "WatchAdButton", {0.2f, 0}, {0.3f, 1}, "Home_WatchAd", 26);
    auto& money = Area(bar, "MoneyArea", {0.3f, 0}, {1, 1});
    home.m_moneyArea = &money.AddComponent<engine::Canvas>();
    money.AddComponent<engine::GraphicRaycaster>();
    // Captions and field names differ: "Energy" fills the m_ticket fields and "Shards" the m_coin
    // fields. The coins of the cards page are another counter, with the key Currency_Coins.
    const auto gem = Currency(money, "Diamonds", {0, 0}, {0.25f, 1}, "Currency_Diamonds", particles.getGemParticleEffect);
    const auto ticket = Currency(money, "Energy", {0.25f, 0}, {0.5f, 1}, "Currency_Energy", particles.getTicketParticleEffect);
    const auto coin = Currency(money, "Shards", {0.5f, 0}, {0.75f, 1}, "Currency_Shards", particles.getCoinParticleEffect);
    const auto moon = Currency(money, "Moonstones", {0.75f, 0}, {1, 1}, "Currency_Moonstones", particles.getMoonstoneParticleEffect);
    home.m_gemBtn = gem.button, home.m_gemLabel = gem.label, home.m_gemAnimtr = gem.animator, home.m_gemAttractor = gem.attractor;
    home.m_ticketBtn = ticket.button, home.m_ticketLabel = ticket.label, home.m_ticketAnimtr = ticket.animator,
    home.m_ticketAttractor = ticket.attractor;
    home.m_coinBtn = coin.button, home.m_coinLabel = coin.label, home.m_coinAnimtr = coin.animator,
    home.m_coinAttractor = coin.attractor;
    home.m_moonstoneBtn = moon.button, home.m_moonstoneLabel = moon.label, home.m_moonstoneAnimtr = moon.animator,
    home.m_moonstoneAttractor = moon.attractor;
    // Moonstones start hidden. The places are fixed, so the other three currencies do not move and
    // the last quarter stays free.
    moon.button->gameObject().SetActive(false);
}

// The bottom tab bar in two rows; each tab shows "●" while selected and "○" otherwise.
void BuildTabBar(GameObject& canvas, UIMainScreen& home) {
    auto& bar = Area(canvas, "TabBar", {0, 0}, {1, 0.1f});
    bar.AddComponent<engine::Image>().color = {0.1f, 0.08f, 0.14f, 1.f};
    home.colorOn = {1, 0.85f, 0.3f, 1};
    home.colorOff = {1, 1, 1, 1};
    home.colorDisable = {0.55f, 0.55f, 0.55f, 1};
    home.colorButtonDisable = {0.4f, 0.4f, 0.4f, 1};
    struct TabSpec {
        const char* name;
        const char* key;
        // Called on the home screen when the tab is clicked. Null means no callback is added here;
        // the home, bookmark and shop buttons are instead handed to UIMainScreen through its
        // button fields.
        void (UIMainScreen::*handler)();
    };
    // A row's position is its index in downBarText, iconOn and iconOff, so the order matters to
    // code that selects a tab by number. The row of nulls holds index 7 without showing a tab,
    // which keeps summon at 8, side stories at 9 and chat at 10.
    const TabSpec tabs[] = {
        {"HomeTab", "Tab_Home", nullptr},
        {"BookmarkTab", "Tab_Bookmark", nullptr},
        {"RewardsTab", "Tab_Rewards", &UIMainScreen::ButtonRewards},
        {"ShopTab", "Tab_Shop", nullptr},
        {"AffectionTab", "Tab_Affection", &UIMainScreen::ButtonAffection},
        {"GalleryTab", "Tab_Gallery", &UIMainScreen::ButtonStoryProgress},
        {"ClosetTab", "Tab_Closet", &UIMainScreen::ButtonCloset},
        {nullptr, nullptr, nullptr},
        {"SummonTab", "Tab_Summon", &UIMainScreen::ButtonShowGacha},
        {"SideStoriesTab", "Tab_SideStories", &UIMainScreen::ButtonEventSideStories},
        {"ChatTab", "Tab_Chat", &UIMainScreen::ButtonChatList},
    };
    // Counts visible tabs, so it falls one behind the table index after the empty row: summon has
    // index 8 but slot 7.
    int slot = 0;
    for (const auto& tab : tabs) {
        if (!tab.name) {
            home.downBarText.emplace_back();
            home.iconOn.emplace_back(&bar.CreateChild("NoTab"));
            home.iconOff.emplace_back(&bar.CreateChild("NoTabOff"));
            home.iconOn.back()->SetActive(false);
            continue;
        }
        // Six tabs to a row, the first row on top. Slot 7 lands in column 1 of the lower row, x
        // 1/6 and y 0. The ten tabs end at column 3 there, leaving columns 4 and 5 to the two
        // buttons after the loop.
        const float x = static_cast<float>(slot % 6) / 6.f, y = slot < 6 ? 0.5f : 0.f;
        ++slot;
        auto& button = ButtonWith(bar, tab.name, {x, y}, {x + 1.f / 6.f, y + 0.5f}, tab.key, 26);
        button.GetComponent<engine::Image>()->color = {1, 1, 1, 0};  // a tab is its caption on the bar
        // The caption is found by the child name "Text" that ButtonWith gives it; the result is
        // used unchecked, so that name must hold.
        home.downBarText.emplace_back(button.gameObject().Find("Text")->GetComponent<engine::Text>());
        auto& on = Area(button.gameObject(), "IconOn", {0, 0.7f}, {1, 1});
        Label(on, "Mark", {0, 0}, {1, 1}, 20, "●");
        auto& off = Area(button.gameObject(), "IconOff", {0, 0.7f}, {1, 1});
        off.AddComponent<engine::Image>().color = {1, 1, 1, 0};
        Label(off, "Mark", {0, 0}, {1, 1}, 20, "○");
        // Both marks share the top of the tab, so one has to be off; tabs start unselected.
        on.SetActive(false);
        home.iconOn.emplace_back(&on);
        home.iconOff.emplace_back(&off);
        // The handler is copied into the callback because the table is a local that is gone when
        // the tab is clicked.
        if (tab.handler) button.onClick.Add([&home, handler = tab.handler] { (home.*handler)(); });
        // The conversion to std::string compares the characters; comparing two const char* would
        // compare addresses.
        if (std::string(tab.name) == "HomeTab") home.m_homeBtn = &button;
        if (std::string(tab.name) == "BookmarkTab") home.m_bookmarkBtn = &button;
        if (std::string(tab.name) == "ShopTab") home.m_shopBtn = &button;
        if (std::string(tab.name) == "SummonTab") home.m_gachaBtn = &button;
    }
    // This button and the next are not in the table, so they have no entry in the three lists and
    // no selected mark.
    auto& stageMap = ButtonWith(bar, "StageMapButton", {4.f / 6.f, 0}, {5.f / 6.f, 0.5f}, "Home_StageMap", 26);
    stageMap.onClick.Add([&home] { home.ButtonStagePageStoryMap(); });
    auto& cards = ButtonWith(bar, "CardsButton", {5.f / 6.f, 0}, {1, 0.5f}, "Home_Cards", 26);
    cards.onClick.Add([&home] { home.ButtonShowCardInventory(); });
}

// A page with its close-less title; the managers that own pages show and hide it.
void BuildPages(GameObject& canvas, GameObject& managers, UIMainScreen& home, StagesManager& stages,
                EventSideStoriesManager& sideStories) {
    // The area runs from the top edge of the tab bar to the bottom edge of the top bar, so pages
    // do not slide under either.
    auto& pages = Area(canvas, "Pages", {0, 0.1f}, {1, 0.92f});
    home.m_homePage = &Page(pages, "HomePage", "Home_Title");
    auto& library = ButtonWith(*home.m_homePage, "LibraryButton", {0.3f, 0.6f}, {0.7f, 0.7f}, "Home_Library", kFont);
    home.m_libraryBtn = &library;
    library.onClick.Add([&home] { home.OnClick_ShowLibraryUI(); });
    Translated(*home.m_homePage, "EnergyTimerName", {0.1f, 0.45f}, {0.6f, 0.52f}, 32, "Home_EnergyTimer");
    home.homeStartStoryEnergyTimerText = &Label(*home.m_homePage, "EnergyTimer", {0.6f, 0.45f}, {0.9f, 0.52f}, 32);
    AddOfflineBookshelf(*home.m_homePage);
    home.m_bookmarkPage = &Page(pages, "BookmarkPage", "Page_Bookmark");
    home.m_libraryPage = &Page(pages, "LibraryPage", "Page_Library");

    home.uIShop = &BuildShopPage(Page(pages, "ShopPage", "Page_Shop"), managers);
    home.rewardsDisplayer = &BuildRewardsPage(Page(pages, "RewardsPage", "Page_Rewards"), managers);
    // The pattern for most pages: the owner component goes on the managers' object and its
    // container points at the page. The owner can thus switch its page off and still be active to
    // switch it on again.
    managers.AddComponent<AffectionDisplayer>().container = &Page(pages, "AffectionPage", "Page_Affection");
    managers.AddComponent<HalvgardStoryProgressDisplayer>().container = &Page(pages, "GalleryPage", "Page_Gallery");
    auto& closet = managers.AddComponent<UIChangingRoomHotTorvane>();
    closet.container = &Page(pages, "ClosetPage", "Page_Closet");
    home.closetNew = &closet;
    managers.AddComponent<ChatList>().container = &Page(pages, "ChatListPage", "Page_ChatList");
    BuildSummonPage(Page(pages, "SummonPage", "Page_Summon"), managers);
    BuildCardsPage(Page(pages, "CardsPage", "Page_Cards"), managers);
    // The inner call runs first: it makes the stage map screens, and the templates are then built
    // on what it returns.
    BuildStageMapTemplates(BuildStageMapScreens(pages, stages), stages);
    sideStories.container = &Page(pages, "SideStoriesPage", "Page_SideStories");
}

// The FAQ page, over the pages and the tab bar; its close button is the back button's twin.
void BuildFAQPage(GameObject& canvas, GameObject& managers, UIMainScreen& home) {
    auto& faq = managers.AddComponent<UIFAQPopup>();
    // Reaches down to 0, over the tab bar, but stops at 0.92, so the top bar with its back button
    // stays in reach.
    faq.container = &Page(Area(canvas, "FAQ", {0, 0}, {1, 0.92f}), "FAQPage", "Page_FAQ");
    ButtonWith(*faq.container, "CloseButton", {0.3f, 0.05f}, {0.7f, 0.12f}, "Popup_Close").onClick.Add([&home] {
        home.CloseFAQPopup();
    });
    home.m_faqPopup = &faq;
}

// The popups of home: summoning locked, chat locked, in-house advertisement, daily reward.
void BuildHomePopups(GameObject& holder, GameObject& managers, UIMainScreen& home) {
    // The popup canvas is a child of the holder, beside the home canvas and not inside it, so a
    // popup can appear while the home UI is hidden.
    auto& canvas = kit::ChildCanvas(holder, "HomePopups", kHomePopupOrder);
    auto& gacha = Area(canvas, "GachaLockedPopup", {0, 0}, {1, 1});
    auto& gachaPanel = PopupWindow(gacha, "Window", "Popup_GachaLocked_Title", "");
    // The body is made apart from the window because its text component is needed: the home screen
    // writes the finished sentence into it.
    home.m_gachaLockedPopupDesc = &Translated(gachaPanel, "Body", {0.05f, 0.3f}, {0.95f, 0.75f}, 38, "Popup_GachaLocked_Body");
    // The translation is a format: filled in whenever it is put in.
    engine::Ref<UIMainScreen> filled = &home;
    // A language change puts the raw format back into the text, so the values must be filled in
    // again after every refresh. The reference is tested first, as the refresh may come when the
    // home screen is gone. The lookup relies on Translated having added a LanguageDisplay.
    home.m_gachaLockedPopupDesc->gameObject().GetComponent<LanguageDisplay>()->onRefreshedText.Add([filled] {
        if (filled) filled->UpdateGachaLockedTipsPopup();
    });
    ButtonWith(gachaPanel, "CloseButton", {0.3f, 0.05f}, {0.7f, 0.25f}, "Popup_Close").onClick.Add([&home] {
        home.ButtonCloseGachaLockedPopup();
    });
    gacha.SetActive(false);
    home.m_gachaLockedPopup = &gacha;

    auto& chat = managers.AddComponent<FloatingAIChat>();
    auto& chatLocked = Area(canvas, "ChatLockedPopup", {0, 0}, {1, 1});
    auto& chatPanel = PopupWindow(chatLocked, "Window", "Popup_ChatLocked_Title", "Popup_ChatLocked_Body");
    ButtonWith(chatPanel, "CloseButton", {0.3f, 0.05f}, {0.7f, 0.25f}, "Popup_Close").onClick.Add([&chat] {
        chat.EnableChatLockedPopup(false);
    });
    chatLocked.SetActive(false);
    chat.chatLockedPopup = &chatLocked;

    auto& reward = managers.AddComponent<UIPopupReward>();
    auto& daily = Area(canvas, "DailyRewardPopup", {0, 0}, {1, 1});
    auto& dailyPanel = PopupWindow(daily, "Window", "Popup_DailyReward_Title", "Popup_DailyReward_Body", kit::theme::PopupKind::Reward);
    // The claim and ad buttons get no callback here; UIPopupReward receives the pointers. The
    // close button beside them just hides the popup and claims nothing.
    reward.claimBtn = &ButtonWith(dailyPanel, "ClaimButton", {0.04f, 0.05f}, {0.34f, 0.25f}, "DailyReward_Claim", 30);
    reward.adBtn = &ButtonWith(dailyPanel, "AdButton", {0.36f, 0.05f}, {0.66f, 0.25f}, "DailyReward_WatchAd", 30);
    ButtonWith(dailyPanel, "CloseButton", {0.68f, 0.05f}, {0.96f, 0.25f}, "Popup_Close", 30).onClick.Add([&daily] {
        daily.SetActive(false);
    });
    daily.SetActive(false);
    reward.dailyLoginRewardPopup = &daily;

    auto& ad = managers.AddComponent<UIPopupInHouseAd>();
    auto& adPopup = Area(canvas, "InHouseAdPopup", {0, 0}, {1, 1});
    auto& adPanel = PopupWindow(adPopup, "Window", "Popup_InHouseAd_Title", "Popup_InHouseAd_Body");
    ButtonWith(adPanel, "CloseButton", {0.3f, 0.05f}, {0.7f, 0.25f}, "Popup_Close").onClick.Add([&ad] {
        ad.OnClick_ClosePopup();
    });
    adPopup.SetActive(false);
    ad.container = &adPopup;

    // Dereferences m_homePage, so BuildPages must have run before the popups are built.
    BuildEconomyPopups(canvas, managers, *home.m_homePage, home);
}

}  // namespace

void BuildHomeShell(engine::Scene& scene) {
    // Keeps a second call from building another home while the first one exists.
    if (CacheBookShelf::instance) return;
    auto& particles = BuildParticles(scene);
    auto& stagesObject = scene.CreateObject("StagesManager");
    auto& stages = stagesObject.AddComponent<StagesManager>();
    // The zone and stage lists are set before any screen is built, because BuildPages passes this
    // manager on to the stage map builders.
    stages.mainStoryZones = {"zone_main_001", "zone_main_002"};
    stages.questZones = {"zone_universalmaterial"};
    stages.endingStagesID = {"stage_story_main_030", "stage_story_main_031", "stage_story_main_032",
                             "stage_story_main_033"};
    auto& sideStories = scene.CreateObject("EventSideStoriesManager").AddComponent<EventSideStoriesManager>();

    auto& holder = scene.CreateObject("CacheBookShelf");
    auto& shelf = holder.AddComponent<CacheBookShelf>();
    auto& canvas = kit::ChildCanvas(holder, "HomeCanvas", kHomeOrder);
    auto& background = Area(canvas, "Background", {0, 0}, {1, 1}).AddComponent<engine::Image>();
    background.color = {0.25f, 0.2f, 0.35f, 1.f};
    // The page owners stay active while the home UI is hidden.
    auto& managers = holder.CreateChild("Managers");
    // The home screen component sits on the canvas itself, so hiding the canvas deactivates it
    // too, unlike the owners under "Managers".
    auto& home = canvas.AddComponent<UIMainScreen>();
    home.homeBackground = &background;
    // Pages come first because later steps use what they store in home. The FAQ page and the stage
    // map popups follow the bars so that they lie over them.
    BuildPages(canvas, managers, home, stages, sideStories);
    BuildTopBar(canvas, home, particles);
    BuildTabBar(canvas, home);
    BuildFAQPage(canvas, managers, home);
    BuildStageMapPopups(canvas, stages);
    BuildHomePopups(holder, managers, home);
    // Hidden last, once everything is wired; the shelf's container is the handle for showing the
    // home UI again.
    canvas.SetActive(false);
    shelf.container = &canvas;
}

void BuildStoryCurrencyBar(GameObject& bar) {
    auto& gemOnly = Area(bar, "GemOnlyBar", {0.6f, 0}, {1, 1});
    auto& gemButton = gemOnly.AddComponent<engine::Button>();
    gemOnly.AddComponent<engine::ScreenHint>().aside = true;
    gemOnly.AddComponent<engine::Image>().color = {0.15f, 0.12f, 0.2f, 1.f};
    Translated(gemOnly, "Name", {0, 0.5f}, {1, 1}, 26, "Currency_Diamonds");
    auto& label = Label(gemOnly, "Amount", {0, 0}, {1, 0.5f}, 30);
    auto& animator = label.gameObject().AddComponent<engine::Animator>();
    animator.runtimeAnimatorController = CounterAnimator();
    label.gameObject().AddComponent<engine::UIParticleAttractor>();
    // Covers the whole bar, including the place of the gem counter, so it starts hidden.
    auto& popupBar = Area(bar, "PopupCurrencyBar", {0, 0}, {1, 1});
    popupBar.SetActive(false);
    // Added once the widgets exist, and its fields are set after that, so it cannot use them while
    // it is being added.
    auto& currency = bar.AddComponent<UIUserCurrencyBar>();
    currency.m_gemLabel = &label;
    currency.m_gemOnlyBar = &gemOnly;
    currency.m_gemBtn = &gemButton;
    currency.m_gemAnimtr = &animator;
    currency.m_popupCurrencyBar = &popupBar;
}

}  // namespace game
