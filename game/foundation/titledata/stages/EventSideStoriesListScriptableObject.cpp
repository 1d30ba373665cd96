/*
 * Reads one side story row, filling the two book IDs and leaving bookName at its empty default.
 */
#include "game/foundation/titledata/stages/EventSideStoriesListScriptableObject.h"

EventSideStoriesListScriptableObject::Story EventSideStoriesListScriptableObject::Story::FromRow(
    const TitleDataTable::Row& row) {
    Story data;
    data.gameBookID = row.Text("Game Book ID");
    data.serverBookID = row.Localised("Server Book ID");
    return data;
}
