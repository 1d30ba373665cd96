/*
 * Converts between key codes and their names. Letters and digits are computed from their distance
 * to the first of their run, the other keys come from a table, and parsing compares against the
 * names KeyCodeName gives, so the two directions agree.
 */
#include "engine/ui/events/KeyCode.h"

#include <cctype>

namespace engine {
namespace {
struct Named {
    KeyCode key;
    const char* name;
};
// A key outside the letter and digit runs needs an entry here, or its name comes out as "None".
constexpr Named kNamed[] = {
    {KeyCode::None, "None"},         {KeyCode::Backspace, "Backspace"},   {KeyCode::Tab, "Tab"},
    {KeyCode::Return, "Return"},     {KeyCode::Escape, "Escape"},         {KeyCode::Space, "Space"},
    {KeyCode::Delete, "Delete"},     {KeyCode::UpArrow, "UpArrow"},       {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"}, {KeyCode::LeftArrow, "LeftArrow"},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: tolower is undefined for negative char values.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string KeyCodeName(KeyCode key) {
    int k = static_cast<int>(key);
    // Needs A to Z to be consecutive in the enum: C is 2 past A, which gives 'C'.
    if (key >= KeyCode::A && key <= KeyCode::Z) return std::string(1, static_cast<char>('A' + (k - static_cast<int>(KeyCode::A))));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return "Alpha" + std::string(1, static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0))));
    for (auto& n : kNamed)
        if (n.key == key) return n.name;
    return "None";
}

KeyCode KeyCodeFromName(std::string_view name) {
    // "7" gives Alpha7 and "p" gives P.
    if (name.size() == 1) {
        char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        if (c == ' ') return KeyCode::Space;
    }
    // Relies on None being first and Z last, without gaps; a key added after Z would not be found.
    for (int k = static_cast<int>(KeyCode::None); k <= static_cast<int>(KeyCode::Z); ++k)
        if (EqualNoCase(KeyCodeName(static_cast<KeyCode>(k)), name)) return static_cast<KeyCode>(k);
    if (EqualNoCase(name, "Enter")) return KeyCode::Return;
    if (EqualNoCase(name, "Back")) return KeyCode::Escape;
    return KeyCode::None;
}

}  // namespace engine
