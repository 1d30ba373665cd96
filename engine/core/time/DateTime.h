#pragma once
// A calendar date and time in ticks of 100 ns since 0001-01-01 00:00, with a kind that says
// whether it is local time, UTC or neither. Text forms and parsing follow the source
// platform's invariant culture. Local time is the wall clock's fixed UTC offset.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/time/TimeSpan.h"

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static const DateTime MinValue;
    static const DateTime MaxValue;

    constexpr DateTime() = default;
    // Throw std::out_of_range for ticks or components outside the calendar.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // The wall clock's now: local (UTC plus the wall clock's offset), UTC, and local midnight.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.ticks_, kind, Raw{}); }

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_, Raw{}); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Keep the kind; throw std::out_of_range when the result leaves the calendar.
    // Fractional amounts are rounded to the nearest tick.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // The day is cut to the end of a shorter month (Jan 31 + 1 month = Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // Unspecified counts as UTC for ToLocalTime and as local for ToUniversalTime, as the
    // source platform does. Results past either end of the calendar are clamped to it.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Standard formats d D f F g G m M o O r R s t T u U y Y, or a custom format of
    // d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy, h hh, H HH, m mm, s ss, f.. F.. (up to 7),
    // t tt, z zz zzz, K, g, : and /, with 'quoted' text, \ escapes and % before a single letter.
    // "o" gives 7 fraction digits and "Z" for UTC, the offset for local, nothing otherwise.
    // Throws FormatException for a format it cannot write. An empty format is "G".
    std::string ToString(std::string_view format) const;

    // Parse text written in format (same specifiers; month and day names and AM/PM in any
    // case). Text with an offset or "Z" gives local time; without one, Unspecified. A format
    // without a date takes today's. ParseExact throws FormatException on failure.
    static DateTime ParseExact(std::string_view s, std::string_view format);
    static bool TryParseExact(std::string_view s, std::string_view format, DateTime& result);
    // The invariant culture's usual forms: ISO 8601 dates with optional time, fraction and
    // offset ("o", "s", "u"), M/d/yyyy and yyyy/M/d with optional 24- or 12-hour time,
    // the long forms ("D", "F"), RFC 1123 ("r"), and a time alone (today's date).
    static bool TryParse(std::string_view s, DateTime& result);

    friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = Add(-span); }
    // Compare instants by ticks alone; the kind takes no part.
    friend bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

private:
    struct Raw {};
    constexpr DateTime(int64_t ticks, DateTimeKind kind, Raw) : ticks_(ticks), kind_(kind) {}

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{0, DateTimeKind::Unspecified, DateTime::Raw{}};
inline constexpr DateTime DateTime::MaxValue{DateTime::MaxTicks, DateTimeKind::Unspecified, DateTime::Raw{}};

}  // namespace engine
