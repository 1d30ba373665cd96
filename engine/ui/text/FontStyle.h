#pragma once
// Font style flags of a text or a rich-text run.
namespace engine {

enum class FontStyle : unsigned {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Strikethrough = 8,
};

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr FontStyle operator&(FontStyle a, FontStyle b) {
    return static_cast<FontStyle>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr bool HasStyle(FontStyle set, FontStyle flag) { return (set & flag) == flag && flag != FontStyle::Normal; }

}  // namespace engine
