#pragma once
// The 30-day sign-in calendar. Each sign-in grants the next day of the sequence; opening the
// popup signs in when today's sign-in is open; missed days are made up for diamonds, a few a day;
// a cycle lasts 30 days from its first sign-in; day 28 gives the card of row 32 until it was
// received once. The progress is user data "MonthDailyRewards". A sign-in or make-up sends its
// reward (and a make-up's diamonds) with the advanced record in one grant-and-record call: the
// record moves on only when the reward was granted, and a make-up only when its diamonds were
// taken. One claim runs at a time.
//
// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/time/DateTime.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/tasks/Task.h"
#include "engine/media/images/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"
#include "game/economy/MonthDailyRewardItem.h"

class UIPopupMonthDailyReward : public engine::Component {
public:
    struct Save {
        engine::DateTime dayOneDate, lastSignInDate;
        int signInCount = 0;
        bool cardRewardClaimed = false;
        engine::DateTime lastMakeUpDate;
        int makeupDailyNum = 0;

        Save();
        std::string ToJson() const;
        // Members it does not know are ignored; missing or unreadable members keep their new values.
        static Save FromJson(const std::string& text, const Save& base);
    };

    static inline UIPopupMonthDailyReward* instance = nullptr;
    // 30 April 1900, the unset date.
    static const engine::DateTime minDate;

    int monthDailyRewardCount = 30;
    int dayToReplaceCardReward = 28;
    int makeUpCost = 70;
    int makeupDailyLimit = 3;

    Save save;
    int makeupnum = 0;
    bool ismakeup = false;
    std::vector<engine::Ref<MonthDailyRewardItem>> MonthDailyRewards;

    engine::Ref<engine::GameObject> container;
    engine::Ref<engine::Button> signInButton, makeUpButton, closeButton;
    engine::Ref<engine::Text> makeUpText, makeUpLimitText, makeUpCostText;
    engine::Ref<engine::GameObject> MonthDailyRewardItemObj, MonthDailyRewardsParent;
    std::shared_ptr<engine::Sprite> dayBlock, todayBlock, makeupBlock, claimed, todayClaimed;
    // Pictures by reward id ("card_010", "currency_diamonds", ...).
    std::map<std::string, std::shared_ptr<engine::Sprite>> rewardSprites;

    void EnableContainer(bool state);
    void RefreshData();
    bool IsTodayRewardAvailable() const;
    void GetTodayReward();
    void OnClick_MakeUp();
    void OnClick_ClosePopup();
    void LoadSaveData();
    void SaveAllData();
    // Whether a sign-in or make-up call is in flight.
    bool claiming() const { return claiming_; }

    static std::string FormatDate(engine::DateTime date);
    // Whole days from a date to today's local date.
    static int DaysToToday(engine::DateTime date);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct DayReward {
        std::string id;
        int amount = 0;
        bool cardRow = false;
    };
    std::optional<DayReward> RewardOfDay(int day) const;
    void UpdateRewards();
    void UpdateSignInStatus();
    void UpdateMakeUpStatus();
    engine::Task<bool> SignIn();
    engine::Task<bool> OnMakeUp();
    // Sends the day's reward (with extra costs) and the advanced record; on success the record is
    // taken and the reward shown.
    engine::Task<bool> Claim(Save next, std::map<std::string, int> costs, bool resign, std::string source);
    bool UserDataFetched() const;

    bool claiming_ = false;
    int pendingSaves_ = 0;
};
