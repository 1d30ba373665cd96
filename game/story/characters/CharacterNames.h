#pragma once
// Character names as chapter scripts write them.
#include <string>

namespace Tavrek::Story::CharacterNames {

// Whether a name may become part of a resource path or a content key: not empty, no "..", and
// only letters, digits, blanks, "_", "-", "." and "'" (any non-ASCII UTF-8 letter too).
bool IsSafe(const std::string& name);
// The settings prefix of a character: "Ronin" for "Head Alpha", "Jun" for "Head Hunter",
// "Aizen" for "Head Healer", the name itself otherwise.
std::string Prefix(const std::string& name);
// Whether the name lower-cased is "player".
bool IsPlayerName(const std::string& name);

}  // namespace Tavrek::Story::CharacterNames
