#pragma once
// Invariant number parsing and text of numbers used by the title-data readers.
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace TitleDataText {

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

inline std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Pieces between every separator, empty ones kept.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return pieces;
}

// Integer text: blanks around, an optional sign, decimal digits; overflow fails.
inline bool TryParseInt(std::string_view s, int& out) {
    s = TrimBlanks(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    long long value = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

// Number text with "." as decimal point: blanks around, an optional sign, digits with
// optional thousands commas, a fraction and an exponent.
inline bool TryParseFloat(std::string_view s, float& out) {
    s = TrimBlanks(s);
    std::string text;
    text.reserve(s.size());
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        if (s[i] == '-') text.push_back('-');
        ++i;
    }
    bool digits = false;
    for (; i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ','); ++i) {
        if (s[i] != ',') {
            text.push_back(s[i]);
            digits = true;
        }
    }
    if (i < s.size() && s[i] == '.') {
        text.push_back(s[i++]);
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            text.push_back(s[i]);
            digits = true;
        }
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        text.push_back(s[i++]);
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) text.push_back(s[i++]);
        bool expDigits = false;
        for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            text.push_back(s[i]);
            expDigits = true;
        }
        if (!expDigits) return false;
    }
    if (i != s.size()) return false;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// Shortest text that reads back as the same double.
inline std::string ToString(double value) { return fmt::format("{}", value); }
inline std::string ToString(float value) { return fmt::format("{}", value); }

// Truncation toward zero; NaN and values out of range give INT_MIN.
inline int FloatToInt(float value) {
    if (!std::isfinite(value) || value >= 2147483648.0f || value < -2147483648.0f) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace TitleDataText
