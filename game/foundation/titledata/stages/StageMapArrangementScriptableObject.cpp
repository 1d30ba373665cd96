/*
 * Reads one arrangement row, in which an empty Zone cell is accepted but a missing one fails the
 * row.
 */
#include "game/foundation/titledata/stages/StageMapArrangementScriptableObject.h"

StageMapArrangementScriptableObject::StageMapData StageMapArrangementScriptableObject::StageMapData::FromRow(
    const TitleDataTable::Row& row) {
    StageMapData data;
    auto zone = row.NullableText("Zone");
    if (!zone) row.Fail("Zone", "is missing");
    data.zone = *zone;
    data.stageID = row.Text("Stage ID");
    return data;
}
