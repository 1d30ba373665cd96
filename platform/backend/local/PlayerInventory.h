#pragma once
// One player's virtual currencies and inventory inside an open transaction. Every
// change is checked before it is written: an unknown currency or item, a balance or
// count that would go below zero or past the largest 32-bit value, a grant taking a
// balance past its currency's largest, or a change larger than the configured bound throws BackendFailure, and the caller's transaction rolls
// back. Items stack: one instance per item id with the count in its remaining uses;
// an instance whose count reaches zero is removed.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/ClientModels.h"

namespace platform::backend {

class SqliteDatabase;
class SqliteStatement;
class LocalContent;
struct CurrencySettings;

class PlayerInventory {
public:
    // nowMs: the server time, in Unix milliseconds. A read-only inventory works out the
    // recharge earned without storing it.
    PlayerInventory(SqliteDatabase& db, LocalContent& content, int64_t player, int64_t nowMs, int64_t maxChange,
                    bool readOnly = false);

    // Balances include the recharge earned up to now.
    int Balance(const std::string& code);
    std::map<std::string, int> Balances();
    std::map<std::string, VirtualCurrencyRechargeTime> RechargeTimes();
    // Returns the new balance.
    int ChangeCurrency(const std::string& code, int64_t delta);
    int SetCurrency(const std::string& code, int64_t balance);

    std::vector<ItemInstance> Items();
    std::optional<ItemInstance> FindItem(const std::string& itemId);
    // Returns the new count. A card granted for the first time gets its custom data.
    int ChangeItemCount(const std::string& itemId, int64_t delta);
    // One of this player's instances by instance id; ItemNotFound when it has none.
    ItemInstance Instance(const std::string& instanceId);
    // Sets (a null value removes) and removes custom-data keys of an instance. On a card the
    // card keys stay what the game reads: a 32-bit integer as decimal text, never removed.
    void UpdateCustomData(const std::string& instanceId, const std::map<std::string, std::optional<std::string>>& data,
                          const std::vector<std::string>& keysToRemove);

    // "Card_Number", "Card_Level", "Card_Exp", "Card_Rank": a card's progress, written by the
    // card functions only.
    static bool IsCardKey(const std::string& key);

    // "Card_Number" from the id's number, level 1, no experience, no rank-ups.
    static std::map<std::string, std::string> NewCardCustomData(const std::string& cardId);

private:
    struct CurrencyRow {
        int64_t balance = 0;
        int64_t rechargeFromMs = 0;
    };

    const CurrencySettings& Settings(const std::string& code);
    CurrencyRow Settled(const std::string& code, const CurrencySettings& settings);
    void Store(const std::string& code, const CurrencyRow& row);
    void CheckChange(const std::string& id, int64_t delta);
    static ItemInstance ReadInstance(const SqliteStatement& row);

    SqliteDatabase& db_;
    LocalContent& content_;
    int64_t player_;
    int64_t now_;
    int64_t maxChange_;
    bool readOnly_;
};

}  // namespace platform::backend
