#pragma once
// The text id of everything the player holds: a kind, an underscore and a name
// ("currency_diamonds", "item_exps", "card_010"), and the fixed table of currencies.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace RewardItemId {

enum class Kind { Currency, Item, Card, Other };

// The text before the first underscore decides the kind.
Kind KindOf(std::string_view id);
// For a currency id, the text between the first and the second underscore.
std::string CurrencyName(std::string_view id);

struct CurrencyEntry {
    std::string_view rewardItemId;
    std::string_view code;  // the backend's virtual-currency code
};
// Diamonds, energy, shards, moonstones, coins: the order of the balance events.
constexpr std::array<CurrencyEntry, 5> kCurrencies{{{"currency_diamonds", "DM"},
                                                     {"currency_energy", "EN"},
                                                     {"currency_shards", "SH"},
                                                     {"currency_moonstones", "MS"},
                                                     {"currency_coins", "CN"}}};

// The code of a currency id by the fixed table (its name decides), or none.
std::optional<std::string> CurrencyCode(std::string_view id);
// The table index of a code, or -1.
int CurrencyIndexOfCode(std::string_view code);

}  // namespace RewardItemId
