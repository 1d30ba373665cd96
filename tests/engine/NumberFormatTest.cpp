#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/text/FormatException.h"
#include "engine/text/NumberFormat.h"

namespace {

using engine::FormatNumber;

TEST(NumberFormat, DefaultTextIsTheShortestRoundTrip) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        const char* text;
    } floats[] = {
        {50.0f, "50"},          {0.5f, "0.5"},        {1207.5f, "1207.5"},     {1e7f, "1E+07"},
        {1234567.0f, "1234567"}, {16777216.0f, "16777216"}, {0.0001f, "0.0001"}, {0.00001f, "1E-05"},
        {0.1f, "0.1"},          {1.0f / 3.0f, "0.33333334"}, {-2.25f, "-2.25"},  {-0.0f, "-0"},
        {inf, "Infinity"},      {-inf, "-Infinity"},  {std::nanf(""), "NaN"},
    };
    for (const auto& c : floats) EXPECT_EQ(engine::ToString(c.value), c.text) << c.text;

    const struct {
        double value;
        const char* text;
    } doubles[] = {
        {0.1 + 0.2, "0.30000000000000004"}, {1e15, "1E+15"}, {123456789012345.0, "123456789012345"},
        {1207.5, "1207.5"}, {1e-5, "1E-05"},
    };
    for (const auto& c : doubles) EXPECT_EQ(engine::ToString(c.value), c.text) << c.text;
}

TEST(NumberFormat, FormatStrings) {
    const struct {
        std::function<std::string()> format;
        const char* expected;
    } cases[] = {
        // integers, standard
        {[] { return FormatNumber(5, "D2"); }, "05"},
        {[] { return FormatNumber(-5, "D2"); }, "-05"},
        {[] { return FormatNumber(125, "D2"); }, "125"},
        {[] { return FormatNumber(255, "X2"); }, "FF"},
        {[] { return FormatNumber(10, "x2"); }, "0a"},
        {[] { return FormatNumber(-1, "X"); }, "FFFFFFFF"},
        {[] { return FormatNumber(int8_t{-1}, "X2"); }, "FF"},
        {[] { return FormatNumber(int64_t{INT64_MIN}, ""); }, "-9223372036854775808"},
        {[] { return FormatNumber(1234567, "N0"); }, "1,234,567"},
        {[] { return FormatNumber(-1234, "N2"); }, "-1,234.00"},
        {[] { return FormatNumber(5, "F2"); }, "5.00"},
        {[] { return FormatNumber(1, "P2"); }, "100.00 %"},
        {[] { return FormatNumber(12345, "G3"); }, "1.23E+04"},
        // integers, custom
        {[] { return FormatNumber(5, "00"); }, "05"},
        {[] { return FormatNumber(1234, "#,##0"); }, "1,234"},
        {[] { return FormatNumber(0, "#"); }, ""},
        {[] { return FormatNumber(0, "0.#"); }, "0"},
        {[] { return FormatNumber(1500000, "0,,"); }, "2"},
        {[] { return FormatNumber(-5, "0;(0)"); }, "(5)"},
        {[] { return FormatNumber(0, "0;(0);zero"); }, "zero"},
        {[] { return FormatNumber(7, "'#'0\\%"); }, "#7%"},
        {[] { return FormatNumber(12345, "0.00E+00"); }, "1.23E+04"},
        // floating point, standard: the exact binary value rounded, halves to even
        {[] { return FormatNumber(1.5, "F2"); }, "1.50"},
        {[] { return FormatNumber(0.125, "F2"); }, "0.12"},
        {[] { return FormatNumber(1.005, "F2"); }, "1.00"},
        {[] { return FormatNumber(2.5, "F0"); }, "2"},
        {[] { return FormatNumber(3.5, "F0"); }, "4"},
        {[] { return FormatNumber(0.1f, "F10"); }, "0.1000000015"},
        {[] { return FormatNumber(0.4525, "P2"); }, "45.25 %"},
        {[] { return FormatNumber(0.5f, "P1"); }, "50.0 %"},
        {[] { return FormatNumber(1234.5678, "N2"); }, "1,234.57"},
        {[] { return FormatNumber(1234.5, "E2"); }, "1.23E+003"},
        {[] { return FormatNumber(3.14159, "G3"); }, "3.14"},
        {[] { return FormatNumber(1e7f, "R"); }, "1E+07"},
        // floating point, custom: 15 (double) or 7 (float) digits, then halves away from zero
        {[] { return FormatNumber(1.124, "0.#"); }, "1.1"},
        {[] { return FormatNumber(0.4, "0.#"); }, "0.4"},
        {[] { return FormatNumber(2.0, "0.#"); }, "2"},
        {[] { return FormatNumber(0.125, "0.00"); }, "0.13"},
        {[] { return FormatNumber(1.005, "0.00"); }, "1.01"},
        {[] { return FormatNumber(59.9, "00"); }, "60"},
        {[] { return FormatNumber(1207.5f, "0.00"); }, "1207.50"},
        {[] { return FormatNumber(-0.5, "0.0"); }, "-0.5"},
        // a negative value that rounds to zero keeps its sign
        {[] { return FormatNumber(-0.1, "0"); }, "-0"},
        {[] { return FormatNumber(-0.0305441935, "F1"); }, "-0.0"},
        {[] { return FormatNumber(-0.01, "0.#;-0.#"); }, "-0"},
        {[] { return FormatNumber(0.256, "0.0%"); }, "25.6%"},
        {[] { return FormatNumber(std::nan(""), "0.00"); }, "NaN"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].format(), cases[i].expected) << "case " << i;
}

TEST(NumberFormat, FormatsThatDoNotApplyThrow) {
    EXPECT_THROW(FormatNumber(1.5, "D2"), engine::FormatException);
    EXPECT_THROW(FormatNumber(1.5f, "X"), engine::FormatException);
    EXPECT_THROW(FormatNumber(1, "R"), engine::FormatException);
    EXPECT_THROW(FormatNumber(1, "Q"), engine::FormatException);
    EXPECT_THROW(FormatNumber(1.0, "F100"), engine::FormatException);
}

}  // namespace
