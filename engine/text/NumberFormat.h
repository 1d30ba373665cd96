#pragma once
// Invariant-culture number text as the source platform writes it.
//
// Standard formats: a letter with an optional precision of up to two digits:
//   G (general; no precision gives the shortest text that reads back to the same value),
//   R (shortest round-trip, floating point only), F (fixed, default 2 decimals),
//   N (fixed with "," groups), P (times 100, "n %"), E (d.ddddddE+ddd),
//   D (integer digits, padded), X / x (hexadecimal two's complement in the type's width).
// Any other format is a custom one: 0 # . , % (per mille sign) E0 E+0 E-0, 'quoted' and
// "quoted" literals, \ escapes, and up to three sections "positive;negative;zero".
// A custom format reads a double to 15 significant digits and a float to 7, then rounds
// half away from zero; standard formats round the exact binary value, halves to even.
// NaN and infinities give "NaN", "Infinity", "-Infinity" whatever the format.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// The default text: shortest round trip, in positional form up to 7 integer digits for a
// float and 15 for a double ("50", "0.5", "1207.5", "1E+07", "1E-05", "-0").
std::string ToString(float value);
std::string ToString(double value);

// Throw FormatException for a format that does not apply (an unknown standard letter,
// D or X on a floating-point value, a precision above 99).
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(float value, std::string_view format);

namespace detail {
// magnitude and sign of the value, and its bits in the type's width for hexadecimal.
std::string FormatInteger(uint64_t magnitude, bool negative, uint64_t bits, std::string_view format);
}  // namespace detail

template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string FormatNumber(T value, std::string_view format) {
    const auto bits = static_cast<uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
    if constexpr (std::is_signed_v<T>) {
        if (value < 0) {
            const uint64_t magnitude = uint64_t{0} - static_cast<uint64_t>(static_cast<int64_t>(value));
            return detail::FormatInteger(magnitude, true, bits, format);
        }
    }
    return detail::FormatInteger(static_cast<uint64_t>(value), false, bits, format);
}

}  // namespace engine
