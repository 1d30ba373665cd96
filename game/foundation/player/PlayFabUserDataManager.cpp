/*
 * Turns signed amount changes on reward ids into backend calls and mirrors the replies in local
 * copies of balances and user data. A change is routed by the kind of its id: currencies become a
 * backend code and an add or subtract call, cards and items go together into one cloud script
 * call, and GrantAndRecord packs all kinds plus user-data records into one request. Spends are
 * tested against the local balances and inventory before anything is sent, so an inventory fetch
 * has to come first. The per-frame update separately drives the energy countdown, which ends in a
 * new inventory fetch, and the delayed settings backup.
 */
#include "game/foundation/player/PlayFabUserDataManager.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/core/time/Time.h"
#include "game/foundation/player/RewardItemId.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "platform/RandomId.h"
#include "platform/backend/BackendClient.h"
#include "platform/cloud/Analytics.h"

namespace {

using platform::backend::BackendClient;
using platform::backend::Json;
// Pause between two looks for the title data manager in ReadCurrencyCode. That wait has no upper
// limit, so a currency change stays pending until the manager exists.
constexpr double kTitleDataPollMs = 100;

// A spend of a currency code that must be refused: from a zero balance it throws the argument
// error; beyond the balance it is logged and true (nothing may be taken).
bool SpendRefused(const std::map<std::string, int>& currencies, const std::string& code, int amount,
                  bool totalCanNegative) {
    // Grants pass untested, and so does any spend whose caller accepts a negative total.
    if (amount >= 0 || totalCanNegative) return false;
    // A code missing from the map counts as balance 0, so a spend tried before the first inventory
    // fetch throws here. With a balance of 50, a spend of 80 is logged and refused, while a spend
    // of exactly 50 goes through and leaves 0.
    auto it = currencies.find(code);
    const int64_t balance = it == currencies.end() ? 0 : it->second;
    // Widened before negating, because the lowest int has no positive counterpart in 32 bits.
    const int64_t magnitude = -static_cast<int64_t>(amount);
    if (balance == 0) throw std::invalid_argument(code + " total amount is already 0. Subtraction will be ignored.");
    if (balance >= magnitude) return false;
    engine::Debug::LogWarning(code + " total amount " + std::to_string(balance) + " is less than " +
                              std::to_string(magnitude) + ". Subtraction will be ignored.");
    return true;
}

}  // namespace

PlayFabUserDataManager* PlayFabUserDataManager::instance = nullptr;

void PlayFabUserDataManager::Awake() {
    // A later copy stops here, before it reads any settings.
    if (!ClaimPersistentInstance(instance, *this)) return;
    backupDelay_ = PlayerPrefsBackupTimeThreshold;
    // Read now because each wrapped settings write stamps a new save time. Once one has run, the
    // stamp left by the previous run is gone from the store.
    if (engine::Prefs::HasKey(PlayerPrefsBackup::kSaveTimeKey))
        runStartSaveTime_ = engine::Prefs::GetString(PlayerPrefsBackup::kSaveTimeKey);
}

void PlayFabUserDataManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void PlayFabUserDataManager::Update() {
    UpdateEnergyTimer();
    // The timer stands still until the restore check has run and a login exists. An earlier upload
    // could replace the backend's backup before it had been compared with the local store.
    if (!PlayerPrefsNeedBackup || !restoreChecked_ || !BackendClient::Instance().IsClientLoggedIn()) return;
    PlayerPrefsBackupTimer += engine::Time::deltaTime();
    if (PlayerPrefsBackupTimer >= backupDelay_) SetPlayerPrefsBackup();
}

// ---- energy timer ----

void PlayFabUserDataManager::ScheduleEnergyTimer() {
    const int seconds = ReadRewardItemSecondsToRecharge("currency_energy");
    // Kept as an absolute due time, so the countdown doesn't add up frame errors and, being
    // unscaled, goes on while game time is paused. Zero seconds means no point is coming and
    // switches the timer off.
    energyDueAt_ = seconds > 0 ? engine::Time::unscaledTimeAsDouble() + seconds : -1;
    // Forgetting the last value shown makes the next update raise the event even if the new
    // countdown starts on the same number.
    energySecondsShown_ = -1;
}

void PlayFabUserDataManager::UpdateEnergyTimer() {
    if (energyDueAt_ < 0) return;
    const double left = energyDueAt_ - engine::Time::unscaledTimeAsDouble();
    // Rounded up so that 0 is reached only when the point is really due: 4.2 seconds left shows as
    // 5, and 0.3 still shows as 1.
    const int seconds = left > 0 ? static_cast<int>(std::ceil(left)) : 0;
    if (seconds > 0 && seconds != energySecondsShown_) {
        energySecondsShown_ = seconds;
        onEnergyTimerUpdated.Invoke(engine::TimeSpan::FromSeconds(seconds));
    }
    // A due point waits while an earlier recharge fetch is still looping, so two such loops never
    // run side by side.
    if (seconds > 0 || fetchingRechargedEnergy_) return;
    // Cleared before the fetch starts: the next frames then return early, and a new due time set
    // during the fetch isn't wiped afterwards.
    energyDueAt_ = -1;
    FetchRechargedEnergy();
}

// The backend has added the point by now: its fetch brings the balance and the next point.
engine::Task<> PlayFabUserDataManager::FetchRechargedEnergy() {
    fetchingRechargedEnergy_ = true;
    // Leaves only on a successful fetch; the delay is spent after failures alone.
    while (true) {
        const bool fetched = co_await FetchInventory();
        if (fetched) break;
        co_await engine::Delay(kEnergyRefetchSeconds * 1000.0);
    }
    fetchingRechargedEnergy_ = false;
}

engine::Task<> PlayFabUserDataManager::WaitForInternet() {
    // Without a connectivity manager the caller goes straight on, and the request itself has to
    // report a failure. The loop below tests the instance again on each pass because it can
    // disappear while this task is suspended.
    if (InternetManager::instance == nullptr) co_return;
    InternetManager::instance->CheckInternetConnection(false);
    while (InternetManager::instance && !InternetManager::instance->internetConnected()) co_await engine::Yield();
}

// --- Reading ---

int PlayFabUserDataManager::ReadRewardItemAmount(const std::string& _id) {
    using RewardItemId::Kind;
    const Kind kind = RewardItemId::KindOf(_id);
    if (kind == Kind::Currency) {
        auto code = RewardItemId::CurrencyCode(_id);
        if (!code) {
            engine::Debug::LogWarning("Currency " + _id + " not exist!");
            return 0;
        }
        auto it = currencies.find(*code);
        return it == currencies.end() ? 0 : it->second;
    }
    // The first instance with this id that carries a use count decides. Instances without a count
    // are skipped, and counts of several instances aren't added up.
    if (kind == Kind::Card || kind == Kind::Item) {
        for (const auto& instance : kind == Kind::Card ? cards : items)
            if (instance.ItemId == _id && instance.RemainingUses) return *instance.RemainingUses;
    }
    return 0;
}

int PlayFabUserDataManager::ReadElementMaterialAmount(CardType::ElementType elementType) {
    using E = CardType::ElementType;
    switch (elementType) {
        case E::Fire: return ReadRewardItemAmount("item_firematerial");
        case E::Water: return ReadRewardItemAmount("item_watermaterial");
        case E::Earth: return ReadRewardItemAmount("item_earthmaterial");
        case E::Light: return ReadRewardItemAmount("item_lightmaterial");
        case E::Dark: return ReadRewardItemAmount("item_darkmaterial");
    }
    // Reached for a value outside the cases above. If it has no enum name either, its number is
    // logged instead.
    std::string name(EnumName(elementType));
    if (name.empty()) name = std::to_string(static_cast<int>(elementType));
    engine::Debug::LogWarning("Unknown element type: " + name);
    return 0;
}

namespace {

// The recharge record of a currency id, or none (logged for a currency outside the table).
const platform::backend::VirtualCurrencyRechargeTime* RechargeOf(
    const std::map<std::string, platform::backend::VirtualCurrencyRechargeTime>& info, const std::string& _id) {
    if (RewardItemId::KindOf(_id) != RewardItemId::Kind::Currency) return nullptr;
    auto code = RewardItemId::CurrencyCode(_id);
    if (!code) {
        engine::Debug::Log("Currency " + _id + " not exist!");
        return nullptr;
    }
    auto it = info.find(*code);
    // Null also covers a known currency without a record, such as before the first fetch. The
    // three readers below turn null into 0 or DateTime::MinValue, so their callers can't tell a
    // missing record from one holding that value.
    return it == info.end() ? nullptr : &it->second;
}

}  // namespace

int PlayFabUserDataManager::ReadRewardItemRechargeMax(const std::string& _id) {
    auto* record = RechargeOf(currenciesRechargeInfo, _id);
    return record ? record->RechargeMax : 0;
}

engine::DateTime PlayFabUserDataManager::ReadRewardItemRechargeTime(const std::string& _id) {
    auto* record = RechargeOf(currenciesRechargeInfo, _id);
    return record ? record->RechargeTime : engine::DateTime::MinValue;
}

int PlayFabUserDataManager::ReadRewardItemSecondsToRecharge(const std::string& _id) {
    auto* record = RechargeOf(currenciesRechargeInfo, _id);
    return record ? record->SecondsToRecharge : 0;
}

// --- Grants and costs ---

engine::Task<bool> PlayFabUserDataManager::ModifyRewardItem(std::string _id, int value, bool currencyTotalCanNegative,
                                                            std::string source) {
    (void)source;  // reaches only the analytics hooks, which record nothing
    using RewardItemId::Kind;
    const Kind kind = RewardItemId::KindOf(_id);
    if (kind == Kind::Currency) {
        // The code comes from title data here, while ReadRewardItemAmount takes it from the
        // RewardItemId table. Both must give the same code for an id, or the balance read isn't
        // the one changed.
        auto code = co_await ReadCurrencyCode(_id);
        if (!code) co_return false;
        co_return co_await ModifyCurrency(*code, value, currencyTotalCanNegative);
    }
    if (kind == Kind::Card || kind == Kind::Item) {
        // A single card or item travels as a map of one entry, so both forms share the same cloud
        // script call.
        RewardAmounts one;
        one.insert(_id, value);
        co_return co_await ModifyItem(std::move(one));
    }
    co_return false;
}

engine::Task<std::optional<std::string>> PlayFabUserDataManager::ReadCurrencyCode(std::string _id) {
    while (PlayFabTitleDataManager::instance == nullptr) co_await engine::Delay(kTitleDataPollMs);
    auto* record = PlayFabTitleDataManager::instance->ReadCurrencyData(_id);
    if (record == nullptr) {
        engine::Debug::LogWarning("Currency " + _id + " not exist!");
        co_return std::nullopt;
    }
    co_return record->playfabID;
}

engine::Task<bool> PlayFabUserDataManager::CheckRewardPart(std::string _id, int value, bool currencyTotalCanNegative) {
    using RewardItemId::Kind;
    const Kind kind = RewardItemId::KindOf(_id);
    if (kind == Kind::Currency) {
        auto code = co_await ReadCurrencyCode(_id);
        if (!code) co_return false;
        co_return !SpendRefused(currencies, *code, value, currencyTotalCanNegative);
    }
    if (kind == Kind::Card || kind == Kind::Item) {
        // Compared with the last fetched inventory. Holding 3, a change of -3 passes and -5 is
        // refused; the sum is done in 64 bits so that negating the lowest int can't overflow.
        const int held = ReadRewardItemAmount(_id);
        if (value < 0 && held < -static_cast<int64_t>(value)) {
            engine::Debug::LogWarning(_id + " amount " + std::to_string(held) + " is less than " +
                                      std::to_string(-static_cast<int64_t>(value)) + ". Change will be ignored.");
            co_return false;
        }
        co_return true;
    }
    engine::Debug::LogWarning("Unknown reward item " + _id + ". Change will be ignored.");
    co_return false;
}

engine::Task<bool> PlayFabUserDataManager::ModifyRewardItem(RewardAmounts _idAmountDict, bool currencyTotalCanNegative,
                                                            std::string source) {
    (void)source;
    if (_idAmountDict.empty()) co_return false;
    // The whole map is checked before the first request, since the currency calls below are
    // separate and an applied one isn't rolled back. A spend from a zero balance leaves this loop
    // as an exception, also before anything is sent.
    for (const auto& [id, amount] : _idAmountDict) {
        if (!co_await CheckRewardPart(id, amount, currencyTotalCanNegative)) {
            engine::Debug::LogWarning("Reward change refused: nothing of it was applied");
            co_return false;
        }
    }
    // Currencies are sent one by one in map order and items are collected for a single call at the
    // end. A currency call that fails therefore stops the change before any item is touched,
    // though currencies sent earlier stay changed.
    RewardAmounts itemIdAmountDict;
    for (const auto& [id, amount] : _idAmountDict) {
        if (RewardItemId::KindOf(id) == RewardItemId::Kind::Currency) {
            if (!co_await ModifyRewardItem(id, amount, currencyTotalCanNegative, source)) {
                engine::Debug::LogWarning("Reward change stopped at " + id + ": the later parts were not applied");
                co_return false;
            }
        } else {
            itemIdAmountDict.insert(id, amount);
        }
    }
    if (itemIdAmountDict.empty()) co_return true;
    co_return co_await ModifyItem(std::move(itemIdAmountDict));
}

engine::Task<bool> PlayFabUserDataManager::GrantAndRecord(RewardAmounts grants, std::map<std::string, std::string> record,
                                                          std::string source, std::string requestId) {
    platform::backend::GrantAndUpdateUserDataRequest request;
    // The check throws on a spend from a zero balance; catching it here turns that case into a
    // plain false, as this method promises.
    try {
        for (const auto& [id, amount] : grants) {
            if (!co_await CheckRewardPart(id, amount, false)) {
                engine::Debug::LogWarning(source + " grant refused: nothing of it was applied");
                co_return false;
            }
            if (RewardItemId::KindOf(id) == RewardItemId::Kind::Currency) {
                auto code = co_await ReadCurrencyCode(id);  // known: the check found it
                // Added rather than assigned, so two ids that share a code are summed instead of
                // the later one replacing the earlier.
                request.VirtualCurrency[*code] += amount;
            } else {
                request.Items[id] += amount;
            }
        }
    } catch (const std::invalid_argument& e) {
        engine::Debug::LogWarning(source + " grant refused: " + e.what());
        co_return false;
    }
    for (auto& [key, value] : record) request.Data[key] = std::move(value);
    // Chosen once, before the retry loop, so that all attempts carry the same id. A new id per
    // attempt would let a grant whose answer was lost be applied a second time.
    request.RequestId = requestId.empty() ? platform::RandomHexId(32) : std::move(requestId);
    request.Source = source;
    // Raised across all attempts and the pauses between them. No return lies between this and the
    // decrement, so success and failure both bring the count back.
    ++settingUserDataCount_;
    platform::backend::BackendResponse<platform::backend::GrantAndUpdateUserDataResult> reply;
    for (int attempt = 1;; ++attempt) {
        co_await WaitForInternet();
        reply = co_await BackendClient::Instance().GrantAndUpdateUserDataAsync(request);
        // Only a lost answer is asked again: any other error is the backend's refusal.
        using platform::backend::PlayFabErrorCode;
        const bool lost = !reply.ok() && (reply.Error->Error == PlayFabErrorCode::ConnectionError ||
                                          reply.Error->Error == PlayFabErrorCode::InternalServerError);
        if (!lost || attempt == kGrantAttempts) break;
        engine::Debug::LogWarning(source + " grant got no answer; asking again: " + reply.Error->ErrorMessage);
        // The pause grows with the attempt: 1 second after the first, 2 after the second. The
        // third attempt ends the loop with whatever answer it got.
        co_await engine::Delay(1000.0 * attempt);
    }
    --settingUserDataCount_;
    if (!reply.ok()) {
        engine::Debug::LogWarning(source + " grant failed, nothing applied: " + reply.Error->GenerateErrorReport());
        co_return false;
    }
    const auto& result = *reply.Result;
    engine::Debug::Log("Successfully granted " + source + (result.Repeated ? " (answer of the first request)" : "") +
                       ": " + Json(result).dump());
    // Balances are replaced by the backend's figures, not computed locally, so a repeated answer
    // can't count the grant twice.
    for (const auto& [code, balance] : result.VirtualCurrency) {
        currencies[code] = balance;
        if (auto* event = CurrencyEvent(code)) event->Invoke(balance, false);
    }
    for (const auto& [code, amount] : request.VirtualCurrency)
        LogCurrencyEvent(amount >= 0, code, static_cast<int>(amount < 0 ? -amount : amount));
    for (const auto& [id, amount] : request.Items)
        LogCurrencyEvent(amount >= 0, id, static_cast<int>(amount < 0 ? -amount : amount));
    // The written records go into the local copy at once, without a new user-data fetch. The map
    // is created if no fetch has filled it yet, so its presence alone doesn't prove that one
    // succeeded.
    if (!userData) userData.emplace();
    for (const auto& [key, value] : request.Data) {
        if (value) (*userData)[key] = {*value, engine::DateTime::UtcNow(), platform::backend::UserDataPermission::Private};
    }
    // Not awaited: the caller gets true while the card and item lists may still hold the old
    // amounts. Code that needs the new ones should wait for onInventoryFetched.
    if (!request.Items.empty()) FetchInventory();
    co_return true;
}

engine::Event<int, bool>* PlayFabUserDataManager::CurrencyEvent(const std::string& code) {
    // The order must match the indices from CurrencyIndexOfCode; index 1, for example, picks the
    // energy event. A code without an index gives null, which callers have to test.
    engine::Event<int, bool>* events[] = {&onDiamondsUpdated, &onEnergyUpdated, &onShardsUpdated, &onMoonstonesUpdated,
                                          &onCoinsUpdated};
    const int index = RewardItemId::CurrencyIndexOfCode(code);
    return index < 0 ? nullptr : events[index];
}

void PlayFabUserDataManager::LogCurrencyEvent(bool earn, const std::string& name, int magnitude) {
    // The direction lies in the event name and the value is positive: a change of -30 is logged as
    // a spend of 30. Card and item ids are logged through here too.
    platform::cloud::Analytics::Instance().LogEvent(earn ? "earn_virtual_currency" : "spend_virtual_currency",
                                                    {{"virtual_currency_name", name}, {"value", magnitude}});
}

engine::Task<bool> PlayFabUserDataManager::ModifyCurrency(std::string _id, int amount, bool totalCanNegative) {
    co_await WaitForInternet();
    const int64_t magnitude = amount < 0 ? -static_cast<int64_t>(amount) : amount;
    // Tested after the wait for a connection, because the balance may have changed while the
    // device was offline. The map form has checked already, but earlier parts may have altered the
    // balance since.
    if (SpendRefused(currencies, _id, amount, totalCanNegative)) co_return false;
    // Only the lowest int gets here, with a magnitude of 2147483648, and only when a negative
    // total is allowed; otherwise no int balance could cover it and the test above has refused it.
    if (magnitude > INT32_MAX) {
        engine::Debug::LogWarning("Error subtracting currency: the amount is out of range");
        co_return false;
    }
    // An amount of 0 takes the add path and still makes a backend call.
    const bool add = amount >= 0;
    platform::backend::BackendResponse<platform::backend::ModifyUserVirtualCurrencyResult> reply;
    if (add) {
        platform::backend::AddUserVirtualCurrencyRequest request{_id, amount};
        reply = co_await BackendClient::Instance().AddUserVirtualCurrencyAsync(std::move(request));
    } else {
        platform::backend::SubtractUserVirtualCurrencyRequest request{_id, static_cast<int>(magnitude)};
        reply = co_await BackendClient::Instance().SubtractUserVirtualCurrencyAsync(std::move(request));
    }
    if (!reply.ok()) {
        engine::Debug::LogWarning(std::string(add ? "Error adding currency: " : "Error subtracting currency: ") +
                                  reply.Error->GenerateErrorReport());
        co_return false;
    }
    Json json = *reply.Result;
    engine::Debug::Log("Successfully updated currency! " + json.dump());
    // The stored balance is the backend's own, which also corrects a local copy that had drifted.
    // It's set before the event so that listeners reading the map see the new value.
    currencies[_id] = reply.Result->Balance;
    if (auto* event = CurrencyEvent(_id)) event->Invoke(reply.Result->Balance, false);
    LogCurrencyEvent(add, _id, static_cast<int>(magnitude));
    co_return true;
}

engine::Task<bool> PlayFabUserDataManager::ModifyItem(RewardAmounts itemIdAmountDict) {
    co_await WaitForInternet();
    engine::Debug::Log("Modify Item");
    Json amounts = Json::object();
    // Amounts keep their sign, so one call can both grant and take items.
    for (const auto& [id, amount] : itemIdAmountDict) amounts[id] = amount;
    platform::backend::ExecuteCloudScriptRequest request;
    request.FunctionName = "modifyItem";
    request.FunctionParameter = Json{{"itemIdAmountDict", amounts}};
    request.GeneratePlayStreamEvent = true;
    auto reply = co_await BackendClient::Instance().ExecuteCloudScriptAsync(std::move(request));
    if (!reply.ok()) {
        engine::Debug::LogWarning("Error adding items: " + reply.Error->GenerateErrorReport());
        co_return false;
    }
    const Json& result = reply.Result->FunctionResult;
    // The message is optional and used only for the log. Its type is tested first because reading
    // a non-string as a string would throw.
    if (result.is_object() && result.contains("Message") && result["Message"].is_string())
        engine::Debug::Log(result["Message"].get<std::string>());
    for (const auto& [id, amount] : itemIdAmountDict)
        LogCurrencyEvent(amount >= 0, id, amount < 0 ? -amount : amount);
    // Nothing is changed locally here; the new amounts arrive with this fetch, which isn't
    // awaited. A read right after this returns can still give the old amount.
    FetchInventory();
    co_return true;
}
