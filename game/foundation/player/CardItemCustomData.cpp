/*
 * Converts a card's four numbers to and from the text map stored with its inventory item, using
 * the same keys both ways, so a written card reads back unchanged.
 */
#include "game/foundation/player/CardItemCustomData.h"

#include "engine/text/Numbers.h"

namespace {

// False covers both a missing key and a text that does not parse.
bool ReadKey(const std::map<std::string, std::string>& data, const char* key, int& value) {
    auto it = data.find(key);
    return it != data.end() && engine::TryParseInt(it->second, value);
}

}  // namespace

std::optional<CardItemCustomData> CardItemCustomData::FromCustomData(const std::map<std::string, std::string>& data) {
    CardItemCustomData card;
    // Reading stops at the first bad key, and the partly filled card is dropped, so callers never
    // see one with default values standing in.
    if (!ReadKey(data, kCardNumber, card.Card_Number) || !ReadKey(data, kCardLevel, card.Card_Level) ||
        !ReadKey(data, kCardExp, card.Card_Exp) || !ReadKey(data, kCardRank, card.Card_Rank))
        return std::nullopt;
    return card;
}

std::map<std::string, std::string> CardItemCustomData::ToCustomData() const {
    return {{kCardNumber, std::to_string(Card_Number)},
            {kCardLevel, std::to_string(Card_Level)},
            {kCardExp, std::to_string(Card_Exp)},
            {kCardRank, std::to_string(Card_Rank)}};
}
