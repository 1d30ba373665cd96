// The account, user-data and inventory half of PlayFabUserDataManager: the fetches that fill
// its copy, the user-data writes, and the readers over that copy.
#include "engine/core/Debug.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/player/RewardItemId.h"
#include "platform/backend/BackendClient.h"

namespace {

using engine::Debug;
using platform::backend::BackendClient;

// "Key":value pairs in braces, the way the inventory log shows custom data.
std::string CustomDataText(const std::map<std::string, std::string>& data) {
    // Values are added without quotes, so a=1 and b=2 give {"a":1, "b":2}. A size above 1 means
    // that something already follows the opening brace, which is when a comma is due.
    std::string text = "{";
    for (const auto& [key, value] : data) {
        if (text.size() > 1) text += ", ";
        text.append("\"").append(key).append("\":").append(value);
    }
    return text + "}";
}

}  // namespace

// ---- account ----

engine::Task<bool> PlayFabUserDataManager::FetchAccountInfo() {
    // Waits for a connection before asking, then copies the ids from the reply. On failure the ids
    // keep their earlier values, but the event is still raised, so listeners learn that the
    // attempt has ended either way.
    co_await WaitForInternet();
    auto reply = co_await BackendClient::Instance().GetAccountInfoAsync();
    if (!reply.ok()) {
        Debug::LogWarning("Error getting account info: " + reply.Error->GenerateErrorReport());
        onAccountInfoUpdated.Invoke();
        co_return false;
    }
    const auto& account = reply.Result->AccountInfo;
    Debug::Log("Successfully got account info from PlayFab! PlayFabID: " + account.PlayFabId);
    playFabID = account.PlayFabId;
    // An account without a linked custom id gives an empty text, which also clears an id left from
    // an earlier fetch.
    linkedAccountCustomID = account.CustomIdInfo ? account.CustomIdInfo->CustomId : "";
    onAccountInfoUpdated.Invoke();
    co_return true;
}

// ---- user data ----

engine::Task<bool> PlayFabUserDataManager::FetchUserData() {
    co_await WaitForInternet();
    // A count and not a flag, because fetches can overlap, for example a direct one and the one
    // after a write. It goes up only after the wait for a connection, so that wait does not count
    // as fetching.
    ++fetchingUserDataCount_;
    platform::backend::GetUserDataRequest request;  // named: a braced temporary in co_await is destroyed twice by g++ 12
    request.PlayFabId = playFabID;
    auto reply = co_await BackendClient::Instance().GetUserDataAsync(std::move(request));
    bool ok = reply.ok();
    if (ok) {
        Debug::Log("Got user data");
        // The copy must be replaced before the backup check, which reads the backup through it. A
        // failed fetch leaves the previous copy in place.
        userData = std::move(reply.Result->Data);
        GetPlayerPrefsBackup();
    } else {
        Debug::LogWarning("Got error retrieving user data:");
        Debug::LogWarning(reply.Error->GenerateErrorReport());
    }
    // Lowered only after GetPlayerPrefsBackup, so the whole restore and its replay still count as
    // part of the fetch.
    --fetchingUserDataCount_;
    co_return ok;
}

// The shared path of the user-data setters and the delete. It does not edit the local copy itself:
// after a successful update it fetches everything again, so readers see what the server holds.
// That fetch also runs the backup check.
engine::Task<bool> PlayFabUserDataManager::WriteUserData(platform::backend::UpdateUserDataRequest request,
                                                         std::string successLog, std::string errorLog) {
    co_await WaitForInternet();
    // Stays raised through the refetch as well, and must be lowered on both ways out.
    ++settingUserDataCount_;
    auto reply = co_await BackendClient::Instance().UpdateUserDataAsync(std::move(request));
    if (!reply.ok()) {
        Debug::LogWarning(errorLog);
        Debug::LogWarning(reply.Error->GenerateErrorReport());
        --settingUserDataCount_;
        co_return false;
    }
    Debug::Log(successLog);
    co_await FetchUserData();  // a failed refetch does not change the write's result
    --settingUserDataCount_;
    co_return true;
}

engine::Task<bool> PlayFabUserDataManager::SetUserData(std::map<std::string, std::string> keyValuePairs) {
    platform::backend::UpdateUserDataRequest request;
    // The map was passed by value, so its values can be moved; its keys are const and are copied.
    for (auto& [key, value] : keyValuePairs) request.Data[key] = std::move(value);
    return WriteUserData(std::move(request), "Successfully updated user data", "Got error updating user data");
}

engine::Task<bool> PlayFabUserDataManager::SetUserData(std::string key, std::string value) {
    Debug::Log("Set user data " + key);
    platform::backend::UpdateUserDataRequest request;
    request.Data[key] = std::move(value);
    return WriteUserData(std::move(request), "Successfully updated user data", "Got error setting user data");
}

// Numbers are stored as decimal text, so 12 is sent as "12" and ReadUserData gives back that text.
engine::Task<bool> PlayFabUserDataManager::SetUserData(std::string key, int value) {
    return SetUserData(std::move(key), std::to_string(value));
}

engine::Task<bool> PlayFabUserDataManager::DeleteUserData(std::vector<std::string> keys) {
    platform::backend::UpdateUserDataRequest request;
    // A key sent without a value tells PlayFab to remove it, which differs from storing an empty
    // text.
    for (auto& key : keys) request.Data[key] = std::nullopt;
    return WriteUserData(std::move(request), "Successfully deleted user data", "Got error deleting user data");
}

// The default covers both a copy not fetched yet and a missing key. A key that is present with an
// empty value returns the empty text, not the default.
std::string PlayFabUserDataManager::ReadUserData(const std::string& key, const std::string& defaultValue) const {
    if (!userData) return defaultValue;
    auto it = userData->find(key);
    return it == userData->end() ? defaultValue : it->second.Value;
}

bool PlayFabUserDataManager::IsUserDataHasKey(const std::string& key) const {
    return userData && userData->contains(key);
}

// ---- inventory ----

engine::Task<bool> PlayFabUserDataManager::FetchInventory() {
    Debug::Log("Fetch Inventory");
    co_await WaitForInternet();
    auto reply = co_await BackendClient::Instance().GetUserInventoryAsync();
    if (!reply.ok()) {
        Debug::LogWarning("Error getting currency: " + reply.Error->GenerateErrorReport());
        co_return false;
    }
    auto& result = *reply.Result;
    // A currency missing from the reply counts as 0, in the log and in the balance events alike.
    auto balance = [&](const char* code) {
        auto it = result.VirtualCurrency.find(code);
        return it == result.VirtualCurrency.end() ? 0 : it->second;
    };
    std::string message = "Successfully got inventory from PlayFab!";
    message += "\nDiamonds: " + std::to_string(balance("DM"));
    message += "\nEnergy: " + std::to_string(balance("EN"));
    message += "\nShards: " + std::to_string(balance("SH"));
    // The log text is built before the items are sorted into the lists below, because that step
    // moves them out of the reply.
    for (const auto& item : result.Inventory) {
        message.append("\n").append(item.ItemId).append(":");
        // The count is optional, so an item without one is logged with nothing after the colon.
        if (item.RemainingUses) message += std::to_string(*item.RemainingUses);
        if (!item.CustomData.empty()) message.append(" ").append(CustomDataText(item.CustomData));
    }
    if (result.Inventory.empty()) message += "\nNo items";
    Debug::Log(message);

    // Replaced before the events are raised, so a listener that reads `currencies` sees the new
    // balances. Items and cards still hold the old lists at that point; onInventoryFetched is the
    // signal that everything is replaced.
    currencies = result.VirtualCurrency;
    for (const auto& entry : RewardItemId::kCurrencies) {
        // The returned pointer is used directly, so a currency added to kCurrencies needs its
        // event in CurrencyEvent too.
        auto* event = CurrencyEvent(std::string(entry.code));
        if (event->Count() > 0) event->Invoke(balance(std::string(entry.code).c_str()), true);
    }
    currenciesRechargeInfo = result.VirtualCurrencyRechargeTimes;
    ScheduleEnergyTimer();
    items.clear();
    cards.clear();
    // The test looks for "card_" anywhere in the id, so "card_010" goes to cards and "item_exps"
    // to items.
    for (auto& item : result.Inventory)
        (item.ItemId.find("card_") != std::string::npos ? cards : items).push_back(std::move(item));
    onInventoryFetched.Invoke();
    co_return true;
}

// Returns a pointer into `cards`, which the next successful FetchInventory clears, so callers
// should not hold it across a fetch. If an id occurs twice, the first one is returned.
const PlayFabUserDataManager::ItemInstance* PlayFabUserDataManager::ReadCardInfo(const std::string& _id) const {
    for (const auto& card : cards)
        if (card.ItemId == _id) return &card;
    Debug::Log("Card " + _id + " not exist in inventory");
    return nullptr;
}

// Searches `items` only, so a card id is not found here. The pointer has the same short life as
// the one from ReadCardInfo.
const PlayFabUserDataManager::ItemInstance* PlayFabUserDataManager::ReadItemInfo(const std::string& _id) const {
    for (const auto& item : items)
        if (item.ItemId == _id) return &item;
    Debug::Log("Item " + _id + " not exist in inventory");
    return nullptr;
}
