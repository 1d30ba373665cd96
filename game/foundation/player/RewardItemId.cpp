/*
 * Splits reward ids at their underscores and matches currency names against the fixed table to get
 * backend codes.
 */
#include "game/foundation/player/RewardItemId.h"

namespace RewardItemId {

Kind KindOf(std::string_view id) {
    // Without an underscore, find gives npos and substr takes the whole id, so plain "card" is
    // also a Card.
    std::string_view kind = id.substr(0, id.find('_'));
    if (kind == "currency") return Kind::Currency;
    if (kind == "item") return Kind::Item;
    if (kind == "card") return Kind::Card;
    return Kind::Other;
}

std::string CurrencyName(std::string_view id) {
    size_t first = id.find('_');
    if (first == std::string_view::npos) return {};
    std::string_view rest = id.substr(first + 1);
    // A further part is cut off: "currency_coins_100" gives "coins".
    return std::string(rest.substr(0, rest.find('_')));
}

std::optional<std::string> CurrencyCode(std::string_view id) {
    if (KindOf(id) != Kind::Currency) return std::nullopt;
    const std::string name = CurrencyName(id);
    // Names are compared, not whole ids, so "currency_diamonds_5" also gives "DM".
    for (const auto& entry : kCurrencies)
        if (CurrencyName(entry.rewardItemId) == name) return std::string(entry.code);
    return std::nullopt;
}

int CurrencyIndexOfCode(std::string_view code) {
    for (size_t i = 0; i < kCurrencies.size(); ++i)
        if (kCurrencies[i].code == code) return static_cast<int>(i);
    return -1;
}

}  // namespace RewardItemId
