#pragma once
// One title-data value: a JSON array of spreadsheet rows whose property names are the
// sheet's column headers, matched exactly. Cells are read by kind (text, integer, decimal,
// enumeration, localised, embedded JSON, boolean); a malformed cell throws Failure with the
// table, the row (counted from 1) and the column in its message.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/titledata/EnumMembers.h"

class TitleDataTable {
public:
    // Objects keep document order: waves, skill actions and mail rewards depend on it.
    using Json = nlohmann::ordered_json;

    class Failure : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    class Row {
    public:
        int Number() const { return index_ + 1; }
        // The cell, or null when the row has no such column.
        const Json* Cell(std::string_view column) const;

        // Text kind: a string as it stands, a number or boolean as its invariant text;
        // none for a missing column or a JSON null. An array or object fails.
        std::optional<std::string> NullableText(std::string_view column) const;
        // As NullableText, with none read as the empty text.
        std::string Text(std::string_view column) const;
        int Integer(std::string_view column) const;
        float Decimal(std::string_view column) const;
        bool Boolean(std::string_view column) const;
        template <class E>
        E Enumeration(std::string_view column) const;
        // One entry per language: column B for language 0, "B (i)" for language i.
        std::vector<std::string> Localised(std::string_view column) const;
        // The cell's text parsed as a JSON array; a missing, empty or non-array text fails.
        Json EmbeddedArray(std::string_view column) const;
        Json EmbeddedArray(std::string_view column, const std::optional<std::string>& text) const;
        // The cell written as JSON (a string gives its text, a null the empty text); a missing
        // column fails.
        std::string JsonText(std::string_view column) const;
        // An element of an embedded list read as text (see ValueText); `what` names it in
        // the failure ("element 2").
        std::string ElementText(std::string_view column, const Json& element, std::string_view what) const;

        [[noreturn]] void Fail(std::string_view column, std::string_view what) const;

    private:
        friend class TitleDataTable;
        Row(const TitleDataTable& table, const Json& row, int index) : table_(&table), row_(&row), index_(index) {}
        const TitleDataTable* table_;
        const Json* row_;
        int index_;
    };

    // Parses `value`; fails unless it is a JSON array.
    TitleDataTable(std::string_view key, std::string_view value, int numOfLanguages);

    const std::string& Key() const { return key_; }
    int NumOfLanguages() const { return numOfLanguages_; }
    size_t RowCount() const { return rows_.size(); }
    // Fails when the element is not a JSON object.
    Row GetRow(size_t index) const;

    // A nested value read as text: strings as they stand, numbers and booleans as their
    // invariant text, null as the empty text; false for an array or object.
    static bool ValueText(const Json& value, std::string& text);
    // A parsed enumeration member by exact name or by its number.
    template <class E>
    static std::optional<E> ParseEnum(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    // A JSON number that is a 32-bit integer, or a text of one.
    static std::optional<int> ValueInteger(const Json& value);
    // A number with every "%" removed ("20%" gives 20).
    static std::optional<float> ParsePercent(std::string_view text);

private:
    const std::vector<std::string>& LanguageColumns(std::string_view column) const;

    std::string key_;
    int numOfLanguages_;
    Json rows_;
    mutable std::vector<std::pair<std::string, std::vector<std::string>>> languageColumns_;
};

template <class E>
std::optional<E> TitleDataTable::ParseEnum(std::string_view text) {
    if (auto byName = EnumFromName<E>(text)) return byName;
    if (auto number = ParseInt(text)) return EnumFromNumber<E>(*number);
    return std::nullopt;
}

template <class E>
E TitleDataTable::Row::Enumeration(std::string_view column) const {
    auto text = NullableText(column);
    if (!text) Fail(column, "is missing");
    auto member = ParseEnum<E>(*text);
    if (!member) Fail(column, "\"" + *text + "\" names no member");
    return *member;
}
