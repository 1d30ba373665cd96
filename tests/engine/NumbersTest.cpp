#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/text/FormatException.h"
#include "engine/text/Numbers.h"

namespace {

TEST(Numbers, TryParseInt) {
    const struct {
        const char* text;
        int value;
    } good[] = {{"012", 12}, {" 42 ", 42}, {"+7", 7}, {"\t-3\n", -3},
                {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"0000000000001", 1}};
    for (const auto& c : good) {
        int value = -99;
        EXPECT_TRUE(engine::TryParseInt(c.text, value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    for (const char* bad : {"", " ", "+", "--1", "2147483648", "-2147483649", "1.0", "1,000", "12a", "0x10", "1 2",
                            "\u00A012"}) {
        int value = -99;
        EXPECT_FALSE(engine::TryParseInt(bad, value)) << bad;
        EXPECT_EQ(value, -99) << "a failed parse leaves the output alone: " << bad;
    }
    EXPECT_EQ(engine::ParseInt("2025030112"), 2025030112);
    EXPECT_THROW(engine::ParseInt("12x"), engine::FormatException);
}

TEST(Numbers, TryParseFloat) {
    const struct {
        const char* text;
        double value;
    } good[] = {{"1,234.5", 1234.5}, {" -0.5 ", -0.5}, {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0},
                {"1E-2", 0.01}, {"+2.5e+1", 25.0}, {"1,2,3", 123.0}, {"0.1", 0.1}};
    for (const auto& c : good) {
        double d = 0;
        float f = 0;
        EXPECT_TRUE(engine::TryParseDouble(c.text, d)) << c.text;
        EXPECT_TRUE(engine::TryParseFloat(c.text, f)) << c.text;
        EXPECT_EQ(d, c.value) << c.text;
        EXPECT_EQ(f, static_cast<float>(c.value)) << c.text;
    }
    for (const char* bad : {"", ".", "1e", "e5", ",5", "1.2.3", "abc", "1 2", "1.5,0", "0x1p3"}) {
        float f = -9;
        EXPECT_FALSE(engine::TryParseFloat(bad, f)) << bad;
    }

    float f = 0;
    ASSERT_TRUE(engine::TryParseFloat("16777217", f));
    EXPECT_EQ(f, 16777216.0f) << "rounded once, straight to float";
    ASSERT_TRUE(engine::TryParseFloat("1e39", f));
    EXPECT_EQ(f, std::numeric_limits<float>::infinity());
    ASSERT_TRUE(engine::TryParseFloat("-infinity", f));
    EXPECT_EQ(f, -std::numeric_limits<float>::infinity());
    ASSERT_TRUE(engine::TryParseFloat("NaN", f));
    EXPECT_TRUE(std::isnan(f));
    ASSERT_TRUE(engine::TryParseFloat("1e-50", f));
    EXPECT_EQ(f, 0.0f);

    EXPECT_EQ(engine::ParseFloat("0.75"), 0.75f);
    EXPECT_THROW(engine::ParseFloat("0,75x"), engine::FormatException);
}

TEST(Numbers, RoundingHalfToEvenAndTruncation) {
    const struct {
        double value, rounded;
    } halves[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4, 2}, {2.6, 3},
                  {-2.6, -3}, {4503599627370497.0, 4503599627370497.0}};
    for (const auto& c : halves) EXPECT_EQ(engine::RoundToEven(c.value), c.rounded) << c.value;
    EXPECT_EQ(engine::RoundToInt(2.5f), 2);
    EXPECT_EQ(engine::RoundToInt(-3.5), -4);

    const struct {
        double value;
        int converted;
    } casts[] = {{2.9, 2}, {-2.9, -2}, {2147483647.0, INT_MAX}, {-2147483648.0, INT_MIN},
                 {std::nan(""), INT_MIN}, {INFINITY, INT_MIN}, {-INFINITY, INT_MIN}, {3e9, INT_MIN}, {-3e9, INT_MIN}};
    for (const auto& c : casts) EXPECT_EQ(engine::FloatToInt(c.value), c.converted) << c.value;
    EXPECT_EQ(engine::FloatToInt(2147483648.0f), INT_MIN);
    EXPECT_EQ(engine::FloatToInt(std::nanf("")), INT_MIN);
}

TEST(Numbers, InterpolationHelpers) {
    EXPECT_EQ(engine::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_EQ(engine::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(engine::Lerp(0, 10, -1.0f), 0.0f);
    EXPECT_EQ(engine::Clamp01(-0.1f), 0.0f);
    EXPECT_EQ(engine::Clamp01(1.1f), 1.0f);

    EXPECT_TRUE(engine::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(engine::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(engine::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(engine::Approximately(0.0f, 1e-30f));
}

TEST(Numbers, SmoothDampFollowsTheCriticallyDampedStep) {
    const float inf = std::numeric_limits<float>::infinity();
    float velocity = 0;
    EXPECT_NEAR(engine::SmoothDamp(0, 10, velocity, 1.0f, inf, 0.1f), 0.172636f, 1e-5f);
    EXPECT_NEAR(velocity, 3.275788f, 1e-5f);

    float current = 0;
    velocity = 0;
    for (int frame = 0; frame < 240; ++frame) {
        const float next = engine::SmoothDamp(current, 10, velocity, 0.3f, inf, 1.0f / 60);
        ASSERT_GE(next, current);
        ASSERT_LE(next, 10.0f) << "never past the target";
        current = next;
    }
    EXPECT_NEAR(current, 10.0f, 0.01f);

    velocity = 0;
    EXPECT_EQ(engine::SmoothDamp(10, 10, velocity, 0.3f, inf, 0.0f), 10.0f);
    EXPECT_EQ(velocity, 0.0f) << "a paused frame leaves a usable velocity";
}

}  // namespace
