#pragma once
// One argument of a composite format, held by reference for the length of the call.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/text/NumberFormat.h"

namespace engine {

// Types with their own format strings (dates, time spans) join in through this member.
template <class T>
concept SelfFormatting = requires(const T& value, std::string_view format) {
    { value.ToString(format) } -> std::convertible_to<std::string>;
};

class FormatArg {
public:
    template <class T>
        requires(!std::same_as<T, FormatArg>)
    explicit FormatArg(const T& value) : value_(&value), text_(&Text<T>) {}

    // The argument's text under format (empty for the default text).
    // Throws FormatException when the format does not apply to the argument.
    std::string ToText(std::string_view format) const { return text_(value_, format); }

private:
    template <class T>
    static std::string Text(const void* p, std::string_view format) {
        const T& value = *static_cast<const T*>(p);
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::is_integral_v<T> || std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return FormatNumber(value, format);
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return value ? std::string(value) : std::string();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            static_assert(SelfFormatting<T>, "Format takes numbers, bool, text and types with ToString(format)");
            return value.ToString(format);
        }
    }

    const void* value_;
    std::string (*text_)(const void*, std::string_view);
};

}  // namespace engine
