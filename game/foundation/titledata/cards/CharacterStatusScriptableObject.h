#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/TitleDataTable.h"

// Buffs and debuffs of battle units (title data "CharacterStatusData").
class CharacterStatusScriptableObject {
public:
    struct CharacterStatusData {
        std::string statusId;
        std::vector<std::string> name;
        std::vector<std::string> effectDesc;  // a format text, {0} takes the status value

        static CharacterStatusData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<CharacterStatusData> characterStatuseList;
};
