#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "engine/text/FormatException.h"

namespace engine {
namespace {

constexpr int kFloatGeneralDigits = 7;
constexpr int kDoubleGeneralDigits = 15;

// A decimal number: 0.digits * 10^scale.
struct Number {
    bool negative = false;
    bool floating = false;  // floating-point values keep the sign of a zero
    std::string digits;     // no leading or trailing zeros; empty for zero
    int scale = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text std::to_chars writes: [-]digits[.digits][e(+|-)digits].
Number FromDecimalText(std::string_view text, bool floating) {
    Number n;
    n.floating = floating;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        n.negative = true;
        ++i;
    }
    int integerDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++integerDigits) n.digits += text[i];
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i) n.digits += text[i];
    }
    int exponent = 0;
    if (i < text.size() && text[i] == 'e') {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        std::from_chars(text.data() + i, text.data() + text.size(), exponent);
        if (negativeExponent) exponent = -exponent;
    }
    const size_t lead = n.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        n.digits.clear();
        return n;
    }
    n.digits.erase(0, lead);
    n.digits.erase(n.digits.find_last_not_of('0') + 1);
    n.scale = integerDigits + exponent - static_cast<int>(lead);
    return n;
}

template <class T>
Number Shortest(T value) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    return FromDecimalText(std::string_view(buffer, static_cast<size_t>(end - buffer)), true);
}

// count significant digits of the exact binary value, rounded half to even.
Number Significant(double value, int count) {
    char buffer[160];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, count - 1).ptr;
    return FromDecimalText(std::string_view(buffer, static_cast<size_t>(end - buffer)), true);
}

// decimals fraction digits of the exact binary value, rounded half to even.
Number Fixed(double value, int decimals) {
    std::string buffer(static_cast<size_t>(340 + decimals), '\0');
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals).ptr;
    return FromDecimalText(std::string_view(buffer.data(), static_cast<size_t>(end - buffer.data())), true);
}

// Keeps pos digits, rounding half away from zero on the decimal digits.
void RoundNumber(Number& n, int pos) {
    int i = 0;
    const int size = static_cast<int>(n.digits.size());
    while (i < pos && i < size) ++i;
    if (i == pos && i < size && n.digits[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && n.digits[static_cast<size_t>(i - 1)] == '9') --i;
        if (i > 0) {
            ++n.digits[static_cast<size_t>(i - 1)];
        } else {
            ++n.scale;
            n.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.digits[static_cast<size_t>(i - 1)] == '0') --i;
    }
    if (i == 0) {
        if (!n.floating) n.negative = false;
        n.scale = 0;
    }
    n.digits.resize(static_cast<size_t>(i));
}

struct Spec {
    char letter = 0;  // 0 for a custom format
    int precision = -1;
};

Spec ParseSpec(std::string_view format) {
    if (format.empty()) return {'G', -1};
    const char c = format[0];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const std::string_view rest = format.substr(1);
    if (!letter || !std::all_of(rest.begin(), rest.end(), IsDigit)) return {};
    if (rest.empty()) return {c, -1};
    const std::string_view significant = rest.substr(std::min(rest.find_first_not_of('0'), rest.size()));
    if (significant.size() > 2) throw FormatException("Precision above 99 in format \"" + std::string(format) + "\"");
    int precision = 0;
    for (char d : significant) precision = precision * 10 + (d - '0');
    return {c, precision};
}

[[noreturn]] void BadFormat(std::string_view format) {
    throw FormatException("Format specifier \"" + std::string(format) + "\" does not apply");
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
    } else if (positiveSign) {
        out += '+';
    }
    const std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : value);
    if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

void AppendFixed(std::string& out, const Number& n, int decimals, bool grouped) {
    size_t cur = 0;
    auto next = [&] { return cur < n.digits.size() ? n.digits[cur++] : '0'; };
    if (n.scale > 0) {
        for (int left = n.scale; left > 0; --left) {
            out += next();
            if (grouped && left > 1 && (left - 1) % 3 == 0) out += ',';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        if (n.scale < 0) {
            const int zeros = std::min(-n.scale, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += next();
    }
}

void AppendScientific(std::string& out, const Number& n, int digits, char expChar) {
    size_t cur = 0;
    auto next = [&] { return cur < n.digits.size() ? n.digits[cur++] : '0'; };
    out += next();
    if (digits != 1) out += '.';
    for (int k = 1; k < digits; ++k) out += next();
    AppendExponent(out, n.digits.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    const bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific) digPos = 1;
    size_t cur = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos) out += cur < n.digits.size() ? n.digits[cur++] : '0';
    } else {
        out += '0';
    }
    if (cur < n.digits.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        out.append(n.digits, cur);
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// F, N, P, E and G on a number whose digits already reach the needed position
// (generalDigits: the least positional width of G without a precision).
std::string Standard(Number n, char letter, int precision, int generalDigits, std::string_view format) {
    std::string out;
    switch (letter) {
        case 'F': case 'f': case 'N': case 'n': {
            if (precision < 0) precision = 2;
            RoundNumber(n, n.scale + precision);
            if (n.negative) out += '-';
            AppendFixed(out, n, precision, letter == 'N' || letter == 'n');
            return out;
        }
        case 'P': case 'p': {
            if (precision < 0) precision = 2;
            n.scale += 2;
            RoundNumber(n, n.scale + precision);
            if (n.negative) out += '-';
            AppendFixed(out, n, precision, true);
            out += " %";
            return out;
        }
        case 'E': case 'e': {
            const int digits = (precision < 0 ? 6 : precision) + 1;
            RoundNumber(n, digits);
            if (n.negative) out += '-';
            AppendScientific(out, n, digits, letter);
            return out;
        }
        case 'G': case 'g': {
            const int maxDigits = precision >= 1 ? precision : std::max(static_cast<int>(n.digits.size()), generalDigits);
            RoundNumber(n, maxDigits);
            if (n.negative) out += '-';
            AppendGeneral(out, n, maxDigits, letter == 'G' ? 'E' : 'e');
            return out;
        }
        default:
            BadFormat(format);
    }
}

// Start of the given section of a custom format; 0 when that section is absent or empty.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (src < f.size()) {
        const char ch = f[src++];
        if (ch == '\'' || ch == '"') {
            while (src < f.size() && f[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < f.size()) ++src;
        } else if (ch == ';' && --section == 0) {
            return src < f.size() && f[src] != ';' ? src : 0;
        }
    }
    return 0;
}

bool IsPerMilleAt(std::string_view f, size_t i) { return f.substr(i).starts_with("\u2030"); }

std::string Custom(Number n, std::string_view f) {
    size_t section = FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit;
    bool scientific, thousandSeps;
    while (true) {
        digitCount = 0, decimalPos = -1, firstDigit = INT_MAX, lastDigit = 0;
        scientific = false, thousandSeps = false;
        int scaleAdjust = 0, thousandPos = -1, thousandCount = 0;
        for (size_t src = section; src < f.size() && f[src] != ';';) {
            const char ch = f[src++];
            switch (ch) {
                case '#': ++digitCount; break;
                case '0':
                    if (firstDigit == INT_MAX) firstDigit = digitCount;
                    lastDigit = ++digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // Separators right before the point scale by 1000 each; others group.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\'': case '"':
                    while (src < f.size() && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size()) ++src;
                    break;
                case 'E': case 'e':
                    if ((src < f.size() && f[src] == '0') ||
                        (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                        while (++src < f.size() && f[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (IsPerMilleAt(f, src - 1)) scaleAdjust += 3;
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            RoundNumber(n, scientific ? digitCount : n.scale + digitCount - decimalPos);
            if (n.digits.empty()) {
                const size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!n.floating) n.negative = false;
            n.scale = 0;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = scientific ? decimalPos : std::max(n.scale, decimalPos);
    int adjust = scientific ? 0 : n.scale - decimalPos;
    auto separatorAfter = [&](int pos) { return thousandSeps && pos > 1 && (pos - 1) % 3 == 0; };

    std::string out;
    const bool firstSection = section == 0;
    if (n.negative && firstSection && n.scale != 0) out += '-';
    bool decimalWritten = false;
    size_t cur = 0;
    auto nextDigit = [&]() -> char { return cur < n.digits.size() ? n.digits[cur++] : '\0'; };
    for (size_t src = section; src < f.size() && f[src] != ';';) {
        const char ch = f[src++];
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: all of them go before the first one.
            for (; adjust > 0; --adjust, --digPos) {
                const char d = nextDigit();
                out += d ? d : '0';
                if (separatorAfter(digPos)) out += ',';
            }
        }
        switch (ch) {
            case '#': case '0': {
                char d;
                if (adjust < 0) {
                    ++adjust;
                    d = digPos <= firstDigit ? '0' : '\0';
                } else {
                    d = nextDigit();
                    if (!d) d = digPos > lastDigit ? '0' : '\0';
                }
                if (d) {
                    out += d;
                    if (separatorAfter(digPos)) out += ',';
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                if (lastDigit < 0 || (decimalPos < digitCount && cur < n.digits.size())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',': break;
            case '\'': case '"':
                while (src < f.size() && f[src] != ch) out += f[src++];
                if (src < f.size()) ++src;
                break;
            case '\\':
                if (src < f.size()) out += f[src++];
                break;
            case 'E': case 'e': {
                if (!scientific) {
                    out += ch;
                    if (src < f.size() && (f[src] == '+' || f[src] == '-')) out += f[src++];
                    while (src < f.size() && f[src] == '0') out += f[src++];
                    break;
                }
                bool positiveSign = false;
                int zeros = 0;
                if (src < f.size() && f[src] == '0') {
                    ++zeros;
                } else if (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0') {
                    positiveSign = f[src] == '+';
                } else {
                    out += ch;
                    break;
                }
                while (++src < f.size() && f[src] == '0') ++zeros;
                AppendExponent(out, n.digits.empty() ? 0 : n.scale - decimalPos, ch, std::min(zeros, 10), positiveSign);
                scientific = false;
                break;
            }
            default:
                out += ch;  // literals, the percent and per mille signs
                break;
        }
    }
    if (n.negative && firstSection && n.scale == 0 && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

template <class T>
std::string FormatReal(T value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const int generalDigits = std::is_same_v<T, float> ? kFloatGeneralDigits : kDoubleGeneralDigits;
    const Spec parsed = ParseSpec(format);
    const double exact = static_cast<double>(value);
    switch (parsed.letter) {
        case 0:
            return Custom(Significant(exact, generalDigits), format);
        case 'R': case 'r':
            return Standard(Shortest(value), parsed.letter == 'R' ? 'G' : 'g', -1, generalDigits, format);
        case 'G': case 'g':
            if (parsed.precision < 1) return Standard(Shortest(value), parsed.letter, -1, generalDigits, format);
            return Standard(Significant(exact, parsed.precision), parsed.letter, parsed.precision, generalDigits, format);
        case 'E': case 'e': {
            const int precision = parsed.precision < 0 ? 6 : parsed.precision;
            return Standard(Significant(exact, precision + 1), parsed.letter, precision, generalDigits, format);
        }
        case 'F': case 'f': case 'N': case 'n': {
            const int precision = parsed.precision < 0 ? 2 : parsed.precision;
            return Standard(Fixed(exact, precision), parsed.letter, precision, generalDigits, format);
        }
        case 'P': case 'p': {
            const int precision = parsed.precision < 0 ? 2 : parsed.precision;
            return Standard(Fixed(exact, precision + 2), parsed.letter, precision, generalDigits, format);
        }
        default:
            BadFormat(format);
    }
}

}  // namespace

std::string ToString(float value) { return FormatReal(value, ""); }
std::string ToString(double value) { return FormatReal(value, ""); }
std::string FormatNumber(double value, std::string_view format) { return FormatReal(value, format); }
std::string FormatNumber(float value, std::string_view format) { return FormatReal(value, format); }

std::string detail::FormatInteger(uint64_t magnitude, bool negative, uint64_t bits, std::string_view format) {
    const Spec parsed = ParseSpec(format);
    std::string digits = std::to_string(magnitude);
    const char upper = static_cast<char>(parsed.letter & ~0x20);
    if ((upper == 'G' && parsed.precision < 1) || upper == 'D') {
        const auto width = static_cast<size_t>(std::max(parsed.precision, 0));
        if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
        if (negative) digits.insert(digits.begin(), '-');
        return digits;
    }
    if (upper == 'X') {
        const char* hex = parsed.letter == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string out;
        do {
            out.insert(out.begin(), hex[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        const auto width = static_cast<size_t>(std::max(parsed.precision, 0));
        if (out.size() < width) out.insert(0, width - out.size(), '0');
        return out;
    }
    if (upper == 'R') BadFormat(format);
    Number n;
    n.negative = negative;
    if (magnitude != 0) {
        n.scale = static_cast<int>(digits.size());
        n.digits = digits.substr(0, digits.find_last_not_of('0') + 1);
    } else {
        n.negative = false;
    }
    if (parsed.letter == 0) return Custom(n, format);
    return Standard(n, parsed.letter, parsed.precision, 0, format);
}

}  // namespace engine
