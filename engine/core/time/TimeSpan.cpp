/*
 * Builds, adds, negates and prints durations held as one signed 64-bit count of ticks. Results
 * that do not fit that count end in TooLong, which throws. Text goes through ToString: a format of
 * one character picks a standard layout, while a longer one goes to Custom, which walks it from
 * left to right. Both split the unsigned magnitude into days and time of day before writing
 * digits, and both refuse a bad format through BadFormat.
 */
#include "engine/core/time/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/text/FormatException.h"

namespace engine {
namespace {

[[noreturn]] void TooLong() { throw std::overflow_error("TimeSpan overflowed because the duration is too long."); }

// Rounds halves away from zero, so 2.5 ticks become 3 and -2.5 become -3. The range check has to
// come before the cast, because converting an out-of-range double to int64_t is undefined.
TimeSpan FromUnits(double value, double ticksPerUnit) {
    const double ticks = std::round(value * ticksPerUnit);
    // 2^63 is the first double past the range; NaN fails the comparison too.
    if (!(ticks >= -9223372036854775808.0 && ticks < 9223372036854775808.0)) TooLong();
    return TimeSpan(static_cast<int64_t>(ticks));
}

// Fills with zeros on the left and never cuts: 7 at width 2 gives "07", 123 stays "123". Callers
// pass non-negative values; a minus sign would count towards the width and end up behind the
// zeros.
std::string Pad(int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

// Length of the run of equal characters starting at pos. pos must lie inside f, which makes the
// result at least 1.
int RepeatCount(std::string_view f, size_t pos) {
    size_t end = pos;
    while (end < f.size() && f[end] == f[pos]) ++end;
    return static_cast<int>(end - pos);
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatException("Invalid time span format \"" + std::string(format) + "\"");
}

// The fraction of a second in digits digits; trimmed drops trailing zeros.
std::string Fraction(int64_t fractionTicks, int digits, bool trimmed) {
    int64_t value = fractionTicks;
    // Integer division cuts the fraction instead of rounding it: 1'239'999 ticks in 2 digits
    // become 12.
    for (int k = digits; k < 7; ++k) value /= 10;
    std::string text = Pad(value, digits);
    // If all digits are zero, find_last_not_of returns npos, npos + 1 wraps to 0 and the whole
    // text is erased.
    if (trimmed) text.erase(text.find_last_not_of('0') + 1);
    return text;
}

std::string Custom(int64_t ticks, std::string_view f) {
    // Custom forms show the magnitude; a sign must be written as a literal.
    const uint64_t magnitude = ticks < 0 ? uint64_t{0} - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    // Negating as unsigned gives even INT64_MIN a magnitude, 2^63, and the division brings it back
    // into int64_t range.
    const auto days = static_cast<int64_t>(magnitude / TimeSpan::TicksPerDay);
    const auto time = static_cast<int64_t>(magnitude % TimeSpan::TicksPerDay);
    std::string out;
    for (size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const int count = RepeatCount(f, i);
        switch (ch) {
            case 'h': case 'm': case 's': {
                if (count > 2) BadFormat(f);
                const int64_t unit = ch == 'h' ? TimeSpan::TicksPerHour : ch == 'm' ? TimeSpan::TicksPerMinute : TimeSpan::TicksPerSecond;
                const int64_t wrap = ch == 'h' ? 24 : 60;
                // time is less than a day, so 25 hours print as 01 for hh; the whole day shows
                // only through d.
                out += Pad(time / unit % wrap, count);
                i += static_cast<size_t>(count);
                break;
            }
            case 'f': case 'F':
                if (count > 7) BadFormat(f);
                // F can write nothing, yet a literal point before it stays: 2 s with s\.F gives
                // "2.".
                out += Fraction(time % TimeSpan::TicksPerSecond, count, ch == 'F');
                i += static_cast<size_t>(count);
                break;
            case 'd':
                // Eight digits are enough for the largest day count the tick range allows,
                // 10675199.
                if (count > 8) BadFormat(f);
                out += Pad(days, count);
                i += static_cast<size_t>(count);
                break;
            case '\'': case '"': {
                // Text up to the next quote of the same kind is copied as it stands, so a
                // backslash inside it is not an escape.
                const size_t close = f.find(ch, i + 1);
                if (close == std::string_view::npos) BadFormat(f);
                out.append(f.substr(i + 1, close - i - 1));
                i = close + 1;
                break;
            }
            case '\\':
                if (i + 1 >= f.size()) BadFormat(f);
                out += f[i + 1];
                i += 2;
                break;
            case '%':
                // "%h" is the single-letter custom form of a letter that alone would be standard.
                if (i + 1 >= f.size() || f[i + 1] == '%') BadFormat(f);
                // Just one character is passed on and it is not another %, so the recursion is one
                // level deep.
                out += Custom(ticks, f.substr(i + 1, 1));
                i += 2;
                break;
            default:
                BadFormat(f);
        }
    }
    return out;
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Each product fits in int64 for any int argument; only the sum can leave the range.
    const __int128 total = static_cast<__int128>(days) * TicksPerDay + static_cast<__int128>(hours) * TicksPerHour +
                           static_cast<__int128>(minutes) * TicksPerMinute + static_cast<__int128>(seconds) * TicksPerSecond +
                           static_cast<__int128>(milliseconds) * TicksPerMillisecond;
    // Parts may cancel out before this check: 1 day and -24 hours make zero.
    if (total > INT64_MAX || total < INT64_MIN) TooLong();
    ticks_ = static_cast<int64_t>(total);
}

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? -*this : *this; }

TimeSpan TimeSpan::operator-() const {
    // INT64_MIN has no positive counterpart, and negating it would be undefined behaviour.
    if (ticks_ == INT64_MIN) TooLong();
    return TimeSpan(-ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    int64_t sum;
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) TooLong();
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    int64_t difference;
    // Subtracts directly, since adding -b would throw for b = MinValue even where the result fits:
    // -1 tick minus MinValue is MaxValue.
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference)) TooLong();
    return TimeSpan(difference);
}

std::string TimeSpan::ToString() const { return ToString("c"); }

std::string TimeSpan::ToString(std::string_view format) const {
    if (format.empty()) format = "c";
    // A single letter is looked up as a standard form, so "h" is refused below while "%h" and "hh"
    // reach Custom.
    if (format.size() > 1) return Custom(ticks_, format);
    const char kind = format[0];
    if (kind != 'c' && kind != 't' && kind != 'T' && kind != 'g' && kind != 'G') BadFormat(format);

    const uint64_t magnitude = ticks_ < 0 ? uint64_t{0} - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
    const auto days = static_cast<int64_t>(magnitude / TicksPerDay);
    const auto time = static_cast<int64_t>(magnitude % TicksPerDay);
    const int64_t hours = time / TicksPerHour;
    const int64_t minutes = time / TicksPerMinute % 60;
    const int64_t seconds = time / TicksPerSecond % 60;
    const int64_t fraction = time % TicksPerSecond;

    // The parts come from the magnitude, so the sign is written once, in front: -90 minutes in "c"
    // is "-01:30:00".
    std::string out = ticks_ < 0 ? "-" : "";
    if (kind == 'g') {
        if (days != 0) out += fmt::format("{}:", days);
        out += fmt::format("{}:{:02}:{:02}", hours, minutes, seconds);
        // 1.5 s gives "0:00:01.5" here, "0:00:00:01.5000000" for G and "00:00:01.5000000" for c.
        if (fraction != 0) out += fmt::format(".{}", Fraction(fraction, 7, true));
    } else if (kind == 'G') {
        out += fmt::format("{}:{:02}:{:02}:{:02}.{:07}", days, hours, minutes, seconds, fraction);
    } else {
        if (days != 0) out += fmt::format("{}.", days);
        out += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
        if (fraction != 0) out += fmt::format(".{:07}", fraction);
    }
    return out;
}

}  // namespace engine
