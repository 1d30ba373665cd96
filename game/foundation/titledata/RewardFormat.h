#pragma once
// The text form of a reward: "id/amount", and in repeat rewards also "id/min-max" with an
// optional third field, the probability ("currency_coins/10-20/0.5"). Reward lists are JSON
// arrays of such texts.
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/titledata/RewardData.h"
#include "game/foundation/titledata/TitleDataTable.h"

class RewardSpec {
public:
    // "id/amount": min = max = amount, probability 1. Fields after the second are ignored.
    static bool TryParseFixed(std::string_view text, RewardData& reward, std::string& error);
    // "id/amount" or "id/min-max", optionally "/probability".
    static bool TryParseRanged(std::string_view text, RewardData& reward, std::string& error);

    // Every element of `list` (a cell's embedded array) as a fixed or a ranged reward;
    // a malformed element fails the row at `column`.
    static std::vector<RewardData> ReadFixedList(const TitleDataTable::Row& row, std::string_view column,
                                                 const TitleDataTable::Json& list);
    static std::vector<RewardData> ReadRangedList(const TitleDataTable::Row& row, std::string_view column,
                                                  const TitleDataTable::Json& list);
};
