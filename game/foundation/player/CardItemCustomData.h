#pragma once
// The custom data of a card inventory item: number, level, experience and rank, each a
// 32-bit signed integer written as decimal text under its key.
#include <map>
#include <optional>
#include <string>

struct CardItemCustomData {
    static constexpr const char* kCardNumber = "Card_Number";
    static constexpr const char* kCardLevel = "Card_Level";
    static constexpr const char* kCardExp = "Card_Exp";
    static constexpr const char* kCardRank = "Card_Rank";

    int Card_Number = 0;
    int Card_Level = 0;
    int Card_Exp = 0;
    int Card_Rank = 0;

    // Reads the four keys; none when one is missing or is not an integer text.
    static std::optional<CardItemCustomData> FromCustomData(const std::map<std::string, std::string>& data);
    std::map<std::string, std::string> ToCustomData() const;
};
