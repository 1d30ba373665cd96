#include "platform/cloud/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace platform::cloud {

bool ConfigValue::BooleanValue() const {
    std::string lower = text_;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

int64_t ConfigValue::LongValue() const {
    int64_t value = 0;
    const char* end = text_.data() + text_.size();
    auto [ptr, ec] = std::from_chars(text_.data(), end, value);
    if (ec == std::errc() && ptr == end) return value;
    double number = DoubleValue();
    if (!std::isfinite(number) || std::fabs(number) >= 9.2e18) return 0;
    return static_cast<int64_t>(number);
}

double ConfigValue::DoubleValue() const {
    double value = 0;
    const char* end = text_.data() + text_.size();
    auto [ptr, ec] = std::from_chars(text_.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0.0;
}

}  // namespace platform::cloud
