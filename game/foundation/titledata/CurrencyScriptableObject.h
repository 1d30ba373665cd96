#pragma once
#include <string>
#include <vector>

#include "game/foundation/titledata/TitleDataTable.h"

// Currencies with their backend codes (title data "CurrencyData").
class CurrencyScriptableObject {
public:
    struct CurrencyData {
        std::string currencyID;  // "currency_diamonds" and the like
        std::string playfabID;   // "DM", "EN", "SH", "MS", "CN"
        std::vector<std::string> currencyName;

        static CurrencyData FromRow(const TitleDataTable::Row& row);
    };

    std::vector<CurrencyData> currencyDataList;
};
