/*
 * Parses reward texts into RewardData, either with one amount or with a range and an optional
 * probability. The parsers never throw for a malformed text themselves: they return false and put
 * a message in error. ReadList, instantiated with one parser for each kind of list, hands that
 * message to row.Fail, so a single bad element throws and no partial list reaches the caller.
 */
#include "game/foundation/titledata/RewardFormat.h"

#include <vector>

#include "engine/text/Strings.h"
#include "engine/text/Numbers.h"

namespace {

bool ReadAmount(std::string_view field, const char* what, int& amount, std::string& error) {
    if (engine::TryParseInt(field, amount)) return true;
    error = std::string(what) + " \"" + std::string(field) + "\" is not an integer";
    return false;
}

// First step of both parsers. On success reward has been reset, so probability is 1 and both
// amounts are 0 until the caller fills them, and the size check guarantees that fields[1], the
// still unparsed amount, exists.
bool ReadIdAndAmount(std::string_view text, std::vector<std::string>& fields, RewardData& reward,
                     std::string& error) {
    fields = engine::Split(text, '/');
    if (fields.size() < 2) {
        error = "reward \"" + std::string(text) + "\" has no amount";
        return false;
    }
    reward = RewardData{};
    reward.rewardID = fields[0];
    return true;
}

template <bool (*Parse)(std::string_view, RewardData&, std::string&)>
std::vector<RewardData> ReadList(const TitleDataTable::Row& row, std::string_view column,
                                 const TitleDataTable::Json& list) {
    std::vector<RewardData> rewards;
    rewards.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        RewardData reward;
        std::string error;
        // A number element is turned into text first, so a bare 5 becomes "5" and then fails in
        // Parse as having no amount.
        std::string text = row.ElementText(column, list[i], "element " + std::to_string(i + 1));
        if (!Parse(text, reward, error)) row.Fail(column, error);
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

}  // namespace

bool RewardSpec::TryParseFixed(std::string_view text, RewardData& reward, std::string& error) {
    std::vector<std::string> fields;
    if (!ReadIdAndAmount(text, fields, reward, error)) return false;
    if (!ReadAmount(fields[1], "amount", reward.minAmont, error)) return false;
    reward.maxAmont = reward.minAmont;
    return true;
}

bool RewardSpec::TryParseRanged(std::string_view text, RewardData& reward, std::string& error) {
    std::vector<std::string> fields;
    if (!ReadIdAndAmount(text, fields, reward, error)) return false;
    // A dash anywhere in the field selects the range form: "10-20" gives minAmont 10 and maxAmont
    // 20, while "10" sets both to 10.
    if (fields[1].find('-') != std::string_view::npos) {
        auto pieces = engine::Split(fields[1], '-');
        if (!ReadAmount(pieces[0], "minimum", reward.minAmont, error)) return false;
        if (!ReadAmount(pieces[1], "maximum", reward.maxAmont, error)) return false;
    } else {
        if (!ReadAmount(fields[1], "amount", reward.minAmont, error)) return false;
        reward.maxAmont = reward.minAmont;
    }
    // With only two fields the probability keeps the 1 set by the reset.
    if (fields.size() >= 3 && !engine::TryParseFloat(fields[2], reward.probability)) {
        error = "probability \"" + std::string(fields[2]) + "\" is not a number";
        return false;
    }
    return true;
}

std::vector<RewardData> RewardSpec::ReadFixedList(const TitleDataTable::Row& row, std::string_view column,
                                                  const TitleDataTable::Json& list) {
    return ReadList<&RewardSpec::TryParseFixed>(row, column, list);
}

std::vector<RewardData> RewardSpec::ReadRangedList(const TitleDataTable::Row& row, std::string_view column,
                                                   const TitleDataTable::Json& list) {
    return ReadList<&RewardSpec::TryParseRanged>(row, column, list);
}
