/*
 * Checks that a table parsed from JSON text hands out its cells by kind and refuses bad input with
 * TitleDataTable::Failure. ReadCell turns one read into a string, so a single list of cases can
 * cover values, absent cells and failures alike. The other tests build tables directly to look at
 * the wording of a failure, the moment bad input is refused, the nesting limit and the language
 * columns. The tests share no state, and the constructor's last argument is the number of
 * languages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "game/foundation/titledata/cards/CardType.h"
#include "game/foundation/titledata/TitleDataTable.h"

namespace {

using Json = TitleDataTable::Json;

// Reads column "C" of a one-row table by one cell kind and gives the value as text,
// or "fail" when the read fails.
std::string ReadCell(const std::string& kind, const std::optional<std::string>& cellJson) {
    Json row = Json::object();
    // Without cellJson the column is left out of the row, which is a different case from a cell
    // holding JSON null: "json" reads null as empty text but fails on a missing column.
    if (cellJson) row["C"] = Json::parse(*cellJson);
    TitleDataTable table("T", Json::array({row}).dump(), 1);
    try {
        auto r = table.GetRow(0);
        if (kind == "text") {
            auto text = r.NullableText("C");
            // The quotes keep a cell whose text is the word none apart from a cell without text.
            return text ? "'" + *text + "'" : "none";
        }
        if (kind == "integer") return std::to_string(r.Integer("C"));
        // std::to_string prints six decimals, so 0.25 is expected as "0.250000".
        if (kind == "decimal") return std::to_string(r.Decimal("C"));
        if (kind == "boolean") return r.Boolean("C") ? "true" : "false";
        if (kind == "enumeration") return std::to_string(static_cast<int>(r.Enumeration<CardType::ElementType>("C")));
        if (kind == "embedded") return r.EmbeddedArray("C").dump();
        if (kind == "json") return "'" + r.JsonText("C") + "'";
    } catch (const TitleDataTable::Failure&) {
        // Only Failure becomes "fail"; an exception of another type leaves ReadCell and fails the
        // test.
        return "fail";
    }
    return "unknown kind";
}

TEST(TitleDataTable, CellsAreReadByKind) {
    struct Case {
        const char* kind;
        std::optional<std::string> cell;  // JSON of the cell; none = no such column
        const char* expected;
    };
    // Neighbouring cases mark the limits of a kind: 3.0 is a whole number and reads as 3 while 3.5
    // fails, and 2147483647 is the largest 32-bit integer, so one more fails. Booleans ignore case
    // and outer spaces, but enumeration names must match in case. A comma is no decimal point:
    // "0,5" reads as 5.
    const Case cases[] = {
        {"text", R"("Fire Slime")", "'Fire Slime'"},
        {"text", "5", "'5'"},
        {"text", "1.5", "'1.5'"},
        {"text", "true", "'True'"},
        {"text", "null", "none"},
        {"text", std::nullopt, "none"},
        {"text", "[1]", "fail"},
        {"text", R"({"a":1})", "fail"},
        {"integer", "5", "5"},
        {"integer", R"(" -7 ")", "-7"},
        {"integer", R"("+12")", "12"},
        {"integer", "3.0", "3"},
        {"integer", "3.5", "fail"},
        {"integer", R"("3.5")", "fail"},
        {"integer", R"("")", "fail"},
        {"integer", "2147483647", "2147483647"},
        {"integer", "2147483648", "fail"},
        {"integer", R"("-2147483649")", "fail"},
        {"integer", "true", "fail"},
        {"integer", "null", "fail"},
        {"integer", std::nullopt, "fail"},
        {"decimal", "0.25", "0.250000"},
        {"decimal", R"("0.25")", "0.250000"},
        {"decimal", R"("-1e2")", "-100.000000"},
        {"decimal", "7", "7.000000"},
        {"decimal", R"("0,5")", "5.000000"},
        {"decimal", R"("abc")", "fail"},
        {"decimal", std::nullopt, "fail"},
        {"boolean", R"("true")", "true"},
        {"boolean", R"(" FALSE ")", "false"},
        {"boolean", "true", "true"},
        {"boolean", R"("yes")", "fail"},
        {"boolean", std::nullopt, "fail"},
        {"enumeration", R"("Water")", "2"},
        {"enumeration", R"("5")", "5"},
        {"enumeration", "4", "4"},
        {"enumeration", R"("water")", "fail"},
        {"enumeration", R"("7")", "fail"},
        {"enumeration", R"("")", "fail"},
        {"enumeration", std::nullopt, "fail"},
        {"embedded", R"("[\"a/1\"]")", R"(["a/1"])"},
        {"embedded", R"("[]")", "[]"},
        {"embedded", R"("")", "fail"},
        {"embedded", R"("{}")", "fail"},
        {"embedded", R"("[")", "fail"},
        {"embedded", R"(["a/1"])", "fail"},
        {"embedded", std::nullopt, "fail"},
        {"json", R"("7")", "'7'"},
        {"json", "7", "'7'"},
        {"json", "null", "''"},
        {"json", R"([{"x":1}])", R"('[{"x":1}]')"},
        {"json", std::nullopt, "fail"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadCell(c.kind, c.cell), c.expected) << c.kind << " cell " << c.cell.value_or("(missing)");
    }
}

TEST(TitleDataTable, FailureNamesTableRowAndColumn) {
    TitleDataTable table("CardInfoData", R"([{"HP":1},{"HP":"lots"}])", 1);
    try {
        // GetRow counts from 0 but the message counts from 1, so index 1 is reported as row 2.
        table.GetRow(1).Integer("HP");
        FAIL() << "expected a failure";
    } catch (const TitleDataTable::Failure& e) {
        EXPECT_STREQ(e.what(), R"(CardInfoData row 2 column "HP": "lots" is not a 32-bit integer)");
    }
}

TEST(TitleDataTable, ValueMustBeAnArrayOfObjects) {
    EXPECT_THROW(TitleDataTable("T", "{}", 1), TitleDataTable::Failure);
    EXPECT_THROW(TitleDataTable("T", "not json", 1), TitleDataTable::Failure);
    // An array with a wrong element still constructs; the failure comes only when that row is
    // fetched.
    TitleDataTable table("T", "[1]", 1);
    EXPECT_THROW(table.GetRow(0), TitleDataTable::Failure);
    EXPECT_EQ(TitleDataTable("T", "[]", 1).RowCount(), 0u);
}

// A mail "Id" cell nested this deep once overflowed the stack when it was read as text.
TEST(TitleDataTable, NestingBeyondTheLimitIsRefusedForTablesAndEmbeddedCells) {
    // Joined as plain text, so the test itself never builds a nested Json value of this depth.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    try {
        TitleDataTable("MessageData", R"([{"Id": )" + deep + "}]", 1);
        FAIL() << "expected a failure";
    } catch (const TitleDataTable::Failure& e) {
        EXPECT_NE(std::string(e.what()).find("MessageData: value is not valid JSON"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("nested deeper than 64 levels"), std::string::npos) << e.what();
    }
    // Here the brackets sit inside a string cell, so the outer table is shallow and constructs;
    // the limit is met only when EmbeddedArray parses the cell.
    TitleDataTable table("MessageData", Json::array({{{"Reward", deep}}}).dump(), 1);
    EXPECT_THROW(table.GetRow(0).EmbeddedArray("Reward"), TitleDataTable::Failure);
}

TEST(TitleDataTable, LocalisedColumnsGiveOneEntryPerLanguage) {
    // The j delimiter is needed because the column name "Name (1)" contains a parenthesis followed
    // by a quote, which would end a plain raw string.
    const std::string value = R"j([{"Name":"Slime","Name (1)":"Limo","Name (3)":7}])j";
    auto names = TitleDataTable("T", value, 24).GetRow(0).Localised("Name");
    ASSERT_EQ(names.size(), 24u);
    EXPECT_EQ(names[0], "Slime");
    EXPECT_EQ(names[1], "Limo");
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(names[3], "7");
    // Of 24 entries, 0, 1 and 3 are filled, which leaves 21 empty.
    EXPECT_EQ(std::count(names.begin(), names.end(), ""), 21);

    auto one = TitleDataTable("T", value, 1).GetRow(0).Localised("Name");
    EXPECT_EQ(one, std::vector<std::string>{"Slime"});
}

}  // namespace
