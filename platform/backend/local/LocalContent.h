#pragma once
// What the local backend reads from the content folder: title data (one file per key,
// title-data/<Key>.json, whose text is the value), drop tables and currency settings
// (backend/), and the item catalogue taken from the "ItemData" and "CardInfoData"
// tables. Files are read on first use; a missing or invalid file is reported, naming
// the file, by the calls that need it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/ClientModels.h"

namespace platform::backend {

struct CurrencySettings {
    int initial = 0;
    std::optional<int> rechargeMax{};  // set for currencies that recharge over time
    int rechargeSeconds = 0;
    int maxBalance = INT32_MAX;  // no grant takes the balance past it
};

class LocalContent {
public:
    explicit LocalContent(std::filesystem::path root);

    // Every title-data key, sorted.
    std::vector<std::string> TitleDataKeys();
    // The value of a key; none when no file has that name. Throws BackendFailure when
    // the file is not valid JSON.
    std::optional<std::string> TitleData(const std::string& key);

    // A drop table by id; none when the file defines no such table.
    const RandomResultTableListing* DropTable(const std::string& id);

    const std::map<std::string, CurrencySettings>& Currencies();
    const CurrencySettings* Currency(const std::string& code);

    bool IsItem(const std::string& itemId);
    bool IsCard(const std::string& itemId);

    const std::filesystem::path& root() const { return root_; }

private:
    struct TitleDataFile {
        std::filesystem::path path{};
        std::optional<std::string> text{};  // read on first request
    };

    void LoadTitleDataIndex();
    void LoadDropTables();
    void LoadCurrencies();
    void LoadCatalogue();

    std::filesystem::path root_;
    std::optional<std::map<std::string, TitleDataFile>> titleData_;
    std::optional<OrderedMap<RandomResultTableListing>> dropTables_;
    std::optional<std::map<std::string, CurrencySettings>> currencies_;
    std::optional<std::map<std::string, bool>> catalogue_;  // item id -> is a card
};

}  // namespace platform::backend
