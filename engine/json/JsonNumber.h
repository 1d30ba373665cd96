#pragma once
// Whole numbers read from outside JSON: a value beyond the target type is refused, never
// converted (converting an out-of-range double to an integer is undefined).
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {

// The number as Int (a fraction truncated toward zero); none when it is no number or does not fit.
template <class Int, class JsonT = nlohmann::json>
std::optional<Int> JsonInteger(const JsonT& value) {
    using Limits = std::numeric_limits<Int>;
    if (value.is_number_unsigned()) {
        const auto v = value.template get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(Limits::max())) return static_cast<Int>(v);
    } else if (value.is_number_integer()) {
        const auto v = value.template get<std::int64_t>();
        if (v >= static_cast<std::int64_t>(Limits::min()) &&
            (v < 0 || static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max())))
            return static_cast<Int>(v);
    } else if (value.is_number_float()) {
        const double v = std::trunc(value.template get<double>());
        // max + 1 is a power of two, so it is exact where max itself may round up.
        if (v >= static_cast<double>(Limits::min()) && v < static_cast<double>(Limits::max() / 2 + 1) * 2.0)
            return static_cast<Int>(v);
    }
    return std::nullopt;
}

}  // namespace engine
