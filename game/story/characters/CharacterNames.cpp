/*
 * Stateless checks and mappings on character names; Prefix matches exactly, while IsPlayerName
 * ignores case.
 */
#include "game/story/characters/CharacterNames.h"

#include "engine/text/Strings.h"

namespace Tavrek::Story::CharacterNames {

bool IsSafe(const std::string& name) {
    // Single dots are allowed below, so a double one is refused here: "a.b" passes, "a..b" does
    // not.
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (const char ch : name) {
        // Plain char may be signed, which would make UTF-8 bytes negative and fail the 0x80 test.
        const auto c = static_cast<unsigned char>(ch);
        const bool ok = c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == ' ' || c == '_' || c == '-' || c == '.' || c == '\'';
        if (!ok) return false;
    }
    return true;
}

std::string Prefix(const std::string& name) {
    if (name == "Head Alpha") return "Ronin";
    if (name == "Head Hunter") return "Jun";
    if (name == "Head Healer") return "Aizen";
    return name;
}

bool IsPlayerName(const std::string& name) { return engine::ToLowerInvariant(name) == "player"; }

}  // namespace Tavrek::Story::CharacterNames
