/*
 * Keeps the sign-in record and draws the calendar from it. RefreshData loads the record, starts a
 * new cycle when the old one has run out, then rebuilds the tiles and paints their status, in that
 * order, because the status methods paint the tiles just built. SignIn and OnMakeUp never change
 * the record themselves: they advance a copy and hand it to Claim, which replaces the record only
 * after the backend accepted it. The flag claiming_ and the counter pendingSaves_ keep a reload
 * from putting an older fetched copy over newer progress.
 */
#include "game/economy/UIPopupMonthDailyReward.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/json/JsonParse.h"
#include "engine/text/Numbers.h"
#include "game/economy/EconomyKit.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/PopupNewCard.h"
#include "game/services/PlayFabAnalyticsManager.h"

const engine::DateTime UIPopupMonthDailyReward::minDate{1900, 4, 30};

namespace {

// Lies beyond the default 30 calendar days, so RewardOfDay reaches this row only by choosing it
// for the card day.
constexpr int kCardRow = 32;

// A missing key, a value that is not a string and a text that does not parse all give nullopt, so
// FromJson keeps the default for that one date and still reads the others.
std::optional<engine::DateTime> ReadDate(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_string()) return std::nullopt;
    engine::DateTime value;
    if (!engine::DateTime::TryParse(it->get<std::string>(), value)) return std::nullopt;
    return value;
}

}  // namespace

UIPopupMonthDailyReward::Save::Save() : dayOneDate(minDate), lastSignInDate(minDate), lastMakeUpDate(minDate) {}

// The unset date is written as a fixed text without fraction or offset, so it does not depend on
// the device's time zone.
std::string UIPopupMonthDailyReward::FormatDate(engine::DateTime date) {
    if (date == minDate) return "1900-04-30T00:00:00";
    return date.ToString("yyyy-MM-dd'T'HH:mm:ss.FFFFFFFzzz");
}

// Both sides are cut to midnight, so calendar days are counted and not spans of 24 hours: a date
// of yesterday 23:59 gives 1 just after midnight, today gives 0 and a future date is negative.
int UIPopupMonthDailyReward::DaysToToday(engine::DateTime date) {
    return static_cast<int>((engine::DateTime::Today() - date.Date()).Days());
}

std::string UIPopupMonthDailyReward::Save::ToJson() const {
    nlohmann::ordered_json json;
    json["dayOneDate"] = FormatDate(dayOneDate);
    json["lastSignInDate"] = FormatDate(lastSignInDate);
    json["signInCount"] = signInCount;
    json["cardRewardClaimed"] = cardRewardClaimed;
    json["lastMakeUpDate"] = FormatDate(lastMakeUpDate);
    json["makeupDailyNum"] = makeupDailyNum;
    return json.dump();
}

// There are two levels of fallback. Text that is not a JSON object returns the base unchanged;
// once an object is found, the base is dropped and each member starts from its default, so a
// missing key does not inherit the base's value.
UIPopupMonthDailyReward::Save UIPopupMonthDailyReward::Save::FromJson(const std::string& text, const Save& base) {
    Save result = base;
    auto json = engine::TryParseJson(text);
    if (!json.is_object()) {
        engine::Debug::LogWarning("MonthDailyRewards record unreadable; kept as it was");
        return result;
    }
    result = Save();
    if (auto date = ReadDate(json, "dayOneDate")) result.dayOneDate = *date;
    if (auto date = ReadDate(json, "lastSignInDate")) result.lastSignInDate = *date;
    if (auto date = ReadDate(json, "lastMakeUpDate")) result.lastMakeUpDate = *date;
    // Only a JSON integer is taken: 5 is read, while 5.0 or the string "5" leaves the default
    // count.
    if (auto it = json.find("signInCount"); it != json.end() && it->is_number_integer()) result.signInCount = it->get<int>();
    if (auto it = json.find("makeupDailyNum"); it != json.end() && it->is_number_integer())
        result.makeupDailyNum = it->get<int>();
    if (auto it = json.find("cardRewardClaimed"); it != json.end() && it->is_boolean())
        result.cardRewardClaimed = it->get<bool>();
    return result;
}

void UIPopupMonthDailyReward::Awake() {
    // On a false return this copy is not the kept instance, so it must not wire buttons or load
    // data.
    if (!ClaimPersistentInstance(instance, *this, {}, PersistentObject::Root)) return;
    if (signInButton) signInButton->onClick.Add([this] { GetTodayReward(); }, this);
    if (makeUpButton) makeUpButton->onClick.Add([this] { OnClick_MakeUp(); }, this);
    if (closeButton) closeButton->onClick.Add([this] { OnClick_ClosePopup(); }, this);
    economy::SetShown(container, false);
    RefreshData();
}

void UIPopupMonthDailyReward::OnDestroy() { ReleasePersistentInstance(instance, *this); }

// An existing manager is not enough: its userData stays without a value until a fetch has filled
// it.
bool UIPopupMonthDailyReward::UserDataFetched() const {
    auto* data = PlayFabUserDataManager::instance;
    return data && data->userData.has_value();
}

// The data is refreshed first, so the test for today's reward sees the current record. The sign-in
// starts after the popup is shown and completes later, repainting the tiles itself.
void UIPopupMonthDailyReward::EnableContainer(bool state) {
    RefreshData();
    economy::SetShown(container, state);
    if (state && IsTodayRewardAvailable()) GetTodayReward();
}

void UIPopupMonthDailyReward::LoadSaveData() {
    // A record being stored is newer than the fetched copy: keep it.
    if (claiming_ || pendingSaves_ > 0) return;
    auto* data = PlayFabUserDataManager::instance;
    const std::string text = data ? data->ReadUserData("MonthDailyRewards", "") : "";
    // An empty text, also the answer when there is no manager, leaves the record in memory as it
    // is.
    if (!text.empty()) save = Save::FromJson(text, save);
    engine::Debug::Log("dayOneDate: " + FormatDate(save.dayOneDate));
    engine::Debug::Log("lastSignInDate: " + FormatDate(save.lastSignInDate));
    engine::Debug::Log("signInCount: " + std::to_string(save.signInCount));
}

void UIPopupMonthDailyReward::RefreshData() {
    LoadSaveData();
    // With a first sign-in on 1 June and 30 days, the count reaches 30 on 1 July, which ends the
    // cycle. The unset date is tested first because it lies far more than 30 days back and would
    // otherwise start a new cycle on each refresh. A running claim holds the reset back, as its
    // record still belongs to the old cycle.
    if (save.dayOneDate != minDate && DaysToToday(save.dayOneDate) >= monthDailyRewardCount && !claiming_) {
        engine::Debug::Log("Month Daily Reward start new cycle");
        // Only the count and first day are cleared. lastSignInDate stays, so a day already signed
        // in does not open again, and cardRewardClaimed stays, so the card is not offered again in
        // the next cycle.
        save.signInCount = 0;
        save.dayOneDate = minDate;
        SaveAllData();
    }
    UpdateRewards();
    UpdateSignInStatus();
    UpdateMakeUpStatus();
}

// Compares whole dates. A stored date of today or later, for instance after the device clock was
// set back, keeps the reward closed.
bool UIPopupMonthDailyReward::IsTodayRewardAvailable() const {
    return save.lastSignInDate.Date() < engine::DateTime::Today();
}

// Splits the row's text at the first slash: "currency_diamonds/20" gives that id and the amount
// 20. No title data, no row, no slash or an unreadable amount gives nullopt, which leaves out the
// tile or stops the claim.
std::optional<UIPopupMonthDailyReward::DayReward> UIPopupMonthDailyReward::RewardOfDay(int day) const {
    auto* titles = PlayFabTitleDataManager::instance;
    if (!titles) return std::nullopt;
    const bool cardRow = day == dayToReplaceCardReward && !save.cardRewardClaimed;
    auto* row = titles->ReadMonthDailyRewardData(cardRow ? kCardRow : day);
    if (!row) return std::nullopt;
    const auto slash = row->reward.find('/');
    int amount = 0;
    if (slash == std::string::npos || !engine::TryParseInt(row->reward.substr(slash + 1), amount)) return std::nullopt;
    return DayReward{row->reward.substr(0, slash), amount, cardRow};
}

void UIPopupMonthDailyReward::UpdateRewards() {
    if (MonthDailyRewardsParent) {
        auto& parent = MonthDailyRewardsParent->transform();
        // Counting down keeps the indexes still to visit valid even if a destroyed child leaves
        // the list at once.
        for (int k = parent.childCount() - 1; k >= 0; --k) engine::Destroy(&parent.GetChild(k)->gameObject());
    }
    MonthDailyRewards.clear();
    if (!MonthDailyRewardItemObj || !MonthDailyRewardsParent) return;
    for (int day = 1; day <= monthDailyRewardCount; ++day) {
        auto reward = RewardOfDay(day);
        // The status methods find a day's tile at index day - 1, so they rely on each earlier day
        // having produced a tile here.
        if (!reward) continue;
        auto& tile = engine::Instantiate(*MonthDailyRewardItemObj, MonthDailyRewardsParent.get());
        tile.SetName("Day" + std::to_string(day));
        tile.SetActive(true);
        auto* item = tile.GetComponent<MonthDailyRewardItem>();
        if (!item) continue;
        auto sprite = rewardSprites.find(reward->id);
        item->Init(reward->id, sprite == rewardSprites.end() ? nullptr : sprite->second, reward->amount, day, dayBlock,
                   claimed, false);
        MonthDailyRewards.emplace_back(item);
    }
}

void UIPopupMonthDailyReward::UpdateSignInStatus() {
    const bool open = IsTodayRewardAvailable() && !claiming_;
    economy::SetInteractable(signInButton, open);
    // The tile of the current day: with 4 sign-ins and today still open it is index 4, day 5; once
    // today is signed it is index 3, day 4. Right after a cycle reset on a signed day this is -1,
    // hence the range check.
    const int i = IsTodayRewardAvailable() ? save.signInCount : save.signInCount - 1;
    if (i >= 0 && static_cast<std::size_t>(i) < MonthDailyRewards.size() && MonthDailyRewards[static_cast<std::size_t>(i)])
        MonthDailyRewards[static_cast<std::size_t>(i)]->UpdateBackground(todayBlock);
}

void UIPopupMonthDailyReward::UpdateMakeUpStatus() {
    if (save.dayOneDate.Date() == minDate.Date()) {
        makeupnum = 0;
    } else {
        const int u = IsTodayRewardAvailable() ? 1 : 0;
        // Days missed so far, today left out while it is still open. First day 1 June, today 10
        // June, 6 sign-ins, today open: 9 - 6 - 1 + 1 = 3. After signing in today: 9 - 7 - 0 + 1 =
        // 3, so the sign-in itself does not change the number.
        makeupnum = DaysToToday(save.dayOneDate) - save.signInCount - u + 1;
    }
    if (makeUpText) makeUpText->text = std::to_string(makeupnum) + " login(s) to make up";
    // Must come before the limit text and ismakeup, which read the tally. The reset is in memory
    // only; it reaches the stored record with a later save.
    if (save.lastMakeUpDate.Date() != engine::DateTime::Today()) save.makeupDailyNum = 0;
    if (makeUpLimitText)
        makeUpLimitText->text = "You can only make it up three times a day (" +
                                std::to_string(makeupDailyLimit - save.makeupDailyNum) + "/" +
                                std::to_string(makeupDailyLimit) + ")";
    if (makeUpCostText) makeUpCostText->text = std::to_string(makeUpCost);
    // Kept for OnMakeUp, which trusts this value on a click. The diamonds are not part of it: a
    // lack of them is found on the click and leads to the purchase popup.
    ismakeup = makeupnum > 0 && save.makeupDailyNum < makeupDailyLimit;
    economy::SetInteractable(makeUpButton, ismakeup && !claiming_);
    const auto tiles = static_cast<int>(MonthDailyRewards.size());
    // Gives null outside the built tiles, so the loops below may run past the end of the calendar.
    auto tile = [&](int index) -> MonthDailyRewardItem* {
        return index >= 0 && index < tiles ? MonthDailyRewards[static_cast<std::size_t>(index)].get() : nullptr;
    };
    // With 6 sign-ins and 3 to make up this paints indexes 6 to 8, days 7 to 9. It runs after
    // UpdateSignInStatus, so the make-up look replaces the today look where both fall on one tile.
    // A negative number paints nothing.
    for (int k = save.signInCount; k < save.signInCount + makeupnum; ++k)
        if (auto* item = tile(k)) item->UpdateBackground(makeupBlock);
    for (int k = 0; k < tiles && k < monthDailyRewardCount; ++k)
        if (auto* item = tile(k)) item->EnableClaimedImage(k < save.signInCount);
    // The latest claimed tile gets the today look even if it was claimed on an earlier day or by a
    // make-up, and the one before it goes back to the plain look. With 7 sign-ins those are
    // indexes 6 and 5.
    if (save.signInCount > 0) {
        if (auto* last = tile(save.signInCount - 1)) {
            last->UpdateBackground(todayBlock);
            last->UpdateClaimedImage(todayClaimed);
            last->EnableClaimedImage(true);
        }
        if (save.signInCount >= 2) {
            if (auto* before = tile(save.signInCount - 2)) {
                before->UpdateBackground(dayBlock);
                before->UpdateClaimedImage(claimed);
                before->EnableClaimedImage(true);
            }
        }
    }
}

void UIPopupMonthDailyReward::GetTodayReward() { SignIn(); }

engine::Task<bool> UIPopupMonthDailyReward::SignIn() {
    if (claiming_ || !IsTodayRewardAvailable()) co_return false;
    if (!UserDataFetched()) {
        // The stored progress is not known yet: signing in now could write over it.
        engine::Debug::LogWarning("Month Daily Reward: user data not fetched yet, no sign-in");
        co_return false;
    }
    Save next = save;
    // The first sign-in of a cycle fixes its first day, from which the cycle's end and the missed
    // days are counted.
    if (next.signInCount <= 0) next.dayOneDate = engine::DateTime::Today();
    next.lastSignInDate = engine::DateTime::Today();
    ++next.signInCount;
    co_return co_await Claim(next, std::map<std::string, int>(), false, "DailyReward");
}

void UIPopupMonthDailyReward::OnClick_MakeUp() {
    economy::PlayClick();
    OnMakeUp();
}

engine::Task<bool> UIPopupMonthDailyReward::OnMakeUp() {
    if (claiming_ || !ismakeup) co_return false;
    economy::SetInteractable(makeUpButton, false);
    auto* data = PlayFabUserDataManager::instance;
    if (!data || data->ReadRewardItemAmount("currency_diamonds") < makeUpCost) {
        IAPPackPopup::notEnoughType = 0;
        if (IAPPackPopup::instance) IAPPackPopup::instance->EnablePopup(true, false);
        economy::SetInteractable(makeUpButton, true);
        co_return false;
    }
    // A make-up leaves lastSignInDate alone, so today's own sign-in stays open. It advances the
    // same count as a sign-in and so grants the next day of the sequence.
    Save next = save;
    if (next.lastMakeUpDate.Date() != engine::DateTime::Today()) next.makeupDailyNum = 0;
    next.lastMakeUpDate = engine::DateTime::Today();
    ++next.makeupDailyNum;
    ++next.signInCount;
    std::map<std::string, int> costs;
    costs["currency_diamonds"] = -makeUpCost;
    co_return co_await Claim(next, std::move(costs), true, "DailyRewardMakeUp");
}

engine::Task<bool> UIPopupMonthDailyReward::Claim(Save next, std::map<std::string, int> costs, bool resign,
                                                 std::string source) {
    auto* data = PlayFabUserDataManager::instance;
    const Save before = save;
    // RewardOfDay reads the member record, so the flag is lent to it for this one call and put
    // back right after. Nothing suspends in between, so no other code sees the borrowed value.
    save.cardRewardClaimed = next.cardRewardClaimed;  // the reward row follows the flag as stored
    auto reward = RewardOfDay(next.signInCount);
    save = before;
    if (!data || !reward) {
        engine::Debug::LogWarning("Month Daily Reward: no reward row for day " + std::to_string(next.signInCount));
        UpdateSignInStatus();
        UpdateMakeUpStatus();
        co_return false;
    }
    // Set before the record is turned into JSON, so the card and the mark that it was received
    // travel in the same call.
    if (reward->cardRow) next.cardRewardClaimed = true;
    PlayFabUserDataManager::RewardAmounts amounts;
    // Adding merges cost and reward of the same currency into one entry: a cost of -70 and a
    // reward of 20 diamonds are sent as -50.
    for (const auto& [id, amount] : costs) amounts[id] += amount;
    amounts[reward->id] += reward->amount;
    // Set before the suspension below: further claims then return false at once, and LoadSaveData
    // leaves the record alone.
    claiming_ = true;
    economy::SetInteractable(signInButton, false);
    economy::SetInteractable(makeUpButton, false);
    std::map<std::string, std::string> stored;
    stored["MonthDailyRewards"] = next.ToJson();
    const bool ok = co_await data->GrantAndRecord(amounts, std::move(stored), source);
    // Cleared before the status updates on either path, because they keep both buttons off while
    // it is set.
    claiming_ = false;
    if (!ok) {
        engine::Debug::LogWarning("Month Daily Reward: day " + std::to_string(next.signInCount) +
                                  " not granted; the sign-in stays open");
        UpdateSignInStatus();
        UpdateMakeUpStatus();
        economy::ShowCallFailed();
        co_return false;
    }
    // The record has to be replaced first, since all three updates read it. The tiles are rebuilt
    // too, because RewardOfDay picks another row for the card day once the card is marked as
    // received.
    save = next;
    UpdateRewards();
    UpdateSignInStatus();
    UpdateMakeUpStatus();
    if (auto* events = PlayFabAnalyticsManager::instance) events->DailyReward(save.signInCount, resign);
    engine::Debug::Log("Daily Reward Get: " + reward->id + "/" + std::to_string(reward->amount));
    // The card popup comes only when no particles were played for this reward and its id contains
    // "card_".
    if (!economy::PlayRewardParticles(reward->id, reward->amount) && reward->id.find("card_") != std::string::npos) {
        if (auto* popup = PopupNewCard::instance) {
            popup->Init(reward->id);
            popup->EnableContainer(true);
        }
    }
    co_return true;
}

void UIPopupMonthDailyReward::SaveAllData() {
    auto* data = PlayFabUserDataManager::instance;
    if (!data) return;
    // A counter and not a flag, because saves can overlap: LoadSaveData stays blocked until the
    // last of them has ended.
    ++pendingSaves_;
    // The lambda captures nothing and takes its values as parameters, which are copied into the
    // coroutine's frame. Captures would live in the temporary lambda object and be gone after the
    // first suspension.
    [](UIPopupMonthDailyReward* self, PlayFabUserDataManager* manager, std::string json) -> engine::Task<> {
        co_await manager->SetUserData("MonthDailyRewards", json);
        --self->pendingSaves_;
    }(this, data, save.ToJson());
}

void UIPopupMonthDailyReward::OnClick_ClosePopup() {
    economy::PlayClick();
    EnableContainer(false);
}
