/*
 * Stores a moment as a count of ticks since 0001-01-01 plus a kind, and converts it to and from
 * calendar fields and text. DateTicks and ToCivil are the two directions of the calendar
 * arithmetic, and the constructors, getters and month arithmetic rest on them. Formatting walks a
 * pattern and appends text; parsing walks the same pattern language over the input, collects
 * Fields, and lets Build check and combine them. Constructors and Add methods throw when a value
 * leaves the range, while clock and zone conversions clamp to it. Zone conversions use the one
 * offset that WallClock reports at the time of the call, whatever the date being converted.
 */
#include "engine/core/time/DateTime.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/time/WallClock.h"
#include "engine/text/FormatException.h"

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// Entry m is the number of days before month m + 1, so neighbouring entries differ by a month's
// length. The 13th entry is the length of the year and stops the month search in ToCivil.
constexpr std::array<int, 13> kDaysToMonth365{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366{0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// Indexed by DayOfWeek, so Sunday must stay first.
constexpr std::array<const char*, 7> kDayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 7> kDayAbbreviations{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonthNames{"January", "February", "March",     "April",   "May",      "June",
                                                  "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 12> kMonthAbbreviations{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool ValidTicks(int64_t ticks) { return ticks >= 0 && ticks <= DateTime::MaxTicks; }

int64_t CheckedTicks(int64_t ticks) {
    if (!ValidTicks(ticks)) throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    return ticks;
}

const std::array<int, 13>& DaysToMonth(int year) { return DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365; }

bool ValidDate(int year, int month, int day) {
    // The month is checked before DaysInMonth is called, since that throws for a month outside 1
    // to 12.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DateTime::DaysInMonth(year, month);
}

int64_t DateTicks(int year, int month, int day) {
    if (!ValidDate(year, month, day)) throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    const int64_t y = year - 1;
    // Counts the days in the full years before this one, with their leap days, then the months and
    // days before this date. For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 + 60 + 1 - 1 =
    // 730179 days.
    const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + DaysToMonth(year)[static_cast<size_t>(month - 1)] + day - 1;
    return days * kTicksPerDay;
}

int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("Hour, Minute, Second and Millisecond parameters describe an un-representable DateTime.");
    }
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

struct CivilDate {
    int year, month, day, dayOfYear;
};

// Splits the day number into cycles of 400, 100, 4 and 1 years, which last 146097, 36524, 1461 and
// 365 days. The ticks must already be in the valid range.
CivilDate ToCivil(int64_t ticks) {
    int n = static_cast<int>(ticks / kTicksPerDay);
    const int y400 = n / 146097;
    n -= y400 * 146097;
    int y100 = n / 36524;
    // A 400-year cycle has one day more than four centuries. On its last day, n = 146096, the
    // division gives 4, and that day still belongs to the fourth century.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int y4 = n / 1461;
    n -= y4 * 1461;
    int y1 = n / 365;
    // The same correction for the last day of a leap year: 1460 / 365 is 4, but day 1460 is
    // December 31 of the fourth year.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;  // day of the year, from 0
    const int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& table = DaysToMonth(year);
    // No month is longer than 31 days, so dividing by 32 gives a first guess that is never too
    // late, and the loop moves it forward. For March 1 of a common year n is 59: the guess is 2,
    // table[2] is 59, so the month becomes 3 and the day 59 - 59 + 1 = 1.
    size_t month = static_cast<size_t>(n >> 5) + 1;
    while (n >= table[month]) ++month;
    return {year, static_cast<int>(month), n - table[month - 1] + 1, n + 1};
}

DateTime AddUnits(const DateTime& value, double amount, int64_t ticksPerUnit) {
    const double ticks = std::round(amount * static_cast<double>(ticksPerUnit));
    // Written as a negated comparison so that NaN fails it too. It also keeps the cast below
    // within int64_t; AddTicks then makes the exact range check.
    if (!(std::fabs(ticks) <= static_cast<double>(DateTime::MaxTicks))) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    return value.AddTicks(static_cast<int64_t>(ticks));
}

// Despite the name, the result has whatever kind is passed in; ToUniversalTime passes Utc.
// Clamping lets an offset applied near either end of the range give the end value instead of an
// exception.
DateTime ClampedLocal(int64_t ticks, DateTimeKind kind) {
    if (ticks < 0) ticks = 0;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    return DateTime(ticks, kind);
}

// ---- format patterns ----

// The custom pattern of a one-letter standard format; null for an unknown letter.
const char* StandardPattern(char c) {
    switch (c) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': case 'U': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'm': case 'M': return "MMMM dd";
        case 'o': case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        // The zone here is quoted text and doesn't depend on the value. ToString therefore
        // converts a Local value to UTC first; an Unspecified one is written as it stands.
        case 'r': case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y': case 'Y': return "yyyy MMMM";
        default: return nullptr;
    }
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatException("Invalid date and time format \"" + std::string(format) + "\"");
}

// The custom pattern for format: the format itself, or a standard letter's pattern.
std::string_view PatternOf(std::string_view format) {
    if (format.empty()) return StandardPattern('G');
    // Only a lone character is looked up as a standard format. A single custom letter needs a
    // percent sign: "d" is the short date, "%d" the day number.
    if (format.size() > 1) return format;
    const char* pattern = StandardPattern(format[0]);
    if (pattern == nullptr) BadFormat(format);
    return pattern;
}

// Length of the run of equal characters at pos, which selects the form of a field, as in "M", "MM"
// and "MMM". The position must be inside f.
int RepeatCount(std::string_view f, size_t pos) {
    size_t end = pos;
    while (end < f.size() && f[end] == f[pos]) ++end;
    return static_cast<int>(end - pos);
}

std::string Pad(int64_t value, int width) {
    std::string digits = std::to_string(value);
    // Width is a minimum, so longer numbers are kept whole: 7 at width 2 gives "07", 2024 at width
    // 3 gives "2024".
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

// "+hh:mm" (count 3 or more), "+hh" (2) or "+h" (1).
std::string OffsetText(TimeSpan offset, int count) {
    const bool negative = offset.Ticks() < 0;
    // The sign is taken off before dividing, so hours and minutes both come out positive. An
    // offset of minus five and a half hours is 330 minutes and gives "-05:30". Seconds are cut
    // off.
    const int64_t minutes = (negative ? -offset.Ticks() : offset.Ticks()) / TimeSpan::TicksPerMinute;
    std::string out = negative ? "-" : "+";
    out += Pad(minutes / 60, count >= 2 ? 2 : 1);
    if (count >= 3) out += fmt::format(":{:02}", minutes % 60);
    return out;
}

// The end of the quoted text that starts at f[i] (the quote), appending its content.
size_t ReadQuoted(std::string_view f, size_t i, std::string& text) {
    const char quote = f[i];
    for (size_t k = i + 1; k < f.size(); ++k) {
        if (f[k] == quote) return k + 1;
        // A backslash makes the next character plain text, so a quote mark can appear inside
        // quoted text.
        if (f[k] == '\\' && k + 1 < f.size()) ++k;
        text += f[k];
    }
    // Reached when the closing quote is missing. Formatting passes the exception on to the caller;
    // ParseWith turns it into a failed parse.
    BadFormat(f);
}

void FormatCustom(const DateTime& value, std::string_view f, std::string& out) {
    const CivilDate date = ToCivil(value.Ticks());
    for (size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const int count = RepeatCount(f, i);
        // By default the whole run is consumed. Cases that stand for one character, or that read
        // further ahead, set next themselves.
        size_t next = i + static_cast<size_t>(count);
        switch (ch) {
            case 'd':
                if (count <= 2) {
                    out += Pad(date.day, count);
                } else {
                    const auto day = static_cast<size_t>(value.DayOfWeek());
                    out += count == 3 ? kDayAbbreviations[day] : kDayNames[day];
                }
                break;
            case 'M':
                if (count <= 2) {
                    out += Pad(date.month, count);
                } else {
                    const auto month = static_cast<size_t>(date.month - 1);
                    out += count == 3 ? kMonthAbbreviations[month] : kMonthNames[month];
                }
                break;
            // One or two letters give the year within the century, so 2005 is "5" or "05". Three
            // or more give the full year, padded to the run's length.
            case 'y': out += count <= 2 ? Pad(date.year % 100, count) : Pad(date.year, count); break;
            case 'h': {
                const int hour12 = value.Hour() % 12;
                // Hours 0 and 12 both leave a remainder of 0 and are both written as 12.
                out += Pad(hour12 == 0 ? 12 : hour12, std::min(count, 2));
                break;
            }
            case 'H': out += Pad(value.Hour(), std::min(count, 2)); break;
            case 'm': out += Pad(value.Minute(), std::min(count, 2)); break;
            case 's': out += Pad(value.Second(), std::min(count, 2)); break;
            case 'f': case 'F': {
                if (count > 7) BadFormat(f);
                int64_t fraction = value.Ticks() % TimeSpan::TicksPerSecond;
                // The fraction starts as seven digits of ticks, and each pass drops the last one
                // without rounding. With "fff", 1234567 becomes 123.
                for (int k = count; k < 7; ++k) fraction /= 10;
                std::string digits = Pad(fraction, count);
                if (ch == 'F') {
                    // Drops trailing zeros, so "5000000" becomes "5". When every digit is zero,
                    // find_last_not_of returns npos, npos + 1 wraps to 0 and the whole string is
                    // erased.
                    digits.erase(digits.find_last_not_of('0') + 1);
                    // With no fraction to show, a point written just before goes too.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                const char* designator = value.Hour() < 12 ? "AM" : "PM";
                out += count == 1 ? std::string(1, designator[0]) : std::string(designator);
                break;
            }
            case 'z':
                // Unspecified values get the local offset here, unlike with 'K', which writes
                // nothing for them.
                out += OffsetText(value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero : WallClock::UtcOffset(), count);
                break;
            case 'K':
                next = i + 1;
                if (value.Kind() == DateTimeKind::Utc) out += 'Z';
                if (value.Kind() == DateTimeKind::Local) out += OffsetText(WallClock::UtcOffset(), 3);
                break;
            case 'g': out += "A.D."; break;
            case '\'': case '"': next = ReadQuoted(f, i, out); break;
            case '\\':
                if (i + 1 >= f.size()) BadFormat(f);
                out += f[i + 1];
                next = i + 2;
                break;
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%') BadFormat(f);
                // Passes on a single character, which is thus read as a custom letter with a count
                // of one. Letters after it start a new run.
                FormatCustom(value, f.substr(i + 1, 1), out);
                next = i + 2;
                break;
            default:
                out += ch;
                next = i + 1;
                break;
        }
        i = next;
    }
}

// ---- parsing ----

struct Fields {
    int year = -1, month = -1, day = -1;
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;  // ticks
    int dayOfWeek = -1;
    int meridiem = 0;  // 0 none, 1 AM, 2 PM
    bool hasOffset = false;
    int64_t offsetTicks = 0;
};

// Handles ASCII letters only and doesn't depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchIgnoreCase(std::string_view s, size_t& pos, std::string_view word) {
    // The subtraction is unsigned, so pos must not be past the end of s. On a mismatch pos stays
    // where it was, which lets callers try one word after another.
    if (s.size() - pos < word.size()) return false;
    for (size_t k = 0; k < word.size(); ++k) {
        if (Lower(s[pos + k]) != Lower(word[k])) return false;
    }
    pos += word.size();
    return true;
}

// Returns the index of the first name that matches at pos, or -1. The index counts from 0, so
// callers add one for a month.
template <size_t N>
int MatchName(std::string_view s, size_t& pos, const std::array<const char*, N>& names) {
    for (size_t k = 0; k < N; ++k) {
        if (MatchIgnoreCase(s, pos, names[k])) return static_cast<int>(k);
    }
    return -1;
}

// Digits stop being accepted once the value exceeds a tenth of this, so it stays at eight digits
// or fewer and can't overflow an int. The seven digits of a full fraction still fit.
constexpr int kMaxFieldValue = 99999999;

bool ReadDigits(std::string_view s, size_t& pos, int minCount, int maxCount, int& value) {
    int count = 0;
    value = 0;
    while (count < maxCount && pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        if (value > kMaxFieldValue / 10) return false;  // no field holds a number this large
        value = value * 10 + (s[pos++] - '0');
        ++count;
    }
    // On failure pos may already have moved. That does no harm, because a failed field ends the
    // attempt and ParseWith starts each pattern from position 0.
    return count >= minCount;
}

// "h" and "hh" read one or two digits and exactly two; longer runs read exactly two too.
bool ReadField(std::string_view s, size_t& pos, int count, int& value) {
    return count == 1 ? ReadDigits(s, pos, 1, 2, value) : ReadDigits(s, pos, 2, 2, value);
}

bool ReadOffset(std::string_view s, size_t& pos, int count, Fields& fields) {
    if (pos >= s.size() || (s[pos] != '+' && s[pos] != '-')) return false;
    const bool negative = s[pos++] == '-';
    int hours = 0, minutes = 0;
    if (count <= 2) {
        if (!ReadField(s, pos, count, hours)) return false;
    } else {
        if (!ReadDigits(s, pos, 1, 2, hours)) return false;
        // The colon is optional, so "+05:30" and "+0530" both read as 5 hours and 30 minutes.
        if (pos < s.size() && s[pos] == ':') ++pos;
        if (!ReadDigits(s, pos, 2, 2, minutes)) return false;
    }
    if (hours > 14 || minutes > 59) return false;
    const int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
    fields.hasOffset = true;
    fields.offsetTicks = negative ? -ticks : ticks;
    return true;
}

bool SetOnce(int& field, int value) {
    // A date part may appear twice in a pattern, but both readings have to agree.
    if (field != -1 && field != value) return false;
    field = value;
    return true;
}

// Moves through pattern and input together, advancing pos past what matched. Returns false at the
// first mismatch, leaving fields partly filled; ranges and combinations are left to Build.
bool ParsePattern(std::string_view s, size_t& pos, std::string_view f, Fields& fields) {
    for (size_t i = 0; i < f.size();) {
        const char ch = f[i];
        const int count = RepeatCount(f, i);
        size_t next = i + static_cast<size_t>(count);
        int value = 0;
        switch (ch) {
            // Runs of three or more letters need exactly that many digits. This keeps "05/06/2024"
            // from matching a pattern that starts with "yyyy".
            case 'y':
                if (count <= 2) {
                    if (!ReadField(s, pos, count, value)) return false;
                    value += value > 49 ? 1900 : 2000;  // two-digit years run 1950-2049
                } else if (!ReadDigits(s, pos, count, count, value)) {
                    return false;
                }
                if (!SetOnce(fields.year, value)) return false;
                break;
            case 'M':
                if (count <= 2) {
                    if (!ReadField(s, pos, count, value)) return false;
                } else {
                    value = count == 3 ? MatchName(s, pos, kMonthAbbreviations) : MatchName(s, pos, kMonthNames);
                    if (value < 0) return false;
                    ++value;
                }
                if (!SetOnce(fields.month, value)) return false;
                break;
            case 'd':
                if (count <= 2) {
                    if (!ReadField(s, pos, count, value) || !SetOnce(fields.day, value)) return false;
                } else {
                    value = count == 3 ? MatchName(s, pos, kDayAbbreviations) : MatchName(s, pos, kDayNames);
                    if (value < 0) return false;
                    // Only remembered here; the date may not be complete yet, so Build compares it
                    // later.
                    fields.dayOfWeek = value;
                }
                break;
            // Both letters store the hour as written. Build applies AM or PM afterwards, since the
            // marker can come later in the text.
            case 'h': case 'H':
                if (!ReadField(s, pos, count, fields.hour)) return false;
                break;
            case 'm':
                if (!ReadField(s, pos, count, fields.minute)) return false;
                break;
            case 's':
                if (!ReadField(s, pos, count, fields.second)) return false;
                break;
            case 'f': case 'F': {
                if (count > 7) return false;
                const size_t start = pos;
                // 'f' needs exactly count digits, while 'F' takes up to count and accepts none.
                if (!ReadDigits(s, pos, ch == 'f' ? count : 0, count, value)) return false;
                int64_t fraction = value;
                // Scales by the digits actually read, so that ".25" gives 25 followed by five
                // zeros, 2500000 ticks, or a quarter of a second.
                for (size_t k = pos - start; k < 7; ++k) fraction *= 10;
                fields.fraction = fraction;
                break;
            }
            case 't':
                if (count == 1) {
                    if (pos >= s.size() || (Lower(s[pos]) != 'a' && Lower(s[pos]) != 'p')) return false;
                    fields.meridiem = Lower(s[pos++]) == 'a' ? 1 : 2;
                } else if (MatchIgnoreCase(s, pos, "AM")) {
                    fields.meridiem = 1;
                } else if (MatchIgnoreCase(s, pos, "PM")) {
                    fields.meridiem = 2;
                } else {
                    return false;
                }
                break;
            case 'z':
                if (!ReadOffset(s, pos, count, fields)) return false;
                break;
            // The zone is optional: with neither 'Z' nor a sign in the input, hasOffset stays
            // false and the result is Unspecified.
            case 'K':
                next = i + 1;
                if (pos < s.size() && s[pos] == 'Z') {
                    ++pos;
                    fields.hasOffset = true;
                    fields.offsetTicks = 0;
                } else if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
                    if (!ReadOffset(s, pos, 3, fields)) return false;
                }
                break;
            case 'Z':  // a zone name that means UTC
                next = i + 1;
                if (!MatchIgnoreCase(s, pos, "GMT") && !MatchIgnoreCase(s, pos, "Z")) return false;
                fields.hasOffset = true;
                fields.offsetTicks = 0;
                break;
            case 'g':
                if (!MatchIgnoreCase(s, pos, "A.D.")) return false;
                break;
            case '.':
                next = i + 1;
                if (pos < s.size() && s[pos] == '.') {
                    ++pos;
                } else if (next < f.size() && f[next] == 'F') {
                    next += static_cast<size_t>(RepeatCount(f, next));  // an optional fraction, absent
                } else {
                    return false;
                }
                break;
            case '\'': case '"': {
                std::string literal;
                next = ReadQuoted(f, i, literal);
                // Quoted text has to match exactly, including case. It sets no field, so a quoted
                // 'Z' or 'GMT' doesn't mark the value as UTC.
                if (s.substr(pos, literal.size()) != literal) return false;
                pos += literal.size();
                break;
            }
            case '\\':
                if (i + 1 >= f.size() || pos >= s.size() || s[pos] != f[i + 1]) return false;
                ++pos;
                next = i + 2;
                break;
            case '%':
                if (i + 1 >= f.size() || f[i + 1] == '%') return false;
                // One letter is handed on, as in FormatCustom, but pos and fields are shared, so
                // the reading continues in place.
                if (!ParsePattern(s, pos, f.substr(i + 1, 1), fields)) return false;
                next = i + 2;
                break;
            default:
                if (pos >= s.size() || s[pos] != ch) return false;
                ++pos;
                next = i + 1;
                break;
        }
        i = next;
    }
    return true;
}

// Turns the collected fields into a value, or returns false if they describe no real moment. It
// may change fields on the way, but result is written only on success.
bool Build(Fields& fields, DateTime& result) {
    if (fields.meridiem == 1) {
        if (fields.hour > 12) return false;
        // 12 AM is hour 0. In the branch below 3 PM becomes 15, while 12 PM is already right and
        // stays 12.
        if (fields.hour == 12) fields.hour = 0;
    } else if (fields.meridiem == 2) {
        if (fields.hour < 12) fields.hour += 12;
    }
    if (fields.hour > 23 || fields.minute > 59 || fields.second > 59) return false;

    // Missing date parts: no date at all is today; otherwise the first month and day.
    if (fields.year == -1 && fields.month == -1 && fields.day == -1) {
        const DateTime today = DateTime::Today();
        fields.year = today.Year();
        fields.month = today.Month();
        fields.day = today.Day();
    } else {
        // A text such as "May 3" takes the current year, so "February 29" is accepted only in a
        // leap year.
        if (fields.year == -1) fields.year = DateTime::Today().Year();
        if (fields.month == -1) fields.month = 1;
        if (fields.day == -1) fields.day = 1;
    }
    // Checked here because DateTicks would throw, and the Try methods report bad input by
    // returning false. With the time fields checked above and a fraction under one second, the sum
    // below stays in range.
    if (!ValidDate(fields.year, fields.month, fields.day)) return false;

    const int64_t ticks = DateTicks(fields.year, fields.month, fields.day) + fields.hour * TimeSpan::TicksPerHour +
                          fields.minute * TimeSpan::TicksPerMinute + fields.second * TimeSpan::TicksPerSecond + fields.fraction;
    DateTime value(ticks, DateTimeKind::Unspecified);
    // Compares the weekday with the date as written, before an offset can move it to another day.
    if (fields.dayOfWeek >= 0 && static_cast<int>(value.DayOfWeek()) != fields.dayOfWeek) return false;
    if (fields.hasOffset) {
        // The written time minus its offset is UTC, and the local offset is then added. With a
        // local offset of -5 hours, 12:00+02:00 is 10:00 UTC and becomes 05:00 Local. Either step
        // can leave the range near its ends, so both are checked.
        const int64_t utc = ticks - fields.offsetTicks;
        const int64_t local = utc + WallClock::UtcOffset().Ticks();
        if (!ValidTicks(utc) || !ValidTicks(local)) return false;
        value = DateTime(local, DateTimeKind::Local);
    }
    result = value;
    return true;
}

bool ParseWith(std::string_view s, std::string_view pattern, DateTime& result) {
    Fields fields;
    size_t pos = 0;
    try {
        // The pattern has to use up the whole input. A date-only pattern therefore rejects a text
        // that goes on with a time, and a later pattern can take it.
        if (!ParsePattern(s, pos, pattern, fields) || pos != s.size()) return false;
    } catch (const FormatException&) {
        return false;  // an unterminated quote in the pattern
    }
    return Build(fields, result);
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Tried in this order by TryParse, and the first one that fits the whole text wins. Slashed dates
// without a leading four-digit year are read month first, so "05/06/2024" is May 6.
constexpr std::array<const char*, 24> kGeneralPatterns{
    "yyyy-M-d'T'H:m:s.FFFFFFFK", "yyyy-M-d'T'H:mK", "yyyy-M-d H:m:s.FFFFFFFK", "yyyy-M-d H:m:s.FFFFFFF zzz",
    "yyyy-M-d H:mK",             "yyyy-M-d",        "yyyy/M/d H:m:s.FFFFFFF",  "yyyy/M/d H:m",
    "yyyy/M/d",                  "M/d/yyyy H:m:s.FFFFFFF", "M/d/yyyy h:m:s tt", "M/d/yyyy H:m",
    "M/d/yyyy h:m tt",           "M/d/yyyy",        "dddd, d MMMM yyyy H:m:s", "dddd, d MMMM yyyy H:m",
    "dddd, d MMMM yyyy",         "d MMMM yyyy",     "ddd, d MMM yyyy H:m:s Z", "H:m:s.FFFFFFF",
    "h:m:s tt",                  "H:m",             "h:m tt",                  "MMMM d",
};

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(CheckedTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : ticks_(DateTicks(year, month, day) + TimeTicks(hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }

// UTC ticks plus the local offset, clamped to the valid range.
DateTime DateTime::Now() { return ClampedLocal(WallClock::UtcNow().Ticks() + WallClock::UtcOffset().Ticks(), DateTimeKind::Local); }

DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    // The check protects the table lookups below, which use month and month - 1 as indexes.
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    const auto& table = DaysToMonth(year);
    return table[static_cast<size_t>(month)] - table[static_cast<size_t>(month - 1)];
}

int DateTime::Year() const { return ToCivil(ticks_).year; }
int DateTime::Month() const { return ToCivil(ticks_).month; }
int DateTime::Day() const { return ToCivil(ticks_).day; }
int DateTime::DayOfYear() const { return ToCivil(ticks_).dayOfYear; }
engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Both limits are written so that they can't overflow: ticks_ lies between 0 and MaxTicks, so
    // neither the subtraction nor the negation leaves int64_t, whatever ticks is.
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(ticks_ + ticks, kind_, Raw{});
}

DateTime DateTime::AddMilliseconds(double milliseconds) const { return AddUnits(*this, milliseconds, TimeSpan::TicksPerMillisecond); }
DateTime DateTime::AddSeconds(double seconds) const { return AddUnits(*this, seconds, TimeSpan::TicksPerSecond); }
DateTime DateTime::AddMinutes(double minutes) const { return AddUnits(*this, minutes, TimeSpan::TicksPerMinute); }
DateTime DateTime::AddHours(double hours) const { return AddUnits(*this, hours, TimeSpan::TicksPerHour); }
DateTime DateTime::AddDays(double days) const { return AddUnits(*this, days, TimeSpan::TicksPerDay); }

DateTime DateTime::AddMonths(int months) const {
    // The limit keeps the month index below well within int.
    if (months < -120000 || months > 120000) throw std::out_of_range("Months value must be between +/-120000.");
    const CivilDate date = ToCivil(ticks_);
    // Numbers the months in one row, so that carrying into years is a plain division. January 2024
    // plus 1 month is 24288 + 1 = 24289, which gives year 2024 and month 2. An index that is
    // negative or below 12 gives a year under 1 and is rejected.
    const int index = date.year * 12 + (date.month - 1) + months;
    const int year = index / 12;
    const int month = index % 12 + 1;
    if (year < 1 || year > 9999) throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    // A day the target month lacks falls back to its last one: January 31, 2024 plus one month is
    // February 29. The time of day is added back unchanged.
    const int day = std::min(date.day, DaysInMonth(year, month));
    return DateTime(DateTicks(year, month, day) + ticks_ % kTicksPerDay, kind_, Raw{});
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/-10000.");
    // The limit of 10000 years is exactly the 120000 months that AddMonths accepts. February 29
    // plus one year becomes February 28.
    return AddMonths(years * 12);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // An Unspecified value is taken as UTC here, while ToUniversalTime takes it as local.
    // Converting one there and back therefore doesn't treat it the same way as a value of known
    // kind.
    return ClampedLocal(ticks_ + WallClock::UtcOffset().Ticks(), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return ClampedLocal(ticks_ - WallClock::UtcOffset().Ticks(), DateTimeKind::Utc);
}

std::string DateTime::ToString() const { return ToString("G"); }

std::string DateTime::ToString(std::string_view format) const {
    const std::string_view pattern = PatternOf(format);
    DateTime value = *this;
    // Only one-letter standard formats convert the value. A custom pattern writes the fields as
    // they are, even if it spells out the same layout.
    if (format.size() == 1) {
        const char c = format[0];
        // These forms are written in UTC.
        if ((c == 'r' || c == 'R' || c == 'u') && kind_ == DateTimeKind::Local) value = ToUniversalTime();
        // Unlike the forms above, this one converts Unspecified values too, and ToUniversalTime
        // treats those as local time.
        if (c == 'U') value = ToUniversalTime();
    }
    std::string out;
    FormatCustom(value, pattern, out);
    return out;
}

bool DateTime::TryParseExact(std::string_view s, std::string_view format, DateTime& result) {
    // Rejects what PatternOf would otherwise throw for, or, with an empty format, silently replace
    // with the general pattern.
    if (format.empty() || (format.size() == 1 && StandardPattern(format[0]) == nullptr)) return false;
    return ParseWith(s, PatternOf(format), result);
}

DateTime DateTime::ParseExact(std::string_view s, std::string_view format) {
    DateTime result;
    if (!TryParseExact(s, format, result)) {
        throw FormatException("String '" + std::string(s) + "' was not recognized as a valid DateTime for \"" +
                              std::string(format) + "\".");
    }
    return result;
}

bool DateTime::TryParse(std::string_view s, DateTime& result) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    // Each attempt starts with fresh fields, so nothing read by a failed pattern carries over. If
    // none fits, result keeps the value it had.
    for (const char* pattern : kGeneralPatterns) {
        if (ParseWith(s, pattern, result)) return true;
    }
    return false;
}

}  // namespace engine
