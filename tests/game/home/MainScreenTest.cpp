// The main screen: top-bar patterns and the back stack, tab colours, the summoning and chat locks,
// the return routing and the home popups, the dress-up room's leave prompt, and the counters'
// timelines on the virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/headless/ScreenView.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/events/InputSimulator.h"
#include "game/cards/GachaUIManager.h"
#include "game/chat/ChatList.h"
#include "game/economy/RewardsDisplayer.h"
#include "game/economy/UIPopupReward.h"
#include "game/economy/UIShop.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/CacheBookShelf.h"
#include "game/home/FloatingAIChat.h"
#include "game/home/ParticleController.h"
#include "game/home/UIMainScreen.h"
#include "game/home/UIPopupInHouseAd.h"
#include "game/scenes/main/HomeScreen.h"
#include "game/stages/StagesManager.h"
#include "game/story/characters/UIChangingRoomHotTorvane.h"
#include "game/story/reader/AffectionDisplayer.h"
#include "game/story/reader/HalvgardStoryProgressDisplayer.h"
#include "tests/support/EngineFixture.h"

namespace mainscreen_test {
namespace {

using engine::Prefs;

// Fixture that boots one scene holding the managers, the home shell and the bookshelf controller.
// googletest builds it anew and runs SetUp for each test. The helpers that read the screen are
// static, so the captureless lambdas in the page table further down can call them too.
class MainScreen : public EngineFixture {
protected:
    // The base fixture is set up before Boot is called on it. The single frame at the end lets the
    // home screen go through its first enable, so each test body starts from a home screen that
    // has already chosen its page and used up its first popup call.
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"QVExampleBookshelf", [](engine::Scene& scene) {
                   auto& managers = scene.CreateObject("Managers");
                   managers.AddComponent<SystemController>();
                   managers.AddComponent<PlayFabUserDataManager>();
                   managers.AddComponent<PlayFabTitleDataManager>();
                   // The window is a plain child object, which gives the manager something to
                   // switch without building the real popup.
                   managers.AddComponent<InternetManager>().noInternetPopupWindow = &managers.CreateChild("NoInternet");
                   game::BuildHomeShell(scene);
                   scene.CreateObject("CacheBookshelfController").AddComponent<CacheBookshelfController>();
               }}});
        RunFrames(1);
    }
    // These three accessors dereference singleton pointers, so they may be used after SetUp has
    // booted the scene and not before.
    static UIMainScreen& home() { return *UIMainScreen::instance; }
    static SystemController& system() { return *SystemController::instance; }
    static PlayFabUserDataManager& data() { return *PlayFabUserDataManager::instance; }
    // Leaving the main scene and coming back.
    void ComeHome() {
        // Switching the bookshelf off and on again makes the home screen's enable run a second
        // time, which is where the return flags and the home popups are handled. The frame after
        // each switch lets it take effect before the next step.
        CacheBookShelf::instance->StartupBookshelf(false);
        RunFrames(1);
        CacheBookShelf::instance->StartupBookshelf(true);
        RunFrames(1);
    }
    // Settings, home, back, FAQ, diamonds, energy, shards (the watch-ad button follows remote config).
    static std::string TopBar() {
        // Builds one character per button, '1' for on, so a whole bar is compared in one string.
        // "0010111" reads as back, diamonds, energy and shards on, with settings, home and FAQ
        // off. It reads activeSelf, the button's own switch, so a hidden parent does not change
        // the result.
        std::string flags;
        for (const auto* button : {home().m_settingBtn.get(), home().m_homeTopBtn.get(), home().m_backBtn.get(),
                                   home().m_faqBtn.get(), home().m_gemBtn.get(), home().m_ticketBtn.get(),
                                   home().m_coinBtn.get()})
            flags += button->gameObject().activeSelf() ? '1' : '0';
        return flags;
    }
    // Unlike TopBar this asks activeInHierarchy, so a page under a hidden parent counts as not
    // shown. An empty reference also gives false.
    static bool Shows(const engine::Ref<engine::GameObject>& page) { return page && page->activeInHierarchy(); }
    // The selected tab is the first one whose lit icon is on, and -1 means that none is lit. The
    // index matches the kTab constants it is compared with.
    static int SelectedTab() {
        for (std::size_t k = 0; k < home().iconOn.size(); ++k)
            if (home().iconOn[k]->activeSelf()) return static_cast<int>(k);
        return -1;
    }
    static const std::string kHome;
};
// The resting bar of the home page: settings, FAQ and the three currencies on, the home and back
// buttons off.
const std::string MainScreen::kHome = "1001111";

TEST_F(MainScreen, TheFirstEnableShowsHomeAndTheTextViewShowsCountersTabsAndPage) {
    EXPECT_TRUE(Shows(home().m_homePage));
    EXPECT_EQ(SelectedTab(), UIMainScreen::kTabHome);
    data().onDiamondsUpdated.Invoke(120, true);
    data().onEnergyUpdated.Invoke(7, true);
    const auto view = engine::ScreenView::Describe();
    // Each text may stand anywhere in the described screen; the whole view is printed when one is
    // absent.
    for (const char* text : {"120", "7", "●"})
        EXPECT_NE(view.find(text), std::string::npos) << text << "\n" << view;
}

TEST_F(MainScreen, TheBackStackRunsTheTopActionAndAnEmptyStackRestoresTheHomeBar) {
    Prefs::SetInt("AIChatAvailable", 1);
    // The call takes eight switches while TopBar reports seven buttons. The true in sixth place is
    // diamonds, which is the fifth character of "0110100".
    home().EnableTopBarButtons(false, true, true, false, false, true, false, false);
    EXPECT_EQ(TopBar(), "0110100");
    home().BackBtnExcuteFunctionInStack();  // nothing to run
    EXPECT_EQ(TopBar(), kHome);

    int ran = 0;
    // An empty function is not pushed, so the stack cannot hold an entry that does nothing.
    home().SetBackBtnFunction(nullptr);
    EXPECT_EQ(home().BackStackSize(), 0u);
    home().SetBackBtnFunction([&] { ++ran; });
    // The action captures itself by reference in order to push itself again, so this variable has
    // to outlive its stack entries. It is declared as std::function because a lambda held by auto
    // could not name itself.
    std::function<void()> again = [&] {
        ++ran;
        home().SetBackBtnFunction(again);
    };
    home().SetBackBtnFunction(again);
    home().EnableTopBarButtons(false, false, true, false, false, true, false, false);
    // The stack holds the plain action with the self-pushing one on top. Running the top takes one
    // entry off and the action puts one back, so the size is 2 again and the bar keeps its state.
    home().BackBtnExcuteFunctionInStack();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(home().BackStackSize(), 2u) << "the action pushed itself again";
    EXPECT_EQ(TopBar(), "0010100") << "not reset while the stack holds entries";
    // Drops the self-pushed entry without running it, so ran stays 1. The back key then runs the
    // plain action, which brings ran to 2, empties the stack and restores the home bar.
    home().PopBackBtnFunction();
    engine::InputSimulator::PressKey(engine::KeyCode::Escape);
    RunFrames(2);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(home().BackStackSize(), 0u);
    EXPECT_EQ(TopBar(), kHome);
}

TEST_F(MainScreen, OpenersHideThePagesSelectTheirTabAndSetTheirTopBar) {
    // With this key at 1 OpenChatList shows the list. The locking test below leaves it unset and
    // gets the locked popup from the same call.
    Prefs::SetInt("AIChatAvailable", 1);
    home().OpenRewards();
    EXPECT_TRUE(home().rewardsDisplayer->IsPanelActive());
    EXPECT_FALSE(Shows(home().m_homePage));
    EXPECT_EQ(SelectedTab(), UIMainScreen::kTabRewards);
    EXPECT_EQ(TopBar(), "0010111") << "the panel's way back";

    // Goes straight from one page to another without a step back, so the opener itself has to
    // close the rewards panel.
    home().ShowAffection(false);
    EXPECT_FALSE(home().rewardsDisplayer->IsPanelActive());
    EXPECT_TRUE(AffectionDisplayer::instance->IsPanelActive());
    EXPECT_EQ(TopBar(), "0010111");
    EXPECT_EQ(SelectedTab(), UIMainScreen::kTabAffection);
    home().BackBtnExcuteFunctionInStack();
    EXPECT_TRUE(Shows(home().m_homePage));
    EXPECT_EQ(TopBar(), kHome);

    home().OpenChatList();
    EXPECT_TRUE(ChatList::instance->IsContainerActive());
    EXPECT_EQ(TopBar(), "0010001");

    // Shop pages: 0 diamonds, 1 energy, 2 shards, 3 materials; other numbers keep the last page.
    struct Case {
        int num, page;
    };
    // The order of the cases matters, since an unknown number is judged by the page before it. 5
    // opens page 3, then 6 and -1 must leave it at 3. The closing 0 must move it to page 0, which
    // shows that 0 is a real choice and not another ignored number.
    for (const auto& [num, page] : std::vector<Case>{{1, 1}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 3}, {-1, 3}, {0, 0}}) {
        home().ShowShopUI(num);
        EXPECT_EQ(home().uIShop->currentPage, page) << num;
    }
    EXPECT_TRUE(home().uIShop->IsContainerActive());
    EXPECT_EQ(SelectedTab(), UIMainScreen::kTabShop);
    EXPECT_EQ(TopBar(), "0010111");
}

// No page or popup of the home shell is left without a way back: each closes with its back (the
// top bar's back button, or the popup's own close button) and with the back key, back to home.
TEST_F(MainScreen, EveryPageAndPopupClosesWithBackAndWithTheBackKey) {
    Prefs::SetInt("AIChatAvailable", 1);
    Prefs::SetInt("DailyReward", 99991231);  // claimed: closing the advertisement offers nothing after it
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* popup;  // the popup's object under the home holder, or none for a page
    };
    // Each entry opens its page or popup from home by the same call the game uses or by switching
    // the popup on directly. A null popup path means the page is left by the top bar's back
    // button.
    const std::vector<Case> cases{
        {"saved", [] { home().OnClick_ShowBookmarkUI(); }, nullptr},
        {"library", [] { home().OnClick_ShowLibraryUI(); }, nullptr},
        {"rewards", [] { home().OpenRewards(); }, nullptr},
        {"shop", [] { home().ShowShopUI(0); }, nullptr},
        {"characters", [] { home().ShowAffection(false); }, nullptr},
        {"gallery", [] { home().ShowStoryProgress(true, false); }, nullptr},
        {"closet", [] { home().OpenCloset(false); }, nullptr},
        {"side stories", [] { home().OpenEventSideStories(); }, nullptr},
        {"chat", [] { home().OpenChatList(); }, nullptr},
        {"cards", [] { home().ShowCardInventory(); }, nullptr},
        {"summoning", [] {
             // Without the finished stage ShowGacha would open the locked popup instead of the
             // page. The stage stays finished for the later cases, so the "summoning locked" entry
             // opens its popup directly.
             StagesManager::instance->SetStageFinished(UIMainScreen::kGachaUnlockStage, false);
             home().ShowGacha();
         }, nullptr},
        {"story map", [] { home().ShowStagePageStoryMap(); }, nullptr},
        {"zone list", [] { home().ShowStagePageZoneList(); }, nullptr},
        {"FAQ", [] { home().OnClick_ShowFAQPopup(); }, nullptr},
        {"summoning locked", [] { home().EnableGachaLockedPopup(true); }, "HomePopups/GachaLockedPopup"},
        {"chat locked", [] { FloatingAIChat::instance->EnableChatLockedPopup(true); }, "HomePopups/ChatLockedPopup"},
        {"daily reward", [] { UIPopupReward::instance->dailyLoginRewardPopup->SetActive(true); }, "HomePopups/DailyRewardPopup"},
        {"in-house ad", [] { UIPopupInHouseAd::instance->EnableContainer(true); }, "HomePopups/InHouseAdPopup"},
        {"energy exchange", [] { home().OnClick_ShowEnergyExchangePopup(); }, "HomePopups/ExchangePopup"},
    };
    // The library button serves as a probe for the home page: a tap reaches it when home is
    // uncovered, and fails to reach it while a page or popup lies on top.
    auto& library = *home().m_libraryBtn;
    for (const auto& c : cases) {
        for (const bool key : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (key ? ", back key" : ", back"));
            c.open();
            RunFrames(2);
            // Proves that something did open before the way back is tried; otherwise a case whose
            // opener did nothing would pass. As an ASSERT it ends the whole test, not just this
            // case.
            ASSERT_FALSE(engine::InputSimulator::WouldReach(library.gameObject())) << "something is over home";
            if (key) {
                engine::InputSimulator::PressKey(engine::KeyCode::Escape);
            } else if (c.popup) {
                // The popups share one layout below their own object, so a single path suffix
                // finds the close button of each. A new popup in the table needs the same layout.
                auto* close = CacheBookShelf::instance->gameObject().Find(std::string(c.popup) + "/Window/Panel/CloseButton");
                ASSERT_NE(close, nullptr);
                EXPECT_TRUE(engine::InputSimulator::Tap(*close));
            } else {
                // A simulated tap, not a direct call, so the back button must also be reachable on
                // top of the open page.
                EXPECT_TRUE(engine::InputSimulator::Tap(home().m_backBtn->gameObject()));
            }
            RunFrames(3);
            EXPECT_TRUE(Shows(home().m_homePage));
            EXPECT_TRUE(engine::InputSimulator::WouldReach(library.gameObject())) << engine::ScreenView::Describe();
            EXPECT_EQ(TopBar(), kHome);
            EXPECT_EQ(home().BackStackSize(), 0u);
            // The checks above are EXPECTs and let the loop go on after a failure. Showing home
            // again gives the next case a clean start.
            home().ShowHomeUI();
        }
    }
    // The FAQ page's own close button is its back button's twin.
    home().OnClick_ShowFAQPopup();
    RunFrames(1);
    auto* faqClose = CacheBookShelf::instance->gameObject().Find("HomeCanvas/FAQ/FAQPage/CloseButton");
    ASSERT_NE(faqClose, nullptr);
    EXPECT_TRUE(engine::InputSimulator::Tap(*faqClose));
    RunFrames(2);
    EXPECT_EQ(TopBar(), kHome);
    EXPECT_EQ(home().BackStackSize(), 0u);
    EXPECT_TRUE(engine::InputSimulator::WouldReach(library.gameObject()));
}

TEST_F(MainScreen, SummoningAndChatStayLockedUntilTheirStagesAndTheTabLooksLocked) {
    // Label and icon of the summoning tab in its unselected state. Both colour checks are made
    // with the rewards tab selected, so they compare locked with unlocked and not with the
    // selected look.
    const auto& label = home().downBarText[UIMainScreen::kTabGacha];
    auto* icon = home().iconOff[UIMainScreen::kTabGacha]->GetComponent<engine::Image>();
    home().OpenRewards();
    EXPECT_EQ(label->color, home().colorDisable);
    EXPECT_EQ(icon->color, home().colorButtonDisable);

    // The stage number in the popup is the stage's place in its zone and not the number in its id.
    // "stage_story_main_004" is third in this list, and the D2 format pads 3 to "03".
    PlayFabTitleDataManager::instance->stageMapArrangementSO->stageMapArrangementList = {
        {"zone_main_001", "Main", {"stage_story_main_001", "stage_battle_main_normal_001", "stage_story_main_004"}}};
    home().m_gachaLockedPopupDesc->text = "Finish stage {0:D2} first.";  // the translation
    home().ShowGacha();
    EXPECT_TRUE(Shows(home().m_gachaLockedPopup));
    EXPECT_EQ(home().m_gachaLockedPopupDesc->text.get(), "Finish stage 03 first.") << "filled as it opens";
    EXPECT_TRUE(home().rewardsDisplayer->IsPanelActive()) << "the other pages stay";
    EXPECT_FALSE(GachaUIManager::instance->IsContainerActive());
    // The label now holds the finished sentence and no longer the {0:D2} placeholder, so a
    // repeated update must leave it whole.
    home().UpdateGachaLockedTipsPopup();
    EXPECT_EQ(home().m_gachaLockedPopupDesc->text.get(), "Finish stage 03 first.") << "the format is kept";
    home().ButtonCloseGachaLockedPopup();

    home().OpenChatList();
    EXPECT_TRUE(Shows(FloatingAIChat::instance->chatLockedPopup));
    EXPECT_TRUE(home().rewardsDisplayer->IsPanelActive());

    // This is the stage the popup asked for; once it is finished the same ShowGacha call opens the
    // page.
    StagesManager::instance->SetStageFinished("stage_story_main_004", false);
    home().ShowGacha();
    EXPECT_TRUE(GachaUIManager::instance->IsContainerActive());
    home().OpenRewards();
    EXPECT_EQ(label->color, home().colorOff);
    EXPECT_EQ(icon->color, engine::Color::white());
}

TEST_F(MainScreen, ReturnRoutingOpensTheFirstFlaggedPageInItsOrder) {
    // Two pages are flagged at once. One return opens one page and clears that page's flag: the
    // gallery goes first and the story map waits for the next ComeHome.
    system().ShowBackHomeGallery = true;
    system().ShowBackHomeGalleryLibrary = false;
    system().ShowBackHomeStagePageStoryMap = true;
    ComeHome();
    auto& gallery = *HalvgardStoryProgressDisplayer::instance;
    EXPECT_TRUE(gallery.IsPanelActive());
    EXPECT_FALSE(gallery.showLibrary);
    EXPECT_TRUE(gallery.openFromStory);
    EXPECT_TRUE(gallery.backButtonToBookDetails);
    // The library choice is used for one return and then goes back to true, so a later gallery
    // return is not affected by the false set above.
    EXPECT_TRUE(system().ShowBackHomeGalleryLibrary);
    EXPECT_FALSE(system().ShowBackHomeGallery);
    EXPECT_TRUE(system().ShowBackHomeStagePageStoryMap) << "left for the next return";

    ComeHome();
    EXPECT_TRUE(StagesManager::instance->storyMapContainer->activeSelf());
    EXPECT_FALSE(system().ShowBackHomeStagePageStoryMap);
    // Compares the first four buttons, settings to FAQ, and leaves the currencies out of the
    // check.
    EXPECT_EQ(TopBar().substr(0, 4), "0010");
    home().BackBtnExcuteFunctionInStack();
    EXPECT_FALSE(StagesManager::instance->IsAnyContainerActive());

    // Side stories come before the zone list, again one page for each return. They are shown by
    // the affection panel, which is why that panel is the one checked.
    system().ShowBackHomeSideStories = true;
    system().ShowBackHomeStagePageZoneList = true;
    ComeHome();
    EXPECT_TRUE(AffectionDisplayer::instance->IsPanelActive());
    ComeHome();
    EXPECT_TRUE(StagesManager::instance->zoneListContainer->activeSelf());

    // The book-details route leaves its flag; with no book only home shows.
    system().ShowBackHomeBookDetails = true;
    system().bookID = "";
    ComeHome();
    EXPECT_TRUE(Shows(home().m_homePage));
    EXPECT_TRUE(system().ShowBackHomeBookDetails);
    // An id is set now, but its book component is not found: the route logs a warning and home
    // stays on screen.
    system().bookID = "Offline1";
    ComeHome();
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "offlineBook component null , BackHomeBookDetail wont show"));
    EXPECT_TRUE(Shows(home().m_homePage));
}

TEST_F(MainScreen, AtMostOneHomePopupAndTheInHouseAdOnlyOnAQualifyingFirstCall) {
    // The first enable of this run had no "FinishChapter1Once": the advertisement lost its turn.
    EXPECT_TRUE(home().isInHouseAdShown);
    Prefs::SetInt("FinishChapter1Once", 1);
    // The key now qualifies, but the advertisement's turn is already marked as used, so this
    // return goes on to the daily reward.
    ComeHome();
    EXPECT_FALSE(UIPopupInHouseAd::instance->container->activeSelf());
    EXPECT_TRUE(UIPopupReward::instance->dailyLoginRewardPopup->activeSelf());
    UIPopupReward::instance->dailyLoginRewardPopup->SetActive(false);

    home().isInHouseAdShown = false;  // as on a run that starts with the key already 1
    Prefs::SetInt("AIChatTutorialComplete", 0);
    home().ShowPopupsAtHome();
    EXPECT_FALSE(UIPopupInHouseAd::instance->container->activeSelf()) << "the chat tutorial blocks the popups";
    // Set back before the second call as well, so that the tutorial key is the one thing that
    // differs between the two calls.
    home().isInHouseAdShown = false;
    // A deleted key does not block the popups, while a stored 0 does: a player who has not begun
    // the chat tutorial is treated differently from one who is in it.
    Prefs::DeleteKey("AIChatTutorialComplete");
    home().ShowPopupsAtHome();
    EXPECT_TRUE(UIPopupInHouseAd::instance->container->activeSelf());
    EXPECT_FALSE(UIPopupReward::instance->dailyLoginRewardPopup->activeSelf()) << "one popup at a time";
    // Closing through the popup's own handler is what brings up the daily reward. Switching the
    // container off directly would skip that step.
    UIPopupInHouseAd::instance->OnClick_ClosePopup();
    EXPECT_TRUE(UIPopupReward::instance->dailyLoginRewardPopup->activeSelf()) << "the daily reward follows";
    UIPopupReward::instance->dailyLoginRewardPopup->SetActive(false);

    Prefs::SetInt("DailyReward", 99991231);
    home().ShowPopupsAtHome();
    EXPECT_FALSE(UIPopupReward::instance->dailyLoginRewardPopup->activeSelf()) << "claimed today";
}

TEST_F(MainScreen, TheFirstHomeAfterAChapterMarksChapterOneFinished) {
    // The stored 0 shows that a plain return leaves the key alone. Once firstTimeToHome is set,
    // the next return writes 1 and clears the flag, so the mark is made a single time.
    Prefs::SetInt("FinishChapter1Once", 0);
    ComeHome();
    EXPECT_EQ(Prefs::GetInt("FinishChapter1Once"), 0);
    home().firstTimeToHome = true;
    ComeHome();
    EXPECT_EQ(Prefs::GetInt("FinishChapter1Once"), 1);
    EXPECT_FALSE(home().firstTimeToHome);
}

TEST_F(MainScreen, OpenersWaitForTheDressUpRoomsPromptAndRunAgainAfterADiscard) {
    home().OpenCloset(false);
    auto& room = *UIChangingRoomHotTorvane::instance;
    EXPECT_TRUE(room.IsContainerActive());
    EXPECT_EQ(SelectedTab(), UIMainScreen::kTabCloset);
    // Set by hand to stand for a changed outfit that is not saved; this flag makes the room ask
    // before it closes.
    room.hasUnsavedPreview = true;
    home().ButtonCloset();
    EXPECT_TRUE(logs().Contains("Closet is already open. Ignoring double click."));

    // The opener stops at the prompt: the room stays open and the rewards panel stays closed until
    // the player decides.
    home().OpenRewards();
    // A room built without a prompt object passes this check; the lines after it still require
    // that the room holds the opener back.
    EXPECT_TRUE(room.confirmUnsavePopup ? room.confirmUnsavePopup->activeSelf() : true);
    EXPECT_TRUE(room.IsContainerActive());
    EXPECT_FALSE(home().rewardsDisplayer->IsPanelActive());
    EXPECT_TRUE(home().m_moneyArea->overrideSorting) << "the currencies stay above the prompt";

    room.OnClick_DiscardPreviews();
    EXPECT_FALSE(room.IsContainerActive());
    EXPECT_TRUE(home().rewardsDisplayer->IsPanelActive()) << "the opener ran again";
    EXPECT_EQ(SelectedTab(), UIMainScreen::kTabRewards);

    // The room's back action meets the prompt too and stays on the stack.
    home().OpenCloset(false);
    room.hasUnsavedPreview = true;
    // The count is taken before the back action runs, because the action must still be there when
    // the prompt holds it up. Saving then completes the way home and leaves the stack empty.
    const auto entries = home().BackStackSize();
    home().BackBtnExcuteFunctionInStack();
    EXPECT_EQ(home().BackStackSize(), entries);
    EXPECT_TRUE(room.IsContainerActive());
    room.OnClick_SavePreviews();
    EXPECT_TRUE(Shows(home().m_homePage));
    EXPECT_EQ(home().BackStackSize(), 0u);
}

// ---- counters ----

TEST_F(MainScreen, AFetchOrAFirstValueShowsAtOnceAndEnergyBeyondAMillionIsInfinite) {
    // The second argument marks a fetched value when true. Here it is false, yet the number
    // appears at once because there is no earlier text to animate from.
    data().onDiamondsUpdated.Invoke(120, false);  // the text was empty
    EXPECT_EQ(home().m_gemLabel->text.get(), "120");
    data().onDiamondsUpdated.Invoke(130, true);
    EXPECT_EQ(home().m_gemLabel->text.get(), "130");
    EXPECT_FALSE(home().m_moneyArea->overrideSorting);
    // The limit itself still shows as digits; the sign begins at 1,000,001. That second value
    // arrives as a change, so its text comes after the bounce and the test waits for it.
    data().onEnergyUpdated.Invoke(1'000'000, true);
    EXPECT_EQ(home().m_ticketLabel->text.get(), "1000000");
    data().onEnergyUpdated.Invoke(1'000'001, false);
    ASSERT_TRUE(RunUntil([] { return home().m_ticketLabel->text.get() == "∞"; }, 2));

    EXPECT_EQ(UIMainScreen::EnergyTimerText(engine::TimeSpan(0, 3, 7)), "03:07");
    // Hours are folded into the minutes: 2 hours and 5 minutes give 125, followed by the seconds.
    EXPECT_EQ(UIMainScreen::EnergyTimerText(engine::TimeSpan(2, 5, 5)), "125:05");
    data().onEnergyTimerUpdated.Invoke(engine::TimeSpan(0, 3, 7));
    EXPECT_EQ(home().homeStartStoryEnergyTimerText->text.get(), "03:07");
    // A timer at zero does not overwrite the text, so the last running value stays.
    data().onEnergyTimerUpdated.Invoke(engine::TimeSpan(0, 0, 0));
    EXPECT_EQ(home().homeStartStoryEnergyTimerText->text.get(), "03:07");
}

TEST_F(MainScreen, AChangeBouncesThenShowsAndKeepsTheCurrencyAreaRaisedAWhile) {
    // Sets a shown value first, since the next Invoke would otherwise count as a first value and
    // skip the bounce.
    data().onDiamondsUpdated.Invoke(120, true);
    data().onDiamondsUpdated.Invoke(150, false);
    EXPECT_TRUE(home().m_moneyArea->overrideSorting);
    EXPECT_EQ(home().m_moneyArea->sortingOrder, 10);
    // The waits add up from the change: at 0.2 the old text stands, at 0.5 the new one. At 1.8 the
    // area is still raised and at 2.1 it is down. Altering a bounce or hold time means checking
    // these windows again.
    RunFor(0.2);
    EXPECT_EQ(home().m_gemLabel->text.get(), "120") << "the bounce has not ended";
    RunFor(0.3);
    EXPECT_EQ(home().m_gemLabel->text.get(), "150");
    RunFor(1.3);
    EXPECT_TRUE(home().m_moneyArea->overrideSorting);
    RunFor(0.3);
    EXPECT_FALSE(home().m_moneyArea->overrideSorting);
}

TEST_F(MainScreen, AChangeDuringTheDiamondEffectWaitsForItsArrivalAndItsEnd) {
    data().onDiamondsUpdated.Invoke(120, true);
    auto& effect = *ParticleController::instance->getGemParticleEffect;
    ParticleController::instance->ShowGetGemEffect(20);
    // The rate is the count plus one, so 20 diamonds give 21.
    EXPECT_FLOAT_EQ(effect.emission.rateOverTime, 21.f);
    // Lets the effect get under way, so the change below arrives while it is running.
    RunFrames(1);
    data().onDiamondsUpdated.Invoke(200, false);
    // -1 means not seen yet. The loop steps one frame at a time, for at most five seconds of
    // virtual time, and notes the first frame at which each event is seen.
    double stoppedAt = -1, shownAt = -1;
    for (double t = 0; t < 5 && shownAt < 0; t += 1.0 / 60) {
        RunFrames(1);
        if (stoppedAt < 0 && effect.isStopped()) stoppedAt = t;
        if (home().m_gemLabel->text.get() == "200") shownAt = t;
    }
    // Without this a stop that was never seen would leave -1, and any shown time would count as
    // later. If the text never changes, shownAt stays -1 and the next check fails.
    ASSERT_GE(stoppedAt, 0);
    EXPECT_GT(shownAt, stoppedAt) << "the text waits for the effect to stop and the bounce loop to end";
}

TEST_F(MainScreen, EnableCurrencySwitchesTheButtonItsAttractorAndTheShopsShardsPage) {
    // Number 2 is shards and 3 is moonstones. The attractor is the button's opposite: enabled
    // while the button is hidden and disabled while it shows. For shards the shop's page button
    // follows too.
    home().EnableCurrency(2, false);
    EXPECT_FALSE(home().m_coinBtn->gameObject().activeSelf());
    EXPECT_TRUE(home().m_coinAttractor->enabled());
    EXPECT_FALSE(home().uIShop->starPageBtn->activeSelf());
    home().EnableCurrency(3, true);
    EXPECT_TRUE(home().m_moonstoneBtn->gameObject().activeSelf());
    EXPECT_FALSE(home().m_moonstoneAttractor->enabled());
    // A number outside the currencies used above; the check is on the log line that carries it.
    home().EnableCurrency(7, true);
    EXPECT_TRUE(logs().Contains("UIMainScreen top bar enable currency 7"));
}

TEST_F(MainScreen, RewardEffectsClampTheirRate) {
    struct Case {
        int count;
        float rate;
    };
    // The rate is count + 1 held between 0 and 500. 499 reaches the upper limit exactly, 10000 is
    // cut to it, and -5 would give -4 and is raised to 0.
    for (const auto& [count, rate] : std::vector<Case>{{0, 1}, {499, 500}, {10000, 500}, {-5, 0}})
        EXPECT_FLOAT_EQ(ParticleController::EmissionRate(count), rate) << count;
}

}  // namespace
}  // namespace mainscreen_test
