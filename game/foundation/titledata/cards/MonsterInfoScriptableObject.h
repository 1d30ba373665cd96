/*
 * Declares the in-memory form of a monster row and the list that holds such rows; FromRow builds
 * one row, and its attack effect comes from one packed cell.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/titledata/cards/BattleValueType.h"
#include "game/foundation/titledata/cards/CardType.h"
#include "game/foundation/titledata/TitleDataTable.h"

// Monsters of the battle waves (title data "MonsterData").
class MonsterInfoScriptableObject {
public:
    struct AttackEffect {
        // Plain text from the cell; the reader does not check that a status with this ID exists.
        std::string statusID;
        BattleValueType::Target target{};
        BattleValueType::AttributeBonus attributeBonusType{};
        float attributeBonusValue = 0;  // a percentage
        // A whole number, unlike the bonus value and the probability, which are parsed as
        // percentages.
        int turn = 0;
        float probability = 0;  // chance in percent, 0 to 100
    };

    struct MonsterData {
        std::string monsterID;
        std::vector<std::string> name;
        // Starts as 0, which is no element, until FromRow reads the ElementType column.
        CardType::ElementType elementType{};
        int hp = 0;
        int atk = 0;
        float levelFactor = 0;
        BattleValueType::Range attackType{};
        std::optional<AttackEffect> attackEffect;  // none when the cell is empty
        float anchorsMaxY = 0;
        float anchorsMinY = 0;
        std::string icon;

        static MonsterData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<MonsterData> monsterDataList;
};
