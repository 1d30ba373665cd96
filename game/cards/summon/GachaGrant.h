#pragma once
// The grant of drawn cards through the cloud script "addOrUpdateMultipleCardsInInventory". Each
// pull carries an id that the backend keeps with its answer, so a grant sent again after a lost
// answer gives the first answer and grants nothing more. The payment writes the pull as pending
// ("PendingGachaGrant") in the same backend call that takes the currency; the record goes once
// the grant has answered, and a grant still pending is sent again at the next launch.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/tasks/Task.h"

namespace summon {

inline constexpr const char* kGrantFunction = "addOrUpdateMultipleCardsInInventory";
inline constexpr const char* kPendingGrantKey = "PendingGachaGrant";
// Attempts of one grant within a run, 1 s, then 2 s apart.
inline constexpr int kGrantAttempts = 3;

struct PendingGrant {
    std::string pullId;
    std::string pool;
    std::vector<std::string> items;  // draw order, duplicates kept

    std::string ToJson() const;
    static std::optional<PendingGrant> Parse(const std::string& text);
};

struct GrantAnswer {
    bool granted = false;
    bool hasResult = false;  // the script answered with a function result
    std::set<std::string> newCards;
};

// Sends the grant, again after an error up to kGrantAttempts attempts, always under the pull id.
engine::Task<GrantAnswer> SendGrant(PendingGrant grant, bool isGuaranteed);
// Removes the pending record of a granted pull (a failure is logged: the record is sent again at
// the next launch and the backend answers it without granting).
engine::Task<bool> ClearPendingGrant();
// Sends the grant pending in the fetched user data, if any; on success removes the record and
// fetches the inventory. True when nothing is pending any more.
engine::Task<bool> ResumePendingGrant();

}  // namespace summon
