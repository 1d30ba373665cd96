/*
 * Reads and changes one player's currency balances and items in the database, under the rules that
 * the content files set. Currency calls first go through Settled, which adds what has recharged
 * since the stored time, so no balance is used stale. Changes are checked in full before their own
 * write, and refusals are thrown as BackendFailure. One time value, given at construction, serves
 * the whole object, so repeated settling within it adds nothing more. No transaction is opened
 * here; grouping several changes is up to the caller.
 */
#include "platform/backend/local/PlayerInventory.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <fmt/format.h>

#include "engine/json/JsonParse.h"
#include "engine/text/Numbers.h"

#include "platform/backend/local/BackendFailure.h"
#include "platform/backend/local/LocalContent.h"
#include "platform/RandomId.h"
#include "platform/backend/local/SqliteDatabase.h"

namespace platform::backend {
namespace {

// Balances and counts are computed in 64 bits but returned as int; holding them to this bound
// keeps those casts exact.
constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();

std::string CustomDataText(const std::map<std::string, std::string>& data) {
    return data.empty() ? std::string() : nlohmann::json(data).dump();
}

// A NULL column and an empty text both mean no custom data. Values must be JSON strings, as
// CustomDataText writes them; another type makes the conversion throw.
std::map<std::string, std::string> ParseCustomData(const std::optional<std::string>& text) {
    if (!text || text->empty()) return {};
    return engine::ParseJson(*text).get<std::map<std::string, std::string>>();
}

}  // namespace

PlayerInventory::PlayerInventory(SqliteDatabase& db, LocalContent& content, int64_t player, int64_t nowMs,
                                 int64_t maxChange, bool readOnly)
    : db_(db), content_(content), player_(player), now_(nowMs), maxChange_(maxChange), readOnly_(readOnly) {}

const CurrencySettings& PlayerInventory::Settings(const std::string& code) {
    const CurrencySettings* settings = content_.Currency(code);
    if (!settings) {
        throw BackendFailure(PlayFabErrorCode::InvalidVirtualCurrency,
                             fmt::format("Virtual currency {} does not exist", code),
                             {{"VirtualCurrency", {"unknown code " + code}}});
    }
    return *settings;
}

// Returns the balance as of now_, creating the row with the initial balance on first use. Example:
// maximum 10, period 60 s, stored balance 7 counted from 0 ms, now 150000 ms. Two whole periods
// have passed, so the balance becomes 9 and the start moves to 120000, keeping the 30 s already
// waited towards the next unit.
PlayerInventory::CurrencyRow PlayerInventory::Settled(const std::string& code, const CurrencySettings& settings) {
    int64_t now = now_;
    auto& select = db_.Prepare("SELECT balance, recharge_from_ms FROM currencies WHERE player = ? AND code = ?");
    select.Bind(1, player_).Bind(2, code);
    CurrencyRow row;
    if (select.Step()) {
        row = {select.Int(0), select.Int(1)};
        select.Reset();
    } else {
        select.Reset();
        row = {settings.initial, now};
        // Read-only, nothing is stored and the same result is worked out afresh from the stored
        // row at each call.
        if (!readOnly_) Store(code, row);
    }
    // A balance at or above the maximum is left alone, not cut down to it. A start time in the
    // future, as after the server clock is set back, adds nothing rather than giving a negative
    // number of periods.
    if (settings.rechargeMax && row.balance < *settings.rechargeMax && now > row.rechargeFromMs) {
        int64_t interval = int64_t{settings.rechargeSeconds} * 1000;
        int64_t periods = (now - row.rechargeFromMs) / interval;
        if (periods > 0) {
            row.balance = std::min<int64_t>(*settings.rechargeMax, row.balance + periods);
            // A full balance has no part-period to carry over, so its start is simply now;
            // otherwise the start advances by whole periods only.
            row.rechargeFromMs = row.balance >= *settings.rechargeMax ? now : row.rechargeFromMs + periods * interval;
            if (!readOnly_) Store(code, row);
        }
    }
    return row;
}

// Inserts or overwrites in one statement, so callers need not know whether the row exists. It
// relies on (player, code) being unique in the table.
void PlayerInventory::Store(const std::string& code, const CurrencyRow& row) {
    db_.Prepare(
           "INSERT INTO currencies (player, code, balance, recharge_from_ms) VALUES (?, ?, ?, ?) "
           "ON CONFLICT (player, code) DO UPDATE SET balance = excluded.balance, "
           "recharge_from_ms = excluded.recharge_from_ms")
        .Bind(1, player_)
        .Bind(2, code)
        .Bind(3, row.balance)
        .Bind(4, row.rechargeFromMs)
        .Run();
}

int PlayerInventory::Balance(const std::string& code) {
    return static_cast<int>(Settled(code, Settings(code)).balance);
}

// Walks the configured currencies, not the stored rows, so a currency the player has never touched
// is listed with its initial balance.
std::map<std::string, int> PlayerInventory::Balances() {
    std::map<std::string, int> balances;
    for (const auto& [code, settings] : content_.Currencies()) {
        balances[code] = static_cast<int>(Settled(code, settings).balance);
    }
    return balances;
}

std::map<std::string, VirtualCurrencyRechargeTime> PlayerInventory::RechargeTimes() {
    std::map<std::string, VirtualCurrencyRechargeTime> times;
    for (const auto& [code, settings] : content_.Currencies()) {
        if (!settings.rechargeMax) continue;
        CurrencyRow row = Settled(code, settings);
        // These values stand for a full balance: the recharge time is now and no seconds remain.
        // They are replaced below when there is still something to recharge.
        VirtualCurrencyRechargeTime info{*settings.rechargeMax, FromUnixMs(now_), 0};
        if (row.balance < *settings.rechargeMax) {
            int64_t next = row.rechargeFromMs + int64_t{settings.rechargeSeconds} * 1000;
            info.RechargeTime = FromUnixMs(next);
            // Rounds up to whole seconds, so that 1 ms left shows as 1 and 30001 ms as 31; zero
            // would suggest the unit had already arrived.
            info.SecondsToRecharge = static_cast<int>((next - now_ + 999) / 1000);
        }
        times[code] = info;
    }
    return times;
}

// Bounds a change in both directions. Callers run it before adding the change to the held amount,
// which also keeps that 64-bit sum from overflowing for ordinary limits.
void PlayerInventory::CheckChange(const std::string& id, int64_t delta) {
    if (delta > maxChange_ || delta < -maxChange_) {
        throw BackendFailure(PlayFabErrorCode::InvalidParams,
                             fmt::format("A change of {} to {} is beyond the allowed {}", delta, id, maxChange_),
                             {{id, {fmt::format("change {} is beyond the allowed {}", delta, maxChange_)}}});
    }
}

int PlayerInventory::ChangeCurrency(const std::string& code, int64_t delta) {
    const CurrencySettings& settings = Settings(code);
    CheckChange(code, delta);
    // Settle before testing the funds, so that units recharged since the last call can be spent.
    CurrencyRow row = Settled(code, settings);
    int64_t next = row.balance + delta;
    if (next < 0) {
        throw BackendFailure(PlayFabErrorCode::InsufficientFunds,
                             fmt::format("Insufficient funds: {} holds {}, cannot take {}", code, row.balance, -delta),
                             {{code, {fmt::format("held {}, change {}", row.balance, delta)}}});
    }
    // A balance already past the bound (set by a developer) may still be spent from.
    if (delta > 0 && next > std::min<int64_t>(settings.maxBalance, kLargest)) {
        const int64_t largest = std::min<int64_t>(settings.maxBalance, kLargest);
        throw BackendFailure(PlayFabErrorCode::InvalidParams,
                             fmt::format("{} would exceed the largest balance {}", code, largest),
                             {{code, {fmt::format("held {}, change {}", row.balance, delta)}}});
    }
    // SetCurrency settles once more, but with the same now_ no further period has passed, so the
    // balance tested above is the one it replaces.
    return SetCurrency(code, next);
}

int PlayerInventory::SetCurrency(const std::string& code, int64_t balance) {
    const CurrencySettings& settings = Settings(code);
    // Only the int range is enforced here. The currency's own maxBalance is checked in
    // ChangeCurrency, so a direct set may go past it.
    if (balance < 0 || balance > kLargest) {
        throw BackendFailure(PlayFabErrorCode::InvalidParams,
                             fmt::format("A balance of {} must be from 0 to {}", code, kLargest));
    }
    CurrencyRow row = Settled(code, settings);
    // Recharge starts counting when the balance drops below the maximum.
    if (settings.rechargeMax && row.balance >= *settings.rechargeMax && balance < *settings.rechargeMax) {
        // Without this, time spent at the maximum would count as waiting: after an hour at 10 of
        // 10, spending 1 would be refilled at once. Going from 7 to 6 keeps the old start, so
        // progress towards the next unit is not lost.
        row.rechargeFromMs = now_;
    }
    row.balance = balance;
    Store(code, row);
    return static_cast<int>(balance);
}

// Reads columns by position, so each SELECT that feeds it must list instance_id, item_id,
// remaining_uses and custom_data in this order.
ItemInstance PlayerInventory::ReadInstance(const SqliteStatement& row) {
    ItemInstance item;
    item.ItemInstanceId = row.Text(0);
    item.ItemId = row.Text(1);
    if (auto uses = row.OptionalInt(2)) item.RemainingUses = static_cast<int>(*uses);
    item.CustomData = ParseCustomData(row.OptionalText(3));
    return item;
}

std::vector<ItemInstance> PlayerInventory::Items() {
    auto& select = db_.Prepare(
        "SELECT instance_id, item_id, remaining_uses, custom_data FROM items WHERE player = ? ORDER BY rowid");
    select.Bind(1, player_);
    std::vector<ItemInstance> items;
    while (select.Step()) items.push_back(ReadInstance(select));
    return items;
}

std::optional<ItemInstance> PlayerInventory::FindItem(const std::string& itemId) {
    auto& select = db_.Prepare(
        "SELECT instance_id, item_id, remaining_uses, custom_data FROM items WHERE player = ? AND item_id = ?");
    select.Bind(1, player_).Bind(2, itemId);
    std::optional<ItemInstance> item;
    if (select.Step()) item = ReadInstance(select);
    // At most one row is read, so the statement is reset by hand instead of being stepped to its
    // end. ReadInstance has already built the result by then.
    select.Reset();
    return item;
}

// Keeps an item's count in remaining_uses of a single row and returns the new count. Taking 3 from
// 3 deletes the row together with its custom data, so a card granted again later gets a new
// instance id and starts over at level 1. A change of 0 to an item not held writes nothing and
// returns 0.
int PlayerInventory::ChangeItemCount(const std::string& itemId, int64_t delta) {
    if (!content_.IsItem(itemId)) {
        throw BackendFailure(PlayFabErrorCode::ItemNotFound, fmt::format("Item {} is not in the catalogue", itemId),
                             {{itemId, {"unknown item id"}}});
    }
    CheckChange(itemId, delta);
    auto item = FindItem(itemId);
    // An item without a stored use count is treated as holding 0.
    int64_t held = item ? item->RemainingUses.value_or(0) : 0;
    int64_t next = held + delta;
    if (next < 0) {
        throw BackendFailure(PlayFabErrorCode::NoRemainingUses,
                             fmt::format("Not enough {}: holds {}, cannot take {}", itemId, held, -delta),
                             {{itemId, {fmt::format("held {}, change {}", held, delta)}}});
    }
    if (next > kLargest) {
        throw BackendFailure(PlayFabErrorCode::InvalidParams,
                             fmt::format("{} would exceed the largest count {}", itemId, kLargest),
                             {{itemId, {fmt::format("held {}, change {}", held, delta)}}});
    }
    if (item && next == 0) {
        db_.Prepare("DELETE FROM items WHERE instance_id = ?").Bind(1, item->ItemInstanceId).Run();
    } else if (item) {
        db_.Prepare("UPDATE items SET remaining_uses = ? WHERE instance_id = ?")
            .Bind(1, next)
            .Bind(2, item->ItemInstanceId)
            .Run();
    } else if (next > 0) {
        auto customData = content_.IsCard(itemId) ? NewCardCustomData(itemId) : std::map<std::string, std::string>{};
        db_.Prepare(
               "INSERT INTO items (instance_id, player, item_id, remaining_uses, custom_data, granted_ms) "
               "VALUES (?, ?, ?, ?, ?, ?)")
            .Bind(1, RandomHexId(16))
            .Bind(2, player_)
            .Bind(3, itemId)
            .Bind(4, next)
            .Bind(5, customData.empty() ? std::optional<std::string>() : CustomDataText(customData))
            .Bind(6, now_)
            .Run();
    }
    return static_cast<int>(next);
}

// The player is part of the query, so an instance id belonging to someone else is reported as not
// found. UpdateCustomData depends on this, as its UPDATE matches the instance id alone.
ItemInstance PlayerInventory::Instance(const std::string& instanceId) {
    auto& select = db_.Prepare(
        "SELECT instance_id, item_id, remaining_uses, custom_data FROM items WHERE player = ? AND instance_id = ?");
    select.Bind(1, player_).Bind(2, instanceId);
    if (!select.Step()) {
        select.Reset();
        throw BackendFailure(PlayFabErrorCode::ItemNotFound,
                             fmt::format("Item instance {} is not in this player's inventory", instanceId));
    }
    ItemInstance item = ReadInstance(select);
    select.Reset();
    return item;
}

// Merges the changes into a copy of the custom data and writes it back with one UPDATE at the end,
// so a refusal halfway leaves the row as it was. Removals come after writes: a key named in both
// ends up removed. Removing a key that is absent does nothing.
void PlayerInventory::UpdateCustomData(const std::string& instanceId,
                                       const std::map<std::string, std::optional<std::string>>& data,
                                       const std::vector<std::string>& keysToRemove) {
    ItemInstance item = Instance(instanceId);
    bool card = content_.IsCard(item.ItemId);
    auto& customData = item.CustomData;
    // Throws on every call, so the code after a refused null value may dereference the value.
    auto refuse = [&](const std::string& key, const std::string& problem) {
        throw BackendFailure(PlayFabErrorCode::InvalidParams,
                             fmt::format("{} of card {}: {}", key, item.ItemId, problem), {{key, {problem}}});
    };
    for (const auto& [key, value] : data) {
        if (card && IsCardKey(key)) {
            int number = 0;
            if (!value) refuse(key, "a card's progress cannot be removed");
            // Converting the number back must give the same text, which admits "7" and "-3" but
            // refuses "007", although it parses as 7.
            if (!engine::TryParseInt(*value, number) || std::to_string(number) != *value)
                refuse(key, "\"" + *value + "\" is not a 32-bit integer in decimal");
        }
        if (value) {
            customData[key] = *value;
        } else {
            customData.erase(key);
        }
    }
    for (const auto& key : keysToRemove) {
        if (card && IsCardKey(key)) refuse(key, "a card's progress cannot be removed");
        customData.erase(key);
    }
    db_.Prepare("UPDATE items SET custom_data = ? WHERE instance_id = ?")
        .Bind(1, customData.empty() ? std::optional<std::string>() : CustomDataText(customData))
        .Bind(2, instanceId)
        .Run();
}

// The same four keys that NewCardCustomData fills in; a key added to one belongs in the other, or
// a new card's value could be removed or set to any text.
bool PlayerInventory::IsCardKey(const std::string& key) {
    return key == "Card_Number" || key == "Card_Level" || key == "Card_Exp" || key == "Card_Rank";
}

// Takes the number after the last underscore: an id ending in "_012" gives "12". With no
// underscore the whole id is tried, since npos + 1 is 0. Anything but digits, or nothing after the
// underscore, gives 0.
std::map<std::string, std::string> PlayerInventory::NewCardCustomData(const std::string& cardId) {
    auto digits = cardId.substr(cardId.find_last_of('_') + 1);
    int64_t number = 0;
    for (char c : digits) {
        // Stopping above kLargest / 10, which is 214748364, keeps the next multiplication small
        // however long the digits run.
        if (!std::isdigit(static_cast<unsigned char>(c)) || number > kLargest / 10) {
            number = 0;
            break;
        }
        number = number * 10 + (c - '0');
    }
    // The loop can still end just past the bound: 2147483648 gets through its test, because
    // 214748364 is not above the limit, and becomes 0 here.
    if (number > kLargest) number = 0;
    return {{"Card_Number", std::to_string(number)}, {"Card_Level", "1"}, {"Card_Exp", "0"}, {"Card_Rank", "0"}};
}

}  // namespace platform::backend
