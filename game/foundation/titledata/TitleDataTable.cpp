/*
 * Parses one title-data value into a JSON array and reads typed cells out of its rows. GetRow
 * hands out a light Row that points back into the table, and the Row readers find a cell by column
 * name, convert it and report any problem through Fail, which throws Failure with the table, row
 * and column. Most text-like reads go through NullableText, which treats a missing column and a
 * JSON null alike; each reader then decides whether that means empty text or an error.
 */
#include "game/foundation/titledata/TitleDataTable.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/json/JsonParse.h"
#include "engine/text/Numbers.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/Strings.h"

TitleDataTable::TitleDataTable(std::string_view key, std::string_view value, int numOfLanguages)
    : key_(key), numOfLanguages_(numOfLanguages) {
    try {
        rows_ = engine::ParseJson<Json>(value);
    } catch (const Json::parse_error& e) {
        // Rethrown as Failure with the table key in front, so that callers can catch one type for
        // malformed title data.
        throw Failure(key_ + ": value is not valid JSON: " + e.what());
    }
    if (!rows_.is_array()) throw Failure(key_ + ": value is not a JSON array");
}

// The index counts from 0 and must be below RowCount(), as it is not checked here. The Row keeps
// pointers to this table and its JSON, so the table must outlive it and stay in place.
TitleDataTable::Row TitleDataTable::GetRow(size_t index) const {
    const Json& row = rows_[index];
    if (!row.is_object()) {
        throw Failure(key_ + " row " + std::to_string(index + 1) + ": not a JSON object");
    }
    return Row(*this, row, static_cast<int>(index));
}

// Leaves text untouched when it returns false. Booleans become "True" and "False" with a capital,
// which is why Boolean lowers the case before it compares.
bool TitleDataTable::ValueText(const Json& value, std::string& text) {
    switch (value.type()) {
        case Json::value_t::string: text = value.get_ref<const std::string&>(); return true;
        case Json::value_t::null: text.clear(); return true;
        case Json::value_t::boolean: text = value.get<bool>() ? "True" : "False"; return true;
        case Json::value_t::number_integer: text = std::to_string(value.get<long long>()); return true;
        case Json::value_t::number_unsigned: text = std::to_string(value.get<unsigned long long>()); return true;
        case Json::value_t::number_float: text = engine::ToString(value.get<double>()); return true;
        default: return false;
    }
}

std::optional<int> TitleDataTable::ParseInt(std::string_view text) {
    int value = 0;
    if (!engine::TryParseInt(text, value)) return std::nullopt;
    return value;
}

// The JSON library stores a parsed 5 as unsigned and -5 as signed, so both kinds need their own
// range check. Booleans and null give none.
std::optional<int> TitleDataTable::ValueInteger(const Json& value) {
    switch (value.type()) {
        case Json::value_t::number_integer: {
            long long v = value.get<long long>();
            if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
            return std::nullopt;
        }
        case Json::value_t::number_unsigned: {
            unsigned long long v = value.get<unsigned long long>();
            if (v <= static_cast<unsigned long long>(INT_MAX)) return static_cast<int>(v);
            return std::nullopt;
        }
        case Json::value_t::number_float: {
            double v = value.get<double>();
            // Accepts a float only when it has no fraction: 3.0 gives 3 and 3.5 gives none. The
            // range is tested before the cast because converting an out-of-range double to int is
            // undefined.
            if (std::trunc(v) == v && v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
            return std::nullopt;
        }
        case Json::value_t::string: return ParseInt(value.get_ref<const std::string&>());
        default: return std::nullopt;
    }
}

// The result stays in percent units and is not divided by 100, so a caller that needs a factor
// must scale it.
std::optional<float> TitleDataTable::ParsePercent(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c != '%') digits.push_back(c);
    }
    float value = 0;
    if (!engine::TryParseFloat(digits, value)) return std::nullopt;
    return value;
}

// Builds the column names once per base column and keeps them for later rows. With three languages
// "Name" gives "Name", "Name (1)" and "Name (2)". The returned reference lasts only until another
// base column is added, since growing the vector can move its entries.
const std::vector<std::string>& TitleDataTable::LanguageColumns(std::string_view column) const {
    for (const auto& [base, names] : languageColumns_) {
        if (base == column) return names;
    }
    std::vector<std::string> names;
    // A negative count is raised to 0 here, as casting it to size_t would ask for an enormous
    // reservation.
    names.reserve(static_cast<size_t>(std::max(numOfLanguages_, 0)));
    for (int i = 0; i < numOfLanguages_; ++i) {
        names.push_back(i == 0 ? std::string(column) : std::string(column) + " (" + std::to_string(i) + ")");
    }
    languageColumns_.emplace_back(std::string(column), std::move(names));
    return languageColumns_.back().second;
}

// The pointer refers to JSON owned by the table, so it must not be kept beyond the table's life.
const TitleDataTable::Json* TitleDataTable::Row::Cell(std::string_view column) const {
    auto it = row_->find(column);
    return it == row_->end() ? nullptr : &*it;
}

void TitleDataTable::Row::Fail(std::string_view column, std::string_view what) const {
    throw Failure(table_->key_ + " row " + std::to_string(Number()) + " column \"" + std::string(column) +
                  "\": " + std::string(what));
}

std::optional<std::string> TitleDataTable::Row::NullableText(std::string_view column) const {
    const Json* cell = Cell(column);
    if (cell == nullptr || cell->is_null()) return std::nullopt;
    std::string text;
    // A sheet cell must hold nested data as a string of JSON; a real array or object in the cell
    // is rejected here.
    if (!ValueText(*cell, text)) Fail(column, "holds an array or object where text is expected");
    return text;
}

std::string TitleDataTable::Row::Text(std::string_view column) const {
    return NullableText(column).value_or(std::string());
}

int TitleDataTable::Row::Integer(std::string_view column) const {
    const Json* cell = Cell(column);
    if (cell == nullptr || cell->is_null()) Fail(column, "is missing");
    if (auto value = ValueInteger(*cell)) return *value;
    // Fail never returns, which is why this function and the ones like it can end without a return
    // statement.
    Fail(column, cell->dump() + " is not a 32-bit integer");
}

float TitleDataTable::Row::Decimal(std::string_view column) const {
    const Json* cell = Cell(column);
    if (cell == nullptr || cell->is_null()) Fail(column, "is missing");
    if (cell->is_number()) return cell->get<float>();
    float value = 0;
    // Numbers written as text are accepted too, so "1.5" and 1.5 read the same, while a boolean
    // fails.
    if (cell->is_string() && engine::TryParseFloat(cell->get_ref<const std::string&>(), value)) return value;
    Fail(column, cell->dump() + " is not a number");
}

bool TitleDataTable::Row::Boolean(std::string_view column) const {
    auto text = NullableText(column);
    if (!text) Fail(column, "is missing");
    std::string word = engine::ToLowerInvariant(engine::Trim(*text));
    if (word == "true") return true;
    if (word == "false") return false;
    Fail(column, "\"" + *text + "\" is not true or false");
}

std::vector<std::string> TitleDataTable::Row::Localised(std::string_view column) const {
    const auto& names = table_->LanguageColumns(column);
    std::vector<std::string> texts;
    texts.reserve(names.size());
    // A missing translation becomes an empty string instead of being skipped, so the position in
    // the result stays equal to the language number.
    for (const auto& name : names) texts.push_back(Text(name));
    return texts;
}

TitleDataTable::Json TitleDataTable::Row::EmbeddedArray(std::string_view column) const {
    return EmbeddedArray(column, NullableText(column));
}

// Takes text the caller has already read, so that a caller can let an empty cell pass before
// asking for the array. The text "[]" is valid and gives an empty array.
TitleDataTable::Json TitleDataTable::Row::EmbeddedArray(std::string_view column,
                                                        const std::optional<std::string>& text) const {
    if (!text) Fail(column, "is missing");
    if (text->empty()) Fail(column, "is empty");
    Json parsed;
    try {
        parsed = engine::ParseJson<Json>(*text);
    } catch (const Json::parse_error& e) {
        Fail(column, std::string("is not valid JSON: ") + e.what());
    }
    if (!parsed.is_array()) Fail(column, "is not a JSON array");
    return parsed;
}

// Unlike NullableText, this tells a missing column, which fails, from a null, which gives empty
// text. It also accepts arrays and objects, written out by dump.
std::string TitleDataTable::Row::JsonText(std::string_view column) const {
    const Json* cell = Cell(column);
    if (cell == nullptr) Fail(column, "is missing");
    if (cell->is_null()) return std::string();
    if (cell->is_string()) return cell->get_ref<const std::string&>();
    return cell->dump();
}

std::string TitleDataTable::Row::ElementText(std::string_view column, const Json& element,
                                             std::string_view what) const {
    std::string text;
    if (!ValueText(element, text)) Fail(column, std::string(what) + " is not text");
    return text;
}
