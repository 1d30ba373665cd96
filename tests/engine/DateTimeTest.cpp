/*
 * Pins down how DateTime counts, converts, prints and parses dates, and how WallClock supplies the
 * current time. The DateTime tests run on a fixed virtual clock with an eight-hour offset, because
 * parsing a bare time, converting between kinds and printing an offset all read that process-wide
 * state. Formatting and parsing are checked from tables of rows, then against each other by
 * printing a value and reading it back. The clock test sets its own instant and offset, then goes
 * from virtual to real time. Equality between DateTime values looks at ticks alone, so Kind gets
 * separate checks.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <stdexcept>

#include "engine/core/time/DateTime.h"
#include "engine/core/time/WallClock.h"
#include "engine/text/Format.h"
#include "engine/text/FormatException.h"
#include "tests/support/TimePrinting.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using engine::WallClock;

// Virtual clock at 2025-03-01 06:05:09 UTC, local offset +08:00.
class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the offset below, local time is 14:05:09 on the same date, so "today" is 2025-03-01
        // wherever a parsed text holds only a time.
        WallClock::SetVirtual(DateTime(2025, 3, 1, 6, 5, 9, DateTimeKind::Utc));
        WallClock::SetUtcOffset(TimeSpan(8, 0, 0));
    }
    // The clock is static state: without this, later tests in the same process would go on reading
    // the frozen instant.
    void TearDown() override { WallClock::UseReal(); }

    // 2025-03-01 14:05:09.1234567, a Saturday.
    static DateTime Sample(DateTimeKind kind) {
        // The constructor stops at milliseconds, so the last four digits are added as ticks of 100
        // ns: 123 ms is 1,230,000 ticks, plus 4567 gives .1234567.
        return DateTime(2025, 3, 1, 14, 5, 9, 123, kind).AddTicks(4567);
    }
};

TEST_F(DateTimeTest, CalendarFields) {
    const DateTime leap(2024, 2, 29, 13, 45, 30, 123);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 13);
    EXPECT_EQ(leap.Minute(), 45);
    EXPECT_EQ(leap.Second(), 30);
    EXPECT_EQ(leap.Millisecond(), 123);
    // January's 31 days plus 29 make day 60, counting from 1.
    EXPECT_EQ(leap.DayOfYear(), 60);
    EXPECT_EQ(leap.DayOfWeek(), engine::DayOfWeek::Thursday);
    EXPECT_EQ(leap.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(leap.TimeOfDay(), TimeSpan(0, 13, 45, 30, 123));
    // Ticks count from 0001-01-01: 719,162 days of 864,000,000,000 ticks each lie before 1970.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // 999 ms plus 9999 ticks is .9999999, the last tick before the year 10000.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue);

    // Walk two centuries a day at a time: each step is the next calendar day.
    DateTime day(1899, 12, 25);
    // The walk crosses 1900 and 2100, which have no leap day, and 2000, which has one. ASSERT ends
    // it at the first wrong day, since every later step would build on that day.
    for (int i = 0; i < 74000; ++i) {
        const DateTime next = day.AddDays(1);
        const bool monthEnd = day.Day() == DateTime::DaysInMonth(day.Year(), day.Month());
        ASSERT_EQ(next.Day(), monthEnd ? 1 : day.Day() + 1) << day.ToString("yyyy-MM-dd");
        // The modulo turns December into January: 12 % 12 + 1 is 1, while 2 % 12 + 1 is 3.
        ASSERT_EQ(next.Month(), monthEnd ? day.Month() % 12 + 1 : day.Month()) << day.ToString("yyyy-MM-dd");
        ASSERT_EQ(static_cast<int>(next.DayOfWeek()), (static_cast<int>(day.DayOfWeek()) + 1) % 7);
        day = next;
    }
    // The steps above take month lengths from DateTime itself, so this fixed end date is the
    // independent check that 74,000 days were counted right.
    EXPECT_EQ(day, DateTime(2102, 8, 3));
}

TEST_F(DateTimeTest, ArithmeticKeepsTheCalendar) {
    // A day that the target month lacks is cut back to that month's last day, here 31 to 28; the
    // time of day is kept, as the next line shows.
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2025, 1, 15).AddMonths(-2), DateTime(2024, 11, 15));
    // Fractions and negative amounts borrow across the date: 1.5 hours before midnight of March 1
    // is 22:30 on February 28.
    EXPECT_EQ(DateTime(2025, 3, 1).AddHours(-1.5), DateTime(2025, 2, 28, 22, 30, 0));
    EXPECT_DOUBLE_EQ((DateTime(2025, 3, 2, 12, 0, 0) - DateTime(2025, 3, 1)).TotalDays(), 1.5);
    EXPECT_EQ(DateTime(2025, 3, 1) + TimeSpan::FromSeconds(61), DateTime(2025, 3, 1, 0, 1, 1));
    EXPECT_EQ(DateTime(2025, 3, 1, DateTimeKind::Utc).AddDays(1).Kind(), DateTimeKind::Utc);
    // Because Kind plays no part in equality, an EXPECT_EQ on two DateTime values says nothing
    // about their kinds.
    EXPECT_TRUE(DateTime(2025, 3, 1, DateTimeKind::Utc) == DateTime(2025, 3, 1, DateTimeKind::Local))
        << "comparisons look at ticks only";

    // Impossible fields and results beyond either end of the calendar throw instead of wrapping or
    // being cut back. The last case would need January of the year 10000.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2025, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
}

TEST_F(DateTimeTest, LocalAndUniversalUseTheWallClockOffset) {
    const DateTime utc(2025, 3, 1, 20, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // 20:00 plus eight hours is 04:00 on the next day.
    EXPECT_EQ(local, DateTime(2025, 3, 2, 4, 0, 0));
    EXPECT_EQ(local.ToUniversalTime(), utc);
    // A value that is already Local is not shifted a second time.
    EXPECT_EQ(local.ToLocalTime().Ticks(), local.Ticks());
    EXPECT_EQ(DateTime(2025, 3, 1, 20, 0, 0).ToUniversalTime(), DateTime(2025, 3, 1, 12, 0, 0))
        << "unspecified counts as local";
    // Taking eight hours from MinValue would go below tick zero. Conversions stop at the limit,
    // where AddDays and AddTicks throw.
    EXPECT_EQ(DateTime::MinValue.ToUniversalTime(), DateTime::MinValue) << "clamped at the start of the calendar";
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
}

TEST_F(DateTimeTest, TextForms) {
    const DateTime local = Sample(DateTimeKind::Local);
    // Rows share one instant, so differences come from format and kind. "r" and "u" convert a
    // local value to UTC first, 14:05:09 becoming 06:05:09, while "o" keeps the local time and
    // appends the offset. F digits drop trailing zeros, and the point too when the fraction is
    // zero. "%d" asks for the day field by itself, without a leading zero.
    const struct {
        DateTime value;
        const char* format;
        const char* text;
    } cases[] = {
        {local, "MM/dd/yyyy HH:mm:ss", "03/01/2025 14:05:09"},
        {local, "", "03/01/2025 14:05:09"},
        {local, "MM/dd/yyyy", "03/01/2025"},
        {local, "yyyyMMdd", "20250301"},
        {local, "yyyyMMddHHmmss", "20250301140509"},
        {local, "yyyyMMddHH", "2025030114"},
        {local, "dd/MM/yy", "01/03/25"},
        {local, "HH:mm", "14:05"},
        {local, "h:mm:ss tt", "2:05:09 PM"},
        {DateTime(2025, 3, 1, 0, 7, 0), "h:mm t", "12:07 A"},
        {local, "yyyy-MM-ddTHH:mm:ss", "2025-03-01T14:05:09"},
        {Sample(DateTimeKind::Utc), "o", "2025-03-01T14:05:09.1234567Z"},
        {local, "o", "2025-03-01T14:05:09.1234567+08:00"},
        {Sample(DateTimeKind::Unspecified), "O", "2025-03-01T14:05:09.1234567"},
        {local, "D", "Saturday, 01 March 2025"},
        {local, "r", "Sat, 01 Mar 2025 06:05:09 GMT"},
        {local, "u", "2025-03-01 06:05:09Z"},
        {local, "s", "2025-03-01T14:05:09"},
        {local, "T", "14:05:09"},
        {local, "HH:mm:ss.FFF", "14:05:09.123"},
        {DateTime(2025, 3, 1, 14, 5, 9), "HH:mm:ss.FFFFFFF", "14:05:09"},
        {local, "M/d/yyyy", "3/1/2025"},
        {local, "%d", "1"},
        {local, "zzz|zz|z", "+08:00|+08|+8"},
        {Sample(DateTimeKind::Utc), "zzz K", "+00:00 Z"},
        {local, "yyyy'-'MM \"at\" \\d", "2025-03 at d"},
        {local, "ddd MMM", "Sat Mar"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << c.format;

    // Both parts carry the sign: minus 3 hours and minus 30 minutes make -03:30. The value was
    // built under +08:00, yet prints the new offset, so the offset is looked up when formatting
    // and not stored in the value.
    WallClock::SetUtcOffset(TimeSpan(-3, -30, 0));
    EXPECT_EQ(local.ToString("zzz K"), "-03:30 -03:30");

    // An unknown single letter, eight fraction digits, an unclosed quote, a backslash with nothing
    // after it and a doubled percent sign are all refused.
    for (const char* bad : {"Q", "ffffffff", "'open", "\\", "%%"}) {
        EXPECT_THROW(local.ToString(bad), engine::FormatException) << bad;
    }
    // The format holds no colon here, but the one after the index must still be split off before
    // DateTime sees "MM/dd/yyyy".
    EXPECT_EQ(engine::Format("Until {0:MM/dd/yyyy}", local), "Until 03/01/2025");
}

TEST_F(DateTimeTest, ParseExactRoundTripsEachForm) {
    const DateTime value(2025, 3, 1, 14, 5, 9);
    for (const char* format : {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy", "yyyyMMdd", "yyyyMMddHHmmss", "yyyyMMddHH",
                               "dd/MM/yy", "HH:mm", "h:mm:ss tt", "yyyy-MM-ddTHH:mm:ss", "dddd, dd MMMM yyyy", "G", "s"}) {
        const std::string text = value.ToString(format);
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseExact(text, format, parsed)) << format << ": " << text;
        // Texts are compared, not values, because most of these formats lose something: "HH:mm"
        // drops the seconds and "yyyyMMdd" the whole time.
        EXPECT_EQ(parsed.ToString(format), text) << format;
        EXPECT_EQ(parsed.Kind(), DateTimeKind::Unspecified) << format;
    }
    EXPECT_EQ(DateTime::ParseExact("03/01/2025 14:05:09", "MM/dd/yyyy HH:mm:ss"), value);
    // The missing date comes from the virtual clock set in SetUp, which keeps this result the same
    // on every run.
    EXPECT_EQ(DateTime::ParseExact("14:05", "HH:mm"), DateTime(2025, 3, 1, 14, 5, 0)) << "a time alone is today's";

    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        const DateTime original = Sample(kind);
        const DateTime parsed = DateTime::ParseExact(original.ToString("o"), "o");
        // A text with a zone comes back as Local whatever that zone was; without one the kind
        // stays Unspecified.
        EXPECT_EQ(parsed.Kind(), kind == DateTimeKind::Unspecified ? DateTimeKind::Unspecified : DateTimeKind::Local);
        // The UTC sample 14:05:09Z is read as 22:05:09 Local, so it must be turned back before its
        // ticks can match the original.
        EXPECT_EQ(kind == DateTimeKind::Utc ? parsed.ToUniversalTime() : parsed, original) << "same instant";
    }
}

TEST_F(DateTimeTest, ParseExactEdges) {
    // Two-digit years split between 49, read as 2049, and 50, read as 1950. With +01:00 the text's
    // 14:05:09 is 13:05:09 UTC and so 21:05:09 local. A year alone starts on January 1, unlike a
    // time alone, which takes today's date.
    const struct {
        const char* text;
        const char* format;
        DateTime expected;
    } good[] = {
        {"01/03/49", "dd/MM/yy", DateTime(2049, 3, 1)},
        {"01/03/50", "dd/MM/yy", DateTime(1950, 3, 1)},
        {"12:00:00 AM", "h:mm:ss tt", DateTime(2025, 3, 1)},
        {"12:30:00 PM", "h:mm:ss tt", DateTime(2025, 3, 1, 12, 30, 0)},
        {"1:00:00 pm", "h:mm:ss tt", DateTime(2025, 3, 1, 13, 0, 0)},
        {"2025-03-01 14:05:09 +01:00", "yyyy-MM-dd HH:mm:ss zzz", DateTime(2025, 3, 1, 21, 5, 9)},
        {"sat, 01 mar 2025 06:05:09 GMT", "r", DateTime(2025, 3, 1, 6, 5, 9)},
        {"2025", "yyyy", DateTime(2025, 1, 1)},
        {"0000002025", "yyyyyyyyyy", DateTime(2025, 1, 1)},  // a long field reads its leading zeros
    };
    for (const auto& c : good) {
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParseExact(c.text, c.format, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
    }
    // "MM" insists on two digits, a trailing space is not skipped, and a weekday must agree with
    // its date: March 1, 2025 is a Saturday, not a Friday. The unknown format "Q" gives false
    // here, although ToString throws on it.
    const struct {
        const char* text;
        const char* format;
    } bad[] = {
        {"3/1/2025", "MM/dd/yyyy"},
        {"02/30/2025", "MM/dd/yyyy"},
        {"13/01/2025", "MM/dd/yyyy"},
        {"03/01/2025 24:00:00", "MM/dd/yyyy HH:mm:ss"},
        {"03/01/2025 ", "MM/dd/yyyy"},
        {"2025030", "yyyyMMdd"},
        {"Fri, 01 Mar 2025 06:05:09 GMT", "r"},
        {"13:00:00 AM", "h:mm:ss tt"},
        {"", "MM/dd/yyyy"},
        {"03/01/2025", "Q"},
        {"03/01/2025 14:05:09", ""},
        {"2025-03-01 14:05:09 +15:00", "yyyy-MM-dd HH:mm:ss zzz"},
        {"9999999999", "yyyyyyyyyy"},  // once overflowed an int
        {"99999999999999999999", "yyyyyyyyyyyyyyyyyyyy"},
    };
    for (const auto& c : bad) {
        DateTime parsed;
        EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format, parsed)) << c.text << " as " << c.format;
    }
    // ParseExact throws in cases where TryParseExact returns false.
    EXPECT_THROW(DateTime::ParseExact("x", "MM/dd/yyyy"), engine::FormatException);
}

// Without a given format, slashed dates are read month first, and 13/01/2025 is refused instead of
// being tried day first. A zone moves the result to local time: 14:05:09Z becomes 22:05:09 with
// kind Local. Blanks around the text are ignored, but other trailing text is an error.
TEST_F(DateTimeTest, GeneralParse) {
    const struct {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    } good[] = {
        {"03/01/2025 14:05:09", DateTime(2025, 3, 1, 14, 5, 9), DateTimeKind::Unspecified},
        {"3/1/2025", DateTime(2025, 3, 1), DateTimeKind::Unspecified},
        {"3/1/2025 2:05:09 PM", DateTime(2025, 3, 1, 14, 5, 9), DateTimeKind::Unspecified},
        {"2025-03-01", DateTime(2025, 3, 1), DateTimeKind::Unspecified},
        {"2025-03-01T14:05:09", DateTime(2025, 3, 1, 14, 5, 9), DateTimeKind::Unspecified},
        {"2025-03-01T14:05:09.1234567Z", DateTime(2025, 3, 1, 22, 5, 9, 123).AddTicks(4567), DateTimeKind::Local},
        {"2025-03-01 14:05:09 +01:00", DateTime(2025, 3, 1, 21, 5, 9), DateTimeKind::Local},
        {"  Saturday, 01 March 2025 ", DateTime(2025, 3, 1), DateTimeKind::Unspecified},
        {"Sat, 01 Mar 2025 06:05:09 GMT", DateTime(2025, 3, 1, 14, 5, 9), DateTimeKind::Local},
        {"14:05", DateTime(2025, 3, 1, 14, 5, 0), DateTimeKind::Unspecified},
    };
    for (const auto& c : good) {
        // Declared inside the loop, so a value left from an earlier row cannot make a later one
        // pass.
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(c.text, parsed)) << c.text;
        EXPECT_EQ(parsed, c.expected) << c.text;
        EXPECT_EQ(parsed.Kind(), c.kind) << c.text;
    }
    for (const char* bad : {"", "not a date", "2025-02-30", "13/01/2025", "2025-03-01T25:00:00", "03/01/2025 14:05:09 x"}) {
        DateTime parsed;
        EXPECT_FALSE(DateTime::TryParse(bad, parsed)) << bad;
    }
}

TEST(WallClock, VirtualTimeMovesOnlyWhenAdvanced) {
    WallClock::SetVirtual(DateTime(2025, 3, 1, 23, 30, 0, DateTimeKind::Utc));
    WallClock::SetUtcOffset(TimeSpan(1, 0, 0));
    EXPECT_TRUE(WallClock::IsVirtual());
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 3, 1, 23, 30, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // 23:30 UTC plus one hour is already the next day locally, so Today differs from the UTC date.
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 3, 2, 0, 30, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 3, 2));

    // A sixtieth of a second is 166,666.67 ticks. Cutting each step to whole ticks would lose 40
    // ticks over the loop, so the clock has to carry the fraction along.
    for (int frame = 0; frame < 60; ++frame) WallClock::Advance(1.0 / 60);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 3, 1, 23, 30, 1)) << "sixty sixtieths make exactly one second";
    // Zero and negative steps leave the clock where it is; Advance cannot turn it back, though
    // SetUtcNow can set any instant.
    WallClock::Advance(-5);
    WallClock::Advance(0);
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 3, 1, 23, 30, 1));

    WallClock::SetUtcNow(DateTime(2025, 3, 2, 6, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2025, 3, 2, 5, 0, 0)) << "a local instant is stored as UTC";
    // Changing the offset leaves the instant alone: 05:00 UTC now reads as exactly midnight, which
    // already belongs to March 2.
    WallClock::SetUtcOffset(TimeSpan(-5, 0, 0));
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 3, 2));
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 3, 2, 0, 0, 0));

    WallClock::UseReal();
    EXPECT_FALSE(WallClock::IsVirtual());
    // An hour is far outside the five-second tolerance below, so the check would fail if Advance
    // moved the clock in real mode.
    WallClock::Advance(3600);
    const double unixSeconds = (DateTime::UtcNow() - DateTime(1970, 1, 1)).TotalSeconds();
    EXPECT_NEAR(unixSeconds, static_cast<double>(std::time(nullptr)), 5.0) << "real mode reads the system clock";
}

}  // namespace
