/*
 * Switches the home screen between its pages and keeps the bottom tabs, top bar and back action in
 * step. Page openers such as OpenRewards first call DisableAllMainUI, which may refuse, and only
 * then show their page. The gacha, card and stage openers skip that call and open over what is
 * there. On each enable, OnEnable follows a return route flagged in SystemController or shows
 * plain home. The back button runs the newest entry of backBtnFunctions, a stack that ShowHomeUI
 * empties. IESetUp meanwhile reports the start-up job's progress until login and the first
 * inventory fetch are done.
 */
#include "game/home/UIMainScreen.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/text/Format.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/events/Input.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/popups/Popups.h"
#include "game/cards/CardInventory.h"
#include "game/cards/GachaUIManager.h"
#include "game/chat/ChatList.h"
#include "game/economy/CurrencyExchange.h"
#include "game/economy/RewardsDisplayer.h"
#include "game/economy/UIPopupReward.h"
#include "game/economy/UIShop.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/FloatingAIChat.h"
#include "game/home/UIFAQPopup.h"
#include "game/home/UIPopupInHouseAd.h"
#include "game/stages/EventSideStoriesManager.h"
#include "game/stages/StagesManager.h"
#include "game/stages/TutorialManager.h"
#include "game/story/characters/UIChangingRoomHotTorvane.h"
#include "game/story/reader/AffectionDisplayer.h"
#include "game/story/reader/HalvgardStoryProgressDisplayer.h"
#include "platform/backend/BackendClient.h"
#include "platform/cloud/RemoteConfig.h"

// The one live screen, set in Awake and cleared in OnDestroy; it is null in between, so other code
// has to test it.
UIMainScreen* UIMainScreen::instance = nullptr;
// One-shot flag: the next OnEnable that finds it set clears it and records the finished first
// chapter.
bool UIMainScreen::firstTimeToHome = false;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool state) {
    if (object) object->SetActive(state);
}
void SetActive(engine::Component* component, bool state) {
    if (component) component->gameObject().SetActive(state);
}
bool IsDuringAnyTutorial() {
    // With no tutorial manager, no tutorial counts as running.
    auto* tutorials = TutorialManager::Instance();
    return tutorials && tutorials->IsDuringAnyTutorial();
}
// Whether a press at the middle of the object would reach it: nothing is drawn over it.
bool Reachable(engine::Component* control) {
    return control && control->gameObject().activeInHierarchy() && engine::InputSimulator::WouldReach(control->gameObject());
}
bool IsGachaUnlocked() {
    // Without a StagesManager the gacha counts as locked.
    return StagesManager::instance && StagesManager::instance->IsStageFinished(UIMainScreen::kGachaUnlockStage);
}
// A persistent-layer exchange popup (not one of a scene's own).
bool IsPersistent(const CurrencyExchange* exchange) {
    auto* scene = exchange ? exchange->gameObject().scene() : nullptr;
    // Build index -1 marks the persistent layer; a null exchange or one without a scene gives
    // false.
    return scene && scene->buildIndex() == -1;
}

}  // namespace

// ---- creation ----

void UIMainScreen::Awake() {
    // A later copy leaves before it binds a button or subscribes a counter, so the first screen
    // stays the only one wired.
    if (instance && instance != this) {
        engine::Debug::Log("UIMainScreen already exist");
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    // -1 stands for no job when there is no MainGameFlow to take the id from.
    initialLoadJobID = MainGameFlow::instance ? MainGameFlow::instance->mainScreenInitJobID : -1;
    for (auto* label : {&m_gemLabel, &m_ticketLabel, &m_coinLabel, &m_moonstoneLabel})
        if (*label) (*label)->text = "";

    auto bind = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (button) button->onClick.Add(std::move(action), this);
    };
    // The number goes through ShowShopUI's page table: 0 opens page 0, 1 page 1, 4 page 2 and 5
    // page 3. The four currency buttons ignore presses during a tutorial, so that the shop does
    // not replace the page it is running on.
    bind(m_gemBtn, [this] { if (!IsDuringAnyTutorial()) OnClick_ShowShopUI(0); });
    bind(m_ticketBtn, [this] { if (!IsDuringAnyTutorial()) OnClick_ShowShopUI(1); });
    bind(m_coinBtn, [this] { if (!IsDuringAnyTutorial()) OnClick_ShowShopUI(4); });
    bind(m_moonstoneBtn, [this] { if (!IsDuringAnyTutorial()) OnClick_ShowShopUI(5); });
    bind(m_homeTopBtn, [this] { OnClick_ShowHomeUI(); });
    bind(m_homeBtn, [this] { OnClick_ShowHomeUI(); });
    bind(m_backBtn, [this] { BackBtnExcuteFunctionInStack(); });
    bind(m_faqBtn, [this] { OnClick_ShowFAQPopup(); });
    bind(m_bookmarkBtn, [this] { OnClick_ShowBookmarkUI(); });
    bind(m_shopBtn, [this] { OnClick_ShowShopUI(0); });
    SubscribeCounters();
}

void UIMainScreen::OnDestroy() {
    // A destroyed duplicate must neither unsubscribe counters it never subscribed nor clear the
    // first screen's instance.
    if (instance != this) return;
    UnsubscribeCounters();
    instance = nullptr;
}

void UIMainScreen::Start() { StartRoutine(IESetUp()); }

void UIMainScreen::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// One layer back: the topmost popup or page closes with its own close or later button; else the
// top bar's back button runs; else a page opened without one goes home. A popup whose buttons are
// still locked keeps the key from reaching what lies under it.
void UIMainScreen::OnBackKey() {
    for (auto* button : engine::FindObjectsOfType<engine::Button>()) {
        const std::string& name = button->gameObject().name();
        // Popups are recognised by their button's object name, so renaming such a button takes it
        // out of the back key's reach. The Reachable test picks the topmost one, as a button
        // covered by another popup fails it.
        if ((name == "CloseButton" || name == "LaterButton") && button->interactable && Reachable(button)) {
            button->onClick.Invoke();
            return;
        }
    }
    if (m_backBtn && m_backBtn->gameObject().activeInHierarchy()) {
        // A visible but covered back button still ends the search here: the key is swallowed and
        // does not fall through to the home button.
        if (Reachable(m_backBtn.get())) BackBtnExcuteFunctionInStack();
        return;
    }
    if (m_homePage && !m_homePage->activeSelf() && Reachable(m_homeBtn.get())) OnClick_ShowHomeUI();
}

// A page of the tab bar without a back action of its own: the back button leads home from it.
void UIMainScreen::BackToHomeFromPage() {
    EnableTopBarButtons(TopBars::kPage);
    // Entries may pile up: library and then bookmark leaves two. One back press is enough all the
    // same, because ShowHomeUI empties the whole stack.
    SetBackBtnFunction([this] {
        AudioManager::PlayClick();
        ShowHomeUI();
    });
}

// The set-up job stays open until a player is logged in and the balances were fetched once.
engine::Routine UIMainScreen::IESetUp() {
    if (engine::Prefs::HasKey("WallpaperCG"))
        engine::Debug::Log("Home wallpaper " + engine::Prefs::GetString("WallpaperCG"));
    // Not awaited, so a slow picture does not hold up the login wait or the job.
    if (engine::Prefs::HasKey("WallpaperCG")) LoadHomePageBG(engine::Prefs::GetString("WallpaperCG")).Forget();
    // Half the job is reported before login; the rest follows only after the fetch below.
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(initialLoadJobID, 0.5f);
    while (!platform::backend::BackendClient::Instance().IsClientLoggedIn()) co_await engine::WaitForSeconds(0.1f);
    // Awaited, so that the job reaches 1 only once the fetch has ended.
    if (auto* data = PlayFabUserDataManager::instance) co_await data->FetchInventory();
    if (SceneController::instance) SceneController::instance->UpdateJobProgress(initialLoadJobID, 1.f);
}

// ---- return routing ----

void UIMainScreen::OnEnable() {
    if (m_moneyArea) m_moneyArea->overrideSorting = false;
    if (firstTimeToHome) {
        firstTimeToHome = false;
        if (PlayFabUserDataManager::instance) PlayFabUserDataManager::instance->PlayerPrefsSetInt("FinishChapter1Once", 1);
    }
    auto* system = SystemController::instance;
    // The first flag found set decides and the others are left as they are, so only one route runs
    // per enable. The BackHome methods use SystemController::instance without a test and rely on a
    // check like this one.
    if (system && system->ShowBackHomeGallery) BackHomeGallery();
    else if (system && system->ShowBackHomeSideStories) BackHomeSideStories();
    else if (system && system->ShowBackHomeBookDetails) BackHomeBookDetail();
    else if (system && system->ShowBackHomeStagePageStoryMap) BackHomeStageStoryMap();
    else if (system && system->ShowBackHomeStagePageZoneList) BackHomeStageZoneList();
    else {
        ShowPopupsAtHome();
        ShowHomeUI();
    }
    EnableCurrency(2, engine::Prefs::HasKey("AIChatAvailable"));
    EnableCurrency(0, true);
    // Needed after every route: the stage routes open without DownBarColor, so the summoning tab
    // would keep its old look if its stage had just been finished.
    SummoningTabLook();
}

void UIMainScreen::BackHomeGallery() {
    auto& system = *SystemController::instance;
    // Copied first because the flag is set back to true below; true is thus the value the next
    // return starts from.
    const bool library = system.ShowBackHomeGalleryLibrary;
    system.ShowBackHomeGallery = false;
    ShowStoryProgress(library, true);
    system.ShowBackHomeGalleryLibrary = true;
    // Comes after the panel has been opened by ShowStoryProgress.
    if (auto* gallery = HalvgardStoryProgressDisplayer::instance) gallery->EnableBackButtonToBookDetails();
}

void UIMainScreen::BackHomeSideStories() {
    SystemController::instance->ShowBackHomeSideStories = false;
    ShowAffection(true);
}

void UIMainScreen::BackHomeStageStoryMap() {
    SystemController::instance->ShowBackHomeStagePageStoryMap = false;
    ShowStagePageStoryMap();
}

void UIMainScreen::BackHomeStageZoneList() {
    SystemController::instance->ShowBackHomeStagePageZoneList = false;
    ShowStagePageZoneList();
}

void UIMainScreen::BackHomeCardInventory() {
    SystemController::instance->ShowBackHomeCardInventory = false;
    ShowCardInventory();
}

void UIMainScreen::BackHomeQuestZone() {
    SystemController::instance->ShowBackHomeQuestZone = false;
    ShowStagePageQuestZone();
}

void UIMainScreen::BackHomeGacha() {
    SystemController::instance->ShowBackHomeGacha = false;
    ShowGacha();
}

void UIMainScreen::BackHomeMaterialShop() {
    SystemController::instance->ShowBackHomeMaterialShop = false;
    ShowShopUI(5);
}

// The book's details come back over home. The catalogue's details popup and the built-in shelf
// fill themselves; until a shelf is set the route only goes home.
engine::Task<> UIMainScreen::BackHomeBookDetail() {
    const std::string id = SystemController::instance ? SystemController::instance->bookID : std::string();
    // Only logs: home is shown below whether or not the offline parts are set.
    if (!id.empty() && id.find("Offline") != std::string::npos && (!offlineBookShelf || !offlineBook1 || !offlineBook2))
        engine::Debug::LogWarning("offlineBook component null , BackHomeBookDetail wont show");
    ShowHomeUI();
    co_return;
}

// At most one: the in-house advertisement once per run, else the daily login reward.
void UIMainScreen::ShowPopupsAtHome() {
    // No popup before chapter one is finished or while the chat tutorial is stored as 0. A missing
    // tutorial key reads as -1 and does not block. Marking the advertisement as shown drops it for
    // this run, so a later visit that passes this test goes straight to the daily reward.
    if (!engine::Prefs::HasKey("FinishChapter1Once") || engine::Prefs::GetInt("FinishChapter1Once") != 1 ||
        engine::Prefs::GetInt("AIChatTutorialComplete", -1) == 0) {
        isInHouseAdShown = true;
        return;
    }
    if (!isInHouseAdShown) {
        if (UIPopupInHouseAd::instance) UIPopupInHouseAd::instance->EnableContainer(true);
        // Set even when there is no advertisement popup, so the next visit moves on to the daily
        // reward. With both available, the first visit shows the advertisement and the second the
        // reward.
        isInHouseAdShown = true;
        return;
    }
    if (auto* reward = UIPopupReward::instance; reward && reward->IsDailyRewardAvailable())
        SetActive(reward->dailyLoginRewardPopup, true);
}

// ---- pages ----

bool UIMainScreen::DisableAllMainUI(std::function<void()> changingRoomConfirmUnsaveCallback) {
    // A preview in the changing room opened from home blocks the switch: the unsaved popup gets
    // the callback and no page is touched. Callers pass a lambda that repeats their own call with
    // the same arguments, so the wanted page can still open afterwards.
    if (auto* room = UIChangingRoomHotTorvane::instance;
        room && room->IsContainerActive() && room->isOpenFromHome() && room->IsPreviewing()) {
        room->EnableConfirmUnsavePopup(true, std::move(changingRoomConfirmUnsaveCallback));
        // On false the caller must return at once, or its page would open over the changing room.
        return false;
    }
    // From here on everything is closed, whichever page was open, so openers need not know where
    // the player came from. A new page has to be added here or it will stay under or over the
    // others.
    SetActive(m_libraryPage, false);
    SetActive(m_bookmarkPage, false);
    SetActive(m_homePage, false);
    if (m_faqPopup) m_faqPopup->EnableFAQPageCanvas(false);
    if (uIShop) uIShop->EnableShop(false);
    if (auto* affection = AffectionDisplayer::instance) affection->EnableAffectionDisplayPanel(false, true, false);
    if (rewardsDisplayer) rewardsDisplayer->EnableRewardsDisplayPanel(false);
    if (auto* gallery = HalvgardStoryProgressDisplayer::instance) gallery->EnableHalvgardStoryProgressPanel(false, true, false);
    if (closetNew) closetNew->EnableContainer(false, false, true, {}, false);
    if (auto* stages = StagesManager::instance) stages->CloseAllContainers();
    if (auto* sideStories = EventSideStoriesManager::instance) sideStories->EnableContainer(false);
    if (auto* chat = ChatList::instance) chat->EnableContainer(false);
    // The collection lies inside the pages' area, so a tab or the home button must not leave it over them.
    if (auto* cards = CardInventory::Instance(); cards && cards->IsContainerActive()) cards->EnableContainer(false);
    return true;
}

bool UIMainScreen::ShowHomeUI() {
    // Returns false without touching tabs or back stack when the changing room holds the switch.
    if (!DisableAllMainUI([this] { ShowHomeUI(); })) return false;
    SetActive(m_homePage, true);
    SetActive(floatingShop, true);
    SetActive(floatingAIChat, false);
    DownBarColor(kTabHome);
    // Home is the root: back actions of pages just closed must not run from here.
    backBtnFunctions.clear();
    if (auto* tutorials = TutorialManager::Instance()) tutorials->StartAIChatTutorial();
    return true;
}

void UIMainScreen::OnClick_ShowHomeUI() {
    AudioManager::PlayClick();
    ShowHomeUI();
}

void UIMainScreen::OnClick_ShowLibraryUI() {
    AudioManager::PlayClick();
    // Repeats the whole click handler, so the click sounds again when the switch is retried.
    if (!DisableAllMainUI([this] { OnClick_ShowLibraryUI(); })) return;
    SetActive(m_libraryPage, true);
    SetActive(floatingShop, true);
    SetActive(floatingGem, true);
    SetActive(floatingAIChat, false);
    BackToHomeFromPage();
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(true);
}

void UIMainScreen::OnClick_ShowBookmarkUI() {
    AudioManager::PlayClick();
    if (!DisableAllMainUI([this] { OnClick_ShowBookmarkUI(); })) return;
    SetActive(m_bookmarkPage, true);
    SetActive(floatingShop, true);
    SetActive(floatingGem, true);
    SetActive(floatingAIChat, false);
    DownBarColor(kTabBookmark);
    // Comes after DisableAllMainUI has succeeded; pushed earlier, a refused switch would leave a
    // back action for a page that never opened.
    BackToHomeFromPage();
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(true);
}

void UIMainScreen::OpenRewards() {
    if (!DisableAllMainUI([this] { OpenRewards(); })) return;
    if (rewardsDisplayer) rewardsDisplayer->EnableRewardsDisplayPanel(true);
    SetActive(floatingShop, true);
    SetActive(floatingAIChat, false);
    DownBarColor(kTabRewards);
    BackToHomeFromPage();
}

void UIMainScreen::ShowAffection(bool isSideStoriesForceCoverUp) {
    // The flag is captured by value, as the lambda may run long after this call has returned.
    if (!DisableAllMainUI([this, isSideStoriesForceCoverUp] { ShowAffection(isSideStoriesForceCoverUp); })) return;
    if (auto* affection = AffectionDisplayer::instance) affection->EnableAffectionDisplayPanel(true, true, isSideStoriesForceCoverUp);
    SetActive(floatingShop, false);
    SetActive(floatingAIChat, false);
    DownBarColor(kTabAffection);
}

void UIMainScreen::ShowStoryProgress(bool _showLibrary, bool _openFromStory) {
    if (!DisableAllMainUI([this, _showLibrary, _openFromStory] { ShowStoryProgress(_showLibrary, _openFromStory); }))
        return;
    if (auto* gallery = HalvgardStoryProgressDisplayer::instance)
        gallery->EnableHalvgardStoryProgressPanel(true, _showLibrary, _openFromStory);
    SetActive(floatingShop, false);
    SetActive(floatingAIChat, false);
    DownBarColor(kTabStoryProgress);
}

void UIMainScreen::OpenCloset(bool shouldChooseFaceAndSkin) {
    if (!DisableAllMainUI([this, shouldChooseFaceAndSkin] { OpenCloset(shouldChooseFaceAndSkin); })) return;
    if (closetNew) closetNew->EnableContainer(true, false, true, {}, shouldChooseFaceAndSkin);
    SetActive(floatingShop, false);
    SetActive(floatingAIChat, false);
    DownBarColor(kTabCloset);
}

void UIMainScreen::OpenEventSideStories() {
    if (!DisableAllMainUI([this] { OpenEventSideStories(); })) return;
    if (auto* sideStories = EventSideStoriesManager::instance) sideStories->EnableContainer(true);
    SetActive(floatingShop, false);
    SetActive(floatingAIChat, false);
    DownBarColor(kTabEventSideStories);
    EnableTopBarButtons(TopBars::kPage);
}

void UIMainScreen::OpenChatList() {
    // Checked before anything is closed, so a locked chat only shows its popup and the current
    // page stays.
    if (!engine::Prefs::HasKey("AIChatAvailable")) {
        if (FloatingAIChat::instance) FloatingAIChat::instance->EnableChatLockedPopup(true);
        return;
    }
    if (!DisableAllMainUI([this] { OpenChatList(); })) return;
    if (auto* chat = ChatList::instance) chat->EnableContainer(true);
    SetActive(floatingShop, false);
    SetActive(floatingAIChat, false);
    DownBarColor(kTabChatList);
}

void UIMainScreen::ShowShopUI(int _num) {
    if (!DisableAllMainUI([this, _num] { ShowShopUI(_num); })) return;
    SetActive(floatingShop, false);
    SetActive(floatingAIChat, false);
    for (auto* exchange : CurrencyExchange::allInstances)
        if (IsPersistent(exchange)) exchange->EnableContainer(false, {}, {});
    if (uIShop) {
        uIShop->EnableShop(true);
        uIShop->CheckRewardUI();
    }
    DownBarColor(kTabShop);
    // A number outside 0 to 5 still opens the shop but leaves its page unchanged. The test also
    // guards the table index below.
    if (_num < 0 || _num > 5 || !uIShop) return;
    // Six entry numbers share four pages: 2 leads to page 0 like 0, 3 to page 1 like 1, while 4
    // gives page 2 and 5 page 3.
    static constexpr int kPage[] = {0, 1, 0, 1, 2, 3};
    uIShop->ChangeShopPage(kPage[_num]);
}

void UIMainScreen::OnClick_ShowShopUI(int _num) {
    AudioManager::PlayClick();
    ShowShopUI(_num);
}

void UIMainScreen::ShowGacha() {
    // The lock is tested here too, not only in the tab's look, so any path that calls this meets
    // it.
    if (!IsGachaUnlocked()) {
        SetActive(m_gachaLockedPopup, true);
        return;
    }
    if (GachaUIManager::instance) GachaUIManager::instance->EnableContainer(true);
    if (auto* tutorials = TutorialManager::Instance()) tutorials->ProgressTutorialIfActive("Gacha", 1);
}

void UIMainScreen::ShowCardInventory() {
    // Opens over the current page without closing it; DisableAllMainUI takes it away again on the
    // next page switch.
    if (auto* cards = CardInventory::Instance()) cards->EnableContainer(true);
}

void UIMainScreen::ShowStagePageStoryMap() {
    auto* stages = StagesManager::instance;
    if (!stages) return;
    // The stage containers are closed first so that the map does not open together with the zone
    // list. Home and the other pages stay as they are beneath.
    if (stages->IsAnyContainerActive()) stages->CloseAllContainers();
    stages->EnableStoryMap(true, {}, -1, false);
}

void UIMainScreen::ShowStagePageZoneList() {
    auto* stages = StagesManager::instance;
    if (!stages) return;
    if (stages->IsAnyContainerActive()) stages->CloseAllContainers();
    stages->EnableStageZoneList(true, -1);
}

void UIMainScreen::ShowStagePageQuestZone() {
    auto* stages = StagesManager::instance;
    if (!stages) return;
    if (stages->IsAnyContainerActive()) stages->CloseAllContainers();
    // The same list as ShowStagePageZoneList, opened with 1 instead of -1.
    stages->EnableStageZoneList(true, 1);
}

void UIMainScreen::EnableGachaLockedPopup(bool state) { SetActive(m_gachaLockedPopup, state); }

void UIMainScreen::ButtonCloseGachaLockedPopup() {
    AudioManager::PlayClick();
    SetActive(m_gachaLockedPopup, false);
}

void UIMainScreen::UpdateGachaLockedTipsPopup() {
    if (!m_gachaLockedPopupDesc || !StagesManager::instance) return;
    // The label's own text is the format until it has been filled (a language change sets it again).
    const std::string current = m_gachaLockedPopupDesc->text;
    // For example, "Clear stage {0}" with number 12 is saved as the format and the label becomes
    // "Clear stage 12". The next call finds no "{0" in the label and fills the saved format again;
    // without the saved copy the number could never change.
    if (current.find("{0") != std::string::npos) gachaLockedTipsFormat_ = current;
    const int number = StagesManager::instance->GetMainStoryStageOrder(kGachaUnlockStage);
    m_gachaLockedPopupDesc->text = engine::Format(gachaLockedTipsFormat_, number);
}

// The FAQ page opens over home (only home's top bar has its button) with the back button on; its
// back action is the top one for as long as it shows.
void UIMainScreen::OnClick_ShowFAQPopup() {
    AudioManager::PlayClick();
    // A second press while the page shows would push a second back action for the same page.
    if (!m_faqPopup || m_faqPopup->IsShown()) return;
    m_faqPopup->EnableFAQPageCanvas(true);
    EnableTopBarButtons(TopBars::kPage);
    SetBackBtnFunction([this] {
        AudioManager::PlayClick();
        if (m_faqPopup) m_faqPopup->EnableFAQPageCanvas(false);
    });
}

void UIMainScreen::CloseFAQPopup() {
    // Closes through the back stack rather than hiding the page directly, so its entry goes too
    // and the top bar is restored. It relies on the page's own action being the top one.
    if (m_faqPopup && m_faqPopup->IsShown()) BackBtnExcuteFunctionInStack();
}

void UIMainScreen::OnClick_ShowEnergyExchangePopup() {
    AudioManager::PlayClick();
    for (auto* exchange : CurrencyExchange::allInstances) {
        if (!IsPersistent(exchange)) continue;
        exchange->OpenContainerForEnergy();
        // Only the first persistent exchange opens, even if several are registered.
        return;
    }
}

void UIMainScreen::OnClick_CoinExchangeUI() {
    if (InternetManager::instance) InternetManager::instance->CheckInternetConnection(true);
    engine::Popups::Show("UIPopupExchange");
}

// ---- bottom bar ----

void UIMainScreen::ButtonStagePageStoryMap() { AudioManager::PlayClick(); ShowStagePageStoryMap(); }
void UIMainScreen::ButtonShowCardInventory() { AudioManager::PlayClick(); ShowCardInventory(); }
void UIMainScreen::ButtonShowGacha() { AudioManager::PlayClick(); ShowGacha(); }
void UIMainScreen::ButtonAffection() { AudioManager::PlayClick(); ShowAffection(false); }
void UIMainScreen::ButtonStoryProgress() { AudioManager::PlayClick(); ShowStoryProgress(true, false); }
void UIMainScreen::ButtonRewards() { AudioManager::PlayClick(); OpenRewards(); }
void UIMainScreen::ButtonEventSideStories() { AudioManager::PlayClick(); OpenEventSideStories(); }
void UIMainScreen::ButtonChatList() { AudioManager::PlayClick(); OpenChatList(); }

void UIMainScreen::ButtonCloset() {
    // Opening it again would close and reopen the page, since OpenCloset starts by closing
    // everything.
    if (TabSelected(kTabCloset)) {
        engine::Debug::Log("Closet is already open. Ignoring double click.");
        return;
    }
    AudioManager::PlayClick();
    OpenCloset(false);
}

bool UIMainScreen::TabSelected(int index) const {
    // The lit icon itself is the record of the selected tab; there is no separate index. An index
    // out of range or an empty slot counts as not selected.
    return index >= 0 && static_cast<std::size_t>(index) < iconOn.size() && iconOn[static_cast<std::size_t>(index)] &&
           iconOn[static_cast<std::size_t>(index)]->activeSelf();
}

namespace {
void Tint(const engine::Ref<engine::GameObject>& icon, const engine::Color& color) {
    if (!icon) return;
    // An icon without an Image keeps its look.
    if (auto* image = icon->GetComponent<engine::Image>()) image->color = color;
}
void Colour(const engine::Ref<engine::Text>& label, const engine::Color& color) {
    if (label) label->color = color;
}
}  // namespace

// Tab 8, summoning, looks locked until its unlock stage is finished.
void UIMainScreen::DownBarColor(int index) {
    // iconOff sets the number of tabs. iconOn and downBarText may be shorter, so each is checked
    // against its own size.
    const std::size_t tabs = iconOff.size();
    const bool gacha = IsGachaUnlocked();
    for (std::size_t k = 0; k < tabs; ++k) {
        // Every tab is first put in its unselected state and the chosen one lit afterwards, so the
        // previous selection need not be known.
        SetActive(iconOff[k], true);
        if (k < iconOn.size()) SetActive(iconOn[k], false);
        const engine::Ref<engine::Text> label = k < downBarText.size() ? downBarText[k] : engine::Ref<engine::Text>();
        if (k != kTabGacha) {
            Colour(label, colorOff);
            continue;
        }
        Tint(iconOff[k], gacha ? engine::Color::white() : colorButtonDisable);
        Colour(label, gacha ? colorOff : colorDisable);
    }
    // An index outside the tabs leaves them all unselected.
    if (index < 0 || static_cast<std::size_t>(index) >= tabs) return;
    const auto at = static_cast<std::size_t>(index);
    SetActive(iconOff[at], false);
    if (at < iconOn.size()) SetActive(iconOn[at], true);
    if (at < downBarText.size()) Colour(downBarText[at], colorOn);
}

void UIMainScreen::SummoningTabLook() {
    // Index 8 needs at least nine icons; with eight the bar has no summoning tab and nothing is
    // painted.
    if (iconOff.size() <= kTabGacha) return;
    const engine::Ref<engine::Text> label = downBarText.size() > kTabGacha ? downBarText[kTabGacha] : engine::Ref<engine::Text>();
    if (IsGachaUnlocked()) {
        Tint(iconOff[kTabGacha], engine::Color::white());
        // Unlike DownBarColor this leaves the selection alone, so the label's colour has to follow
        // whether the tab is lit. While locked, the disabled colours win in either case.
        Colour(label, TabSelected(kTabGacha) ? colorOn : colorOff);
    } else {
        Tint(iconOff[kTabGacha], colorButtonDisable);
        Colour(label, colorDisable);
    }
}

// ---- top bar and back stack ----

void UIMainScreen::EnableTopBarButtons(const TopBar& bar) {
    SetActive(m_settingBtn.get(), bar.setting);
    SetActive(m_homeTopBtn.get(), bar.home);
    SetActive(m_backBtn.get(), bar.back);
    SetActive(m_faqBtn.get(), bar.faq);
    bool adsOn = false;
    // The remote settings are read only for a bar that asks for the ad button.
    if (bar.watchAd) {
        auto& config = platform::cloud::RemoteConfig::Instance();
        for (const char* key : {"RewardedAdInShop_Diamonds_Enabled", "RewardedAdInShop_Tickets_Enabled",
                                "RewardedAdInShop_Stars_Enabled"})
            if ((adsOn = config.GetValue(key).BooleanValue())) break;
    }
    SetActive(m_watchAdBtn.get(), adsOn);
    SetActive(m_gemBtn.get(), bar.diamonds);
    SetActive(m_ticketBtn.get(), bar.tickets);
    // The bar's wish alone is not enough: before the chat is available the button stays hidden
    // even with kHome, whose stars flag is true.
    SetActive(m_coinBtn.get(), bar.stars && engine::Prefs::HasKey("AIChatAvailable"));
}

void UIMainScreen::SetBackBtnFunction(std::function<void()> func) {
    // An empty function is dropped, since calling it from the stack later would throw.
    if (func) backBtnFunctions.push_back(std::move(func));
}

void UIMainScreen::PopBackBtnFunction() {
    // Removes the newest action without running it and leaves the top bar as it is.
    if (!backBtnFunctions.empty()) backBtnFunctions.pop_back();
}

void UIMainScreen::BackBtnExcuteFunctionInStack() {
    if (!backBtnFunctions.empty()) {
        // Moved out and popped before it runs, because the action may change the stack itself: the
        // one from BackToHomeFromPage calls ShowHomeUI, which clears it. Run in place, the
        // function would be destroyed while executing, and a pop afterwards could remove the wrong
        // entry.
        auto top = std::move(backBtnFunctions.back());
        backBtnFunctions.pop_back();
        top();
    }
    // Tested after the action, so a stack it has emptied also brings back home's bar. While
    // entries remain the bar is not changed here, as a page below is still open; a press with
    // nothing stacked just restores home's bar.
    if (backBtnFunctions.empty()) EnableTopBarButtons(TopBars::kHome);
}
