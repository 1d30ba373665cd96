/*
 * Builds one status from a table row: the ID is plain text, the name and effect text are localised
 * lists.
 */
#include "game/foundation/titledata/cards/CharacterStatusScriptableObject.h"

CharacterStatusScriptableObject::CharacterStatusData CharacterStatusScriptableObject::CharacterStatusData::FromRow(
    const TitleDataTable::Row& row) {
    CharacterStatusData data;
    data.statusId = row.Text("ID");
    data.name = row.Localised("Name");
    data.effectDesc = row.Localised("Effect");
    return data;
}
