/*
 * Turns the JSON files under the content root into checked, cached lookups. Each loader returns at
 * once if its cache is filled; otherwise it builds the result in a local variable and moves it
 * into the member as the last step, so a failure leaves the cache unset and the next call tries
 * again. The item catalogue is built on top of the title data, while drop tables and currencies
 * have files of their own. A filled cache is not reloaded, so later edits to a file already read
 * go unnoticed.
 */
#include "platform/backend/local/LocalContent.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/json/JsonParse.h"
#include "platform/backend/local/BackendFailure.h"

namespace platform::backend {
namespace {

// Reports a content problem as an InternalServerError. It never returns, which lets callers go on
// to use the checked value without an else branch.
[[noreturn]] void ContentError(const std::filesystem::path& file, const std::string& problem) {
    throw BackendFailure(PlayFabErrorCode::InternalServerError,
                         fmt::format("Content file {}: {}", file.string(), problem));
}

// Binary mode keeps the bytes as they are in the file, since TitleData hands this text out as the
// value.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) ContentError(file, "missing or unreadable");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Takes the text separately from the path so that TitleData can check a text it also keeps; the
// path serves the error message alone.
Json ParseFile(const std::filesystem::path& file, const std::string& text) {
    try {
        return engine::ParseJson<Json>(text);
    } catch (const Json::parse_error& e) {
        ContentError(file, fmt::format("invalid JSON ({})", e.what()));
    }
}

Json ReadJson(const std::filesystem::path& file) { return ParseFile(file, ReadText(file)); }

// Reads the member as 64 bits and checks the range before narrowing: 3000000000 passes the integer
// test but is refused as above INT32_MAX instead of wrapping. A missing member, a text or a number
// written as 1.0 is refused too.
int IntegerMember(const std::filesystem::path& file, const Json& object, const char* member, const std::string& where,
                  int minimum) {
    auto it = object.find(member);
    if (it == object.end() || !it->is_number_integer()) {
        ContentError(file, fmt::format("{}: \"{}\" must be an integer", where, member));
    }
    auto value = it->get<int64_t>();
    if (value < minimum || value > INT32_MAX) {
        ContentError(file, fmt::format("{}: \"{}\" must be from {} to {}", where, member, minimum, INT32_MAX));
    }
    return static_cast<int>(value);
}

}  // namespace

LocalContent::LocalContent(std::filesystem::path root) : root_(std::move(root)) {}

void LocalContent::LoadTitleDataIndex() {
    if (titleData_) return;
    auto folder = root_ / "title-data";
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) ContentError(folder, "folder missing");
    std::map<std::string, TitleDataFile> index;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // The key is the file name without its extension, so ItemData.json answers to
            // "ItemData". Only the path is noted here; TitleData reads the text.
            index[entry.path().stem().string()] = TitleDataFile{entry.path(), std::nullopt};
        }
    }
    titleData_ = std::move(index);
}

std::vector<std::string> LocalContent::TitleDataKeys() {
    LoadTitleDataIndex();
    std::vector<std::string> keys;
    for (const auto& [key, file] : *titleData_) keys.push_back(key);
    return keys;
}

std::optional<std::string> LocalContent::TitleData(const std::string& key) {
    LoadTitleDataIndex();
    auto it = titleData_->find(key);
    if (it == titleData_->end()) return std::nullopt;
    auto& file = it->second;
    if (!file.text) {
        std::string text = ReadText(file.path);
        // The parsed value is dropped: the parse is there to throw on invalid JSON before the text
        // is kept, so a bad file is reported on each request and not just the first.
        ParseFile(file.path, text);
        file.text = std::move(text);
    }
    return file.text;
}

void LocalContent::LoadDropTables() {
    if (dropTables_) return;
    auto file = root_ / "backend" / "drop-tables.json";
    Json json = ReadJson(file);
    if (!json.is_object()) ContentError(file, "must be an object of table id to a list of nodes");
    OrderedMap<RandomResultTableListing> tables;
    for (const auto& [id, nodes] : json.items()) {
        if (!nodes.is_array()) ContentError(file, fmt::format("table \"{}\" must be a list of nodes", id));
        RandomResultTableListing table{id, {}};
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Json& node = nodes[i];
            std::string where = fmt::format("table \"{}\" node {}", id, i);
            // A node that is not an object yields null for both members, because value() throws on
            // other types; the check below then reports it like a missing member.
            auto type = node.is_object() ? node.value("ResultItemType", Json()) : Json();
            auto item = node.is_object() ? node.value("ResultItem", Json()) : Json();
            if (!type.is_string() || !item.is_string() || (type != "ItemId" && type != "TableId")) {
                ContentError(file, where + ": needs \"ResultItemType\" (\"ItemId\" or \"TableId\") and \"ResultItem\"");
            }
            table.Nodes.push_back(
                {type.get<std::string>(), item.get<std::string>(), IntegerMember(file, node, "Weight", where, 1)});
        }
        tables[id] = std::move(table);
    }
    dropTables_ = std::move(tables);
}

// The pointer refers into the cache, which is not changed after loading, so callers may hold it as
// long as this object lives.
const RandomResultTableListing* LocalContent::DropTable(const std::string& id) {
    LoadDropTables();
    auto it = dropTables_->find(id);
    return it == dropTables_->end() ? nullptr : &it->second;
}

void LocalContent::LoadCurrencies() {
    if (currencies_) return;
    auto file = root_ / "backend" / "currencies.json";
    Json json = ReadJson(file);
    if (!json.is_object() || json.empty()) ContentError(file, "must be an object of currency code to settings");
    std::map<std::string, CurrencySettings> currencies;
    for (const auto& [code, settings] : json.items()) {
        std::string where = "currency \"" + code + "\"";
        if (!settings.is_object()) ContentError(file, where + " must be an object");
        CurrencySettings currency;
        currency.initial = IntegerMember(file, settings, "Initial", where, 0);
        bool hasMax = settings.contains("RechargeMax"), hasSeconds = settings.contains("RechargeSeconds");
        // A recharge maximum without a period would leave rechargeSeconds at 0, and
        // PlayerInventory::Settled divides by it; the minimum of 1 below guards the same division.
        if (hasMax != hasSeconds)
            ContentError(file, where + ": give both \"RechargeMax\" and \"RechargeSeconds\" or neither");
        if (hasMax) {
            currency.rechargeMax = IntegerMember(file, settings, "RechargeMax", where, 0);
            currency.rechargeSeconds = IntegerMember(file, settings, "RechargeSeconds", where, 1);
        }
        if (settings.contains("MaxBalance")) currency.maxBalance = IntegerMember(file, settings, "MaxBalance", where, 0);
        // PlayerInventory::Settled recharges up to the recharge maximum without looking at
        // maxBalance, so the two are compared here. With MaxBalance 100, a RechargeMax of 120 is
        // refused; without MaxBalance the bound is INT32_MAX and the test cannot fail.
        if (currency.initial > currency.maxBalance || currency.rechargeMax.value_or(0) > currency.maxBalance)
            ContentError(file, where + ": \"MaxBalance\" is below the initial balance or the recharge maximum");
        currencies[code] = currency;
    }
    currencies_ = std::move(currencies);
}

const std::map<std::string, CurrencySettings>& LocalContent::Currencies() {
    LoadCurrencies();
    return *currencies_;
}

const CurrencySettings* LocalContent::Currency(const std::string& code) {
    LoadCurrencies();
    auto it = currencies_->find(code);
    return it == currencies_->end() ? nullptr : &it->second;
}

void LocalContent::LoadCatalogue() {
    if (catalogue_) return;
    std::map<std::string, bool> catalogue;
    auto readIds = [&](const char* key, const char* column, bool isCard) {
        auto text = TitleData(key);
        auto file = root_ / "title-data" / (std::string(key) + ".json");
        if (!text) ContentError(file, "missing (the item catalogue is read from it)");
        // TitleData has already parsed this text once, so only the shape of the rows is left to
        // check.
        Json rows = engine::ParseJson<Json>(*text);
        if (!rows.is_array()) ContentError(file, "must be a list of rows");
        for (size_t i = 0; i < rows.size(); ++i) {
            auto id = rows[i].is_object() ? rows[i].value(column, Json()) : Json();
            if (!id.is_string() || id.get<std::string>().empty()) {
                ContentError(file, fmt::format("row {}: \"{}\" must be a non-empty text", i, column));
            }
            catalogue[id.get<std::string>()] = isCard;
        }
    };
    readIds("ItemData", "ItemId", false);
    // Cards are read last so that an id present in both tables ends up as a card.
    readIds("CardInfoData", "CardID", true);
    catalogue_ = std::move(catalogue);
}

bool LocalContent::IsItem(const std::string& itemId) {
    LoadCatalogue();
    return catalogue_->contains(itemId);
}

// An id outside the catalogue is no card; IsItem, by contrast, is true for cards as well as plain
// items.
bool LocalContent::IsCard(const std::string& itemId) {
    LoadCatalogue();
    auto it = catalogue_->find(itemId);
    return it != catalogue_->end() && it->second;
}

}  // namespace platform::backend
