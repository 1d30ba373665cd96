#include "engine/text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/text/FormatException.h"

namespace engine {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimWhite(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

// Removes a leading sign; true when it was a minus.
bool TakeSign(std::string_view& s) {
    if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
    const bool negative = s.front() == '-';
    s.remove_prefix(1);
    return negative;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Parses float text into T; see TryParseFloat for the accepted forms.
template <class T>
bool ParseReal(std::string_view text, T& result) {
    std::string_view s = TrimWhite(text);
    const bool negative = TakeSign(s);
    if (EqualsIgnoreCase(s, "infinity") || s == "\u221E") {
        result = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(s, "nan")) {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }

    std::string digits;  // integer and fraction digits, no separators
    long long exponent = 0;
    size_t i = 0;
    bool seenDigit = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            digits += s[i];
            seenDigit = true;
        } else if (s[i] != ',' || !seenDigit) {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            digits += s[i];
            --exponent;
            seenDigit = true;
        }
    }
    if (!seenDigit) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) negativeExponent = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            long long e = 0;
            for (; j < s.size() && IsDigit(s[j]); ++j) e = std::min(e * 10 + (s[j] - '0'), 1000000000LL);
            exponent += negativeExponent ? -e : e;
            i = j;
        }
    }
    if (i != s.size()) return false;

    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        result = negative ? -T(0) : T(0);
        return true;
    }
    digits.erase(0, first);
    std::string normal = digits + "e" + std::to_string(exponent);
    T value{};
    auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // The value is 0.digits * 10^(size + exponent): overflow above 1, underflow below.
        const bool overflow = static_cast<long long>(digits.size()) + exponent > 0;
        value = overflow ? std::numeric_limits<T>::infinity() : T(0);
    } else if (ec != std::errc() || end != normal.data() + normal.size()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

}  // namespace

bool TryParseInt(std::string_view text, int& result) {
    std::string_view s = TrimWhite(text);
    const bool negative = TakeSign(s);
    if (s.empty()) return false;
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (char c : s) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
        if (value > limit) return false;
    }
    result = static_cast<int>(negative ? -value : value);
    return true;
}

int ParseInt(std::string_view s) {
    int value = 0;
    if (!TryParseInt(s, value)) throw FormatException("Input string was not in a correct format: \"" + std::string(s) + "\"");
    return value;
}

bool TryParseFloat(std::string_view s, float& result) { return ParseReal(s, result); }
bool TryParseDouble(std::string_view s, double& result) { return ParseReal(s, result); }

float ParseFloat(std::string_view s) {
    float value = 0;
    if (!TryParseFloat(s, value)) throw FormatException("Input string was not in a correct format: \"" + std::string(s) + "\"");
    return value;
}

double RoundToEven(double value) {
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

int RoundToInt(double value) { return FloatToInt(RoundToEven(value)); }

int FloatToInt(double value) {
    // The comparisons are false for NaN, so it takes the INT_MIN path too.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return INT_MIN;
    return static_cast<int>(value);
}

int FloatToInt(float value) { return FloatToInt(static_cast<double>(value)); }

float Clamp01(float value) {
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    float change = current - target;
    if (change < -maxChange) change = -maxChange;
    else if (change > maxChange) change = maxChange;
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // (output - target) / deltaTime is zero here; written out it is 0/0 for a zero step.
        output = originalTarget;
        velocity = 0.0f;
    }
    return output;
}

bool Approximately(float a, float b) {
    constexpr float kTiny = std::numeric_limits<float>::denorm_min() * 8.0f;
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), kTiny);
}

}  // namespace engine
