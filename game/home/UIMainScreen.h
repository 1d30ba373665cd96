#pragma once
// The main scene's one navigation hub: the home pages (home, bookmark, library), the openers of
// every other home page, the bottom tab bar's colours, the top bar's buttons and the back stack
// its back button runs. Each time it is enabled (the player comes home) it reopens the page that
// the leaving scene flagged on SystemController, in the order gallery, side stories, book details,
// story map, zone list, and otherwise shows home with at most one home popup.
//
// It lives for the whole run under CacheBookShelf; the four counters of its top bar are in
// UIMainScreenCounters.cpp.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "engine/core/time/TimeSpan.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/UIParticleAttractor.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/text/Text.h"
#include "game/home/TopBar.h"

class UIChangingRoomHotTorvane;
class UIFAQPopup;
class UIOfflineBook;
class UIOfflineBookshelf;
class UIShop;
class RewardsDisplayer;
namespace Tavrek::Story {
class ChapterList;
}

class UIMainScreen : public engine::Component {
public:
    static UIMainScreen* instance;

    // Tab numbers (indices into downBarText, iconOn, iconOff).
    enum Tab {
        kTabHome = 0, kTabBookmark = 1, kTabRewards = 2, kTabShop = 3, kTabAffection = 4, kTabStoryProgress = 5,
        kTabCloset = 6, kTabGacha = 8, kTabEventSideStories = 9, kTabChatList = 10,
    };
    static constexpr const char* kGachaUnlockStage = "stage_story_main_004";

    // --- editor data ---
    engine::Ref<engine::Button> m_faqBtn;
    engine::Ref<UIFAQPopup> m_faqPopup;
    engine::Ref<engine::GameObject> m_bookmarkPage;
    engine::Ref<engine::Text> m_gemLabel, m_ticketLabel, m_coinLabel, m_moonstoneLabel;
    engine::Ref<engine::Canvas> m_moneyArea;
    engine::Ref<engine::Button> m_gemBtn, m_ticketBtn, m_coinBtn, m_moonstoneBtn;
    engine::Ref<engine::UIParticleAttractor> m_gemAttractor, m_ticketAttractor, m_coinAttractor, m_moonstoneAttractor;
    engine::Ref<engine::Animator> m_gemAnimtr, m_ticketAnimtr, m_coinAnimtr, m_moonstoneAnimtr;
    engine::Ref<engine::Button> m_settingBtn, m_backBtn;
    engine::Ref<engine::Button> m_homeTopBtn;
    engine::Ref<engine::Button> m_watchAdBtn;
    engine::Ref<engine::Button> m_libraryBtn, m_bookmarkBtn, m_homeBtn, m_adBtn, m_shopBtn, m_gachaBtn;
    engine::Ref<engine::GameObject> m_gachaLockedPopup;
    // Its editor text is a format with one placeholder, the unlock stage's number.
    engine::Ref<engine::Text> m_gachaLockedPopupDesc;
    engine::Ref<engine::GameObject> m_homePage;
    // The home background, which shows the wallpaper ("WallpaperCG" + "_CG") when one is chosen.
    engine::Ref<engine::Image> homeBackground;
    engine::Ref<engine::Text> homeStartStoryEnergyTimerText;
    engine::Ref<engine::GameObject> m_libraryPage;
    engine::Ref<UIOfflineBook> offlineBook1, offlineBook2;
    engine::Ref<UIOfflineBookshelf> offlineBookShelf;
    engine::Ref<UIChangingRoomHotTorvane> closetNew;
    engine::Ref<UIShop> uIShop;
    engine::Ref<RewardsDisplayer> rewardsDisplayer;
    engine::Ref<engine::GameObject> floatingShop, floatingGem, floatingAIChat;
    std::vector<engine::Ref<engine::Text>> downBarText;
    std::vector<engine::Ref<engine::GameObject>> iconOn, iconOff;
    engine::Color colorOn, colorOff, colorDisable, colorButtonDisable;

    // --- state kept for the run ---
    bool isInHouseAdShown = false;
    // Set by whoever brings the player home after a chapter while "FinishChapter1Once" is 0; kept
    // across the story scene, where no main screen exists.
    static bool firstTimeToHome;
    int initialLoadJobID = -1;
    std::map<std::string, std::shared_ptr<Tavrek::Story::ChapterList>> m_cachedChapterList;

    // --- pages ---
    // False when the dress-up room's unsaved-changes prompt opened instead.
    bool ShowHomeUI();
    void OnClick_ShowHomeUI();
    void ShowPopupsAtHome();
    void ShowShopUI(int _num);
    void OnClick_ShowShopUI(int _num);
    void ShowStoryProgress(bool _showLibrary, bool _openFromStory);
    void ShowAffection(bool isSideStoriesForceCoverUp);
    void OpenRewards();
    void OpenCloset(bool shouldChooseFaceAndSkin);
    void OpenEventSideStories();
    void OpenChatList();
    void ShowGacha();
    void ShowCardInventory();
    // Shows the picture imgName + "_CG" as the home background (does not store the choice).
    void ChangeHomePageBG(const std::string& imgName);
    void ShowStagePageStoryMap();
    void ShowStagePageZoneList();
    void ShowStagePageQuestZone();
    engine::Task<> BackHomeBookDetail();
    void EnableGachaLockedPopup(bool state);
    void ButtonCloseGachaLockedPopup();
    void UpdateGachaLockedTipsPopup();

    // --- top bar and back stack ---
    void EnableTopBarButtons(const TopBar& bar);
    void EnableTopBarButtons(bool settingBtnOn, bool homeBtnOn, bool backBtnOn, bool faqBtnOn, bool watchAdBtnOn,
                             bool diamondBarOn, bool ticketBarOn, bool starBarOn) {
        EnableTopBarButtons(TopBar{settingBtnOn, homeBtnOn, backBtnOn, faqBtnOn, watchAdBtnOn, diamondBarOn, ticketBarOn, starBarOn});
    }
    // A null func is ignored.
    void SetBackBtnFunction(std::function<void()> func);
    // Drops the top entry without running it.
    void PopBackBtnFunction();
    std::size_t BackStackSize() const { return backBtnFunctions.size(); }
    // The back button: pops and runs the top action; on an empty stack afterwards, the home top bar.
    void BackBtnExcuteFunctionInStack();

    // --- currencies (UIMainScreenCounters.cpp) ---
    // 0 diamonds, 1 energy, 2 shards, 3 moonstones.
    void EnableCurrency(int currencyType, bool state);
    // A counter's text: the amount, or "∞" for energy above 1,000,000.
    static std::string CounterText(int amount, bool energy);
    // The energy refill timer's text ("{0:D2}:{1:D2}", whole minutes and seconds).
    static std::string EnergyTimerText(engine::TimeSpan time);

    // --- bottom-bar handlers ---
    void ButtonStagePageStoryMap();
    void ButtonShowCardInventory();
    void ButtonShowGacha();
    void ButtonAffection();
    void ButtonStoryProgress();
    void ButtonRewards();
    void ButtonCloset();
    void ButtonEventSideStories();
    void ButtonChatList();
    void OnClick_ShowLibraryUI();
    void OnClick_ShowBookmarkUI();
    void OnClick_ShowFAQPopup();
    // The FAQ page's close button: the same as the back button while the page shows.
    void CloseFAQPopup();
    void OnClick_ShowEnergyExchangePopup();
    void OnClick_CoinExchangeUI();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    // The device's back key (Escape): OnBackKey.
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine IESetUp();
    engine::Task<> LoadHomePageBG(std::string imgName);
    void OnBackKey();
    void BackToHomeFromPage();
    bool DisableAllMainUI(std::function<void()> changingRoomConfirmUnsaveCallback);
    void DownBarColor(int index);
    void SummoningTabLook();
    bool TabSelected(int index) const;
    void BackHomeGallery();
    void BackHomeSideStories();
    void BackHomeStageStoryMap();
    void BackHomeStageZoneList();
    void BackHomeCardInventory();
    void BackHomeQuestZone();
    void BackHomeGacha();
    void BackHomeMaterialShop();

    // Counters by index: 0 diamonds, 1 energy, 2 shards, 3 moonstones.
    void SubscribeCounters();
    void UnsubscribeCounters();
    void OnGemsUpdated(int gems, bool isFetch) { OnCounterUpdated(0, gems, isFetch); }
    void OnTicketsUpdated(int tickets, bool isFetch) { OnCounterUpdated(1, tickets, isFetch); }
    void OnShardsUpdated(int shards, bool isFetch) { OnCounterUpdated(2, shards, isFetch); }
    void OnMoonstonesUpdated(int moonstones, bool isFetch) { OnCounterUpdated(3, moonstones, isFetch); }
    void OnCounterUpdated(int counter, int amount, bool isFetch);
    void OnTicketTimerUpdate(engine::TimeSpan time);
    engine::Routine IEOnCounterUpdated(int counter, int amount);

    std::vector<std::function<void()>> backBtnFunctions;
    std::string gachaLockedTipsFormat_;
};
