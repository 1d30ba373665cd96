/*
 * Pins down the arithmetic, limits and text forms of TimeSpan, a signed duration counted in ticks.
 * The tests go from components and totals to operators and overflow, then to ToString with
 * standard and custom formats, and last to the same formats used inside engine::Format. The two
 * text paths differ on a bad format: ToString throws, whereas Format leaves the placeholder in its
 * output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/time/TimeSpan.h"
#include "engine/text/Format.h"
#include "engine/text/FormatException.h"
#include "tests/support/TimePrinting.h"

namespace {

using engine::TimeSpan;

TEST(TimeSpan, ComponentsAndTotalsCarryTheSign) {
    // Days, hours, minutes, seconds, milliseconds: 86400 + 7200 + 180 + 4 + 0.005 = 93784.005
    // seconds.
    const TimeSpan span(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 5);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.005);

    // Minus 90 minutes splits into -1 hour and -30 minutes; it is not rounded down to -2 hours and
    // +30.
    const TimeSpan back = TimeSpan::FromMinutes(-90);
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -30);
    EXPECT_DOUBLE_EQ(back.TotalHours(), -1.5);
    EXPECT_EQ(back.Duration(), TimeSpan::FromMinutes(90));
    EXPECT_EQ(TimeSpan(0, 90, 0), TimeSpan(1, 30, 0)) << "components may exceed their unit";
    EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3'000'000) << "rounded to the nearest tick";
}

TEST(TimeSpan, ArithmeticAndOverflow) {
    const TimeSpan a = TimeSpan::FromSeconds(90);
    const TimeSpan b = TimeSpan::FromSeconds(30);
    EXPECT_EQ(a + b, TimeSpan::FromMinutes(2));
    EXPECT_EQ(b - a, TimeSpan::FromMinutes(-1));
    EXPECT_LT(b, a);
    TimeSpan c = a;
    c -= b;
    EXPECT_EQ(c, TimeSpan::FromMinutes(1));

    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), std::overflow_error);
    // The negative range reaches one tick further than the positive one, so the minimum has no
    // negation.
    EXPECT_THROW(-TimeSpan::MinValue, std::overflow_error);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::overflow_error);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::overflow_error);
}

TEST(TimeSpan, TextForms) {
    // Custom formats show a component, not a total: 27 hours is "03" under hh and "1" under d.
    // They also drop the sign, so -75 seconds prints as 01:15, while "c" keeps it.
    const struct {
        TimeSpan span;
        const char* format;
        const char* text;
    } cases[] = {
        {TimeSpan(0, 0, 5), "", "00:00:05"},
        {TimeSpan(1, 2, 3, 4), "c", "1.02:03:04"},
        {TimeSpan::FromMilliseconds(1500), "c", "00:00:01.5000000"},
        {TimeSpan::FromSeconds(-0.5), "c", "-00:00:00.5000000"},
        {TimeSpan(1, 2, 3, 4, 500), "g", "1:2:03:04.5"},
        {TimeSpan(0, 5, 6), "g", "0:05:06"},
        {TimeSpan(0, 5, 6), "G", "0:00:05:06.0000000"},
        {TimeSpan(27, 5, 6), "hh\\:mm\\:ss", "03:05:06"},
        {TimeSpan(27, 5, 6), "d\\.hh", "1.03"},
        {TimeSpan::FromSeconds(-75), "mm':'ss", "01:15"},
        {TimeSpan(5, 0, 0), "%h", "5"},
        {TimeSpan::FromMilliseconds(1234), "ss\\.fff", "01.234"},
        {TimeSpan::FromMilliseconds(1200), "ss\\.FFF", "01.2"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.span.ToString(c.format), c.text) << c.format;
    EXPECT_EQ(TimeSpan(0, 1, 2).ToString(), "00:01:02");

    // A literal colon has to be escaped or quoted in a custom format. The others are an unknown
    // letter, too many repeats, an unclosed quote and a trailing backslash.
    for (const char* bad : {"hh:mm:ss", "x", "hhh", "'open", "ffffffff", "hh\\"}) {
        EXPECT_THROW(TimeSpan(1, 2, 3).ToString(bad), engine::FormatException) << bad;
    }
}

TEST(TimeSpan, FormatsAsACompositeArgument) {
    EXPECT_EQ(engine::Format("Come back in {0:hh\\:mm\\:ss}", TimeSpan(1, 2, 3)), "Come back in 01:02:03");
    EXPECT_EQ(engine::Format("{0}", TimeSpan(0, 0, 7)), "00:00:07");
    EXPECT_EQ(engine::Format("{0:hh:mm}", TimeSpan(1, 2, 3)), "{0:hh:mm}");
}

}  // namespace
