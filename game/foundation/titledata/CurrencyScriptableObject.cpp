/*
 * Builds one currency entry from a title-data row; the name is read per language, both codes as
 * plain text.
 */
#include "game/foundation/titledata/CurrencyScriptableObject.h"

CurrencyScriptableObject::CurrencyData CurrencyScriptableObject::CurrencyData::FromRow(const TitleDataTable::Row& row) {
    CurrencyData data;
    data.currencyID = row.Text("Id");
    data.playfabID = row.Text("Playfab Id");
    data.currencyName = row.Localised("Name");
    return data;
}
