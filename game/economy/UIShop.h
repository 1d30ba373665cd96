#pragma once
// The shop screens: four pages by number, the one-time rewards for linking an account, and the
// rewarded-ad rows for energy (callback 1), diamonds (2) and shards (4) with their daily limits
// and cool-downs. `WatchAdCallBack` pays every such ad whoever started it; the day's count, its
// date and the next-watch time are written only once the grant went through (the count starting
// again on a new day), so a refused grant costs no view. A registration flag is set only once its
// grant went through. Every live shop is listed in `allInstances`, so the static refresh and
// reward reach all of them.
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "engine/core/time/TimeSpan.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/text/Text.h"

class UIShop : public engine::Component {
public:
    // One rewarded-ad kind of the shop.
    struct AdKind {
        int callbackID;
        const char* enabledKey;
        const char* amountKey;
        const char* limitKey;  // null: no daily count (shards)
        const char* cooldownKey;  // null: the next-watch time is the next midnight
        const char* rewardId;
        const char* clickEvent;
        const char* currencyWord;
        const char* countKey;
        const char* countDateKey;
        const char* nextWatchKey;
        const char* logName;
    };
    static const AdKind kDiamondAd, kTicketAd, kStarAd;
    static const AdKind* KindOf(int callbackID);

    // One ad row of a shop screen.
    struct AdRow {
        engine::Ref<engine::GameObject> row, watchNow, timer;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> timerText, countText;
        // The reward's amount, written with the "{0}" template it was built with.
        engine::Ref<engine::Text> amountText;
        std::string amountTemplate = "+{0}";
        engine::DateTime lastTimerRefresh;
    };

    static inline std::vector<UIShop*> allInstances;
    static inline std::string diamondNextWatchADTimeString, ticketNextWatchADTimeString, starNextWatchADTimeString;
    static inline engine::DateTime diamondNextWatchADTime, ticketNextWatchADTime, starNextWatchADTime;
    static inline engine::TimeSpan diamondAdCoolDownDuration, ticketAdCoolDownDuration, starAdCoolDownDuration;

    engine::Ref<engine::GameObject> container;
    // The shards page button and the shards counter.
    engine::Ref<engine::GameObject> starPageBtn, m_coinBtnContainer;
    engine::Ref<engine::GameObject> _gemPageObj, _ticketPageObj, _starPageObj, _materialPageObj, currencySelectBar;
    engine::Ref<engine::Button> gemPageBtn, ticketPageBtn, starPageButton, materialPageBtn;
    engine::Ref<engine::Text> gemPageBtnText, ticketPageBtnText, starPageBtnText;
    engine::Ref<engine::Button> _gemRegRewardBtn_login, _ticketRegRewardBtn_login, _gemRegRewardBtn_claim,
        _ticketRegRewardBtn_claim;
    engine::Ref<engine::GameObject> _fb_gg_LoginPage;
    engine::Ref<engine::GameObject> rewardAdsObj;
    AdRow diamondAd, ticketAd, starAd;
    engine::Ref<engine::Text> m_gemLabel, m_ticketLabel, m_coinLabel;
    engine::Ref<engine::ScrollRect> contentScrollRect;
    engine::Color selectedTextColor{1, 0.85f, 0.3f, 1}, unselectedTextColor{1, 1, 1, 1};
    // 0 diamonds, 1 energy, 2 shards, 3 materials, 5 none.
    int currentPage = 0;
    int lastStoreType = 0;

    void EnableShop(bool state);
    bool IsContainerActive() const { return container && container->activeInHierarchy(); }
    void ChangeShopPage(int storeType);
    void EnableStar(bool state);
    void CheckRewardUI();
    static void RefreshAdsUI();
    static engine::Task<bool> WatchAdCallBack(int _callbackID);
    static void ReadWatchADTime();
    // Registers the shop's ad rewards (callbacks 1, 2 and 4) with the first live shop as owner.
    static void RegisterAdReceivers();
    engine::Task<bool> OnClick_PlayAD(int _callbackID, engine::Ref<engine::Button> _button);
    void OnClick_LoginRegisterReward();
    engine::Task<bool> OnClick_RegisterGemReward();
    engine::Task<bool> OnClick_RewardTicketReward();
    // Each writes the text's template with the ad kind's remote amount.
    static void UpdateDiamondsAdRewardAmount(engine::Text& text, const std::string& format);
    static void UpdateTicketsAdRewardAmount(engine::Text& text, const std::string& format);
    static void UpdateStarsAdRewardAmount(engine::Text& text, const std::string& format);
    void ScrollToTop();
    void ScrollToBottom();
    void DelaySetScrollToBottom();

    // The kind's daily count as stored for today (0 when the stored date is not today).
    static int ReadDailyCount(const AdKind& kind);
    static std::string NextWatchText(const AdKind& kind);
    // Plays "button_click" and waits until it has played out.
    static engine::Task<> WaitClickSound();
    static engine::DateTime NextWatchTime(const AdKind& kind);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    AdRow& RowOf(const AdKind& kind);
    void RefreshRows();
    void UpdateTimer(const AdKind& kind);
    engine::Task<bool> ClaimRegisterReward(const char* flagKey, const char* rewardId, int amount, int particles,
                                           engine::Ref<engine::Button> claim);
    bool registerClaiming_ = false;
    int gemsHandler_ = 0, ticketsHandler_ = 0, shardsHandler_ = 0;
};
