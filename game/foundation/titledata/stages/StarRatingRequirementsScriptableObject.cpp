/*
 * Reads one star-rating rule, keeping the equation as unparsed text and the description as a
 * localised list.
 */
#include "game/foundation/titledata/stages/StarRatingRequirementsScriptableObject.h"

StarRatingRequirementsScriptableObject::StarRatingRequirementsData
StarRatingRequirementsScriptableObject::StarRatingRequirementsData::FromRow(const TitleDataTable::Row& row) {
    StarRatingRequirementsData data;
    data.typeID = row.Text("Type ID");
    data.desc = row.Localised("Description");
    data.equation = row.Text("Equation");
    return data;
}
