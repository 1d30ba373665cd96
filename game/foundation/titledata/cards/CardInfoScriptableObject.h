#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/cards/CardType.h"
#include "game/foundation/titledata/TitleDataTable.h"

// Cards (title data "CardInfoData").
class CardInfoScriptableObject {
public:
    struct CardData {
        std::string cardId;
        std::string cardName;
        std::vector<std::string> characterName;  // "MC" is the player, "Other" no one named
        std::vector<std::string> cardDesc;
        CardType::ElementType elementType{};
        CardType::CharacterClass characterClass{};
        int rarity = 0;
        int hp = 0;
        int atk = 0;
        std::string skill;  // the skill's "ID"
        std::vector<std::string> source;

        static CardData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<CardData> cardDataList;
};
