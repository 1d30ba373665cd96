#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/titledata/cards/BattleValueType.h"
#include "game/foundation/titledata/cards/CardType.h"
#include "game/foundation/titledata/TitleDataTable.h"

// Card skills (title data "CardSkillData").
class CardSkillScriptableObject {
public:
    struct ActionData {
        BattleValueType::Range range{};
        BattleValueType::Target target{};
        int effectiveTimes = 0;
        BattleValueType::Effect effect = BattleValueType::Effect::None;  // None when a status is applied
        std::string statusID;  // empty when the action has an effect
        BattleValueType::AttributeBonus attributeBonusType{};
        float attributeBonusValue = 0;  // a percentage for HP and ATK
    };

    struct SkillAction {
        std::string actionType;  // "Action" for an effect action, any other name for a status action
        ActionData actionData;
    };

    struct SkillData {
        std::string skillID;
        CardType::ElementType elementType{};
        std::string name;
        std::vector<std::string> desc;
        std::optional<std::vector<SkillAction>> skillActionDataList;  // none when the cell is empty
        int cd = 0;

        static SkillData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<SkillData> skillDataList;
};
