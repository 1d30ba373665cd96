#pragma once
// Text helpers with the semantics of the source platform's strings, on UTF-8 text.
// Comparisons are ordinal (byte for byte); lengths and positions count Unicode characters
// (code points), where an invalid byte counts as one character.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every piece between separators, empty ones included: Split("a  b", ' ') is {"a", "", "b"}.
std::vector<std::string> Split(std::string_view s, char separator);
// Split at every occurrence of separator; an empty separator gives the whole text.
std::vector<std::string> Split(std::string_view s, std::string_view separator, bool removeEmpty);

// Culture-free case mapping of ASCII, Latin-1, Latin Extended-A, the common Latin Extended-B
// pairs, Greek, Cyrillic, Armenian, Latin Extended Additional and full-width Latin.
// Other characters (and the Turkish dotted and dotless i) are left as they are.
std::string ToLowerInvariant(std::string_view s);
std::string ToUpperInvariant(std::string_view s);

bool Contains(std::string_view s, std::string_view part);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
// Every occurrence of from replaced, left to right; an empty from leaves s as it is.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

// Removes Unicode white space (spaces, tabs, line breaks, no-break and ideographic spaces)
// from both ends.
std::string Trim(std::string_view s);
bool IsNullOrWhiteSpace(std::string_view s);

size_t Utf8Length(std::string_view s);
// count characters from character start; a range past the end is cut at the end.
std::string Utf8Substring(std::string_view s, size_t start, size_t count = std::string_view::npos);

// Random version-4 identifier text, lower case, "8-4-4-4-12" hex digits, drawn from Random.
std::string NewGuid();

// Percent-encodes every UTF-8 byte except the unreserved A-Z a-z 0-9 - . _ ~ (a space gives "%20").
std::string EscapeDataString(std::string_view s);

}  // namespace engine
