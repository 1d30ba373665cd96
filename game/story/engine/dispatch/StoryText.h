#pragma once
// Reading the words of a row's Line: words are separated by single blanks (so "a  b" holds an
// empty word), numbers are read in the invariant culture.
#include <string>
#include <vector>

namespace Tavrek::Story::StoryText {

std::vector<std::string> Words(const std::string& line);
// Words from `from` (0-based) on, joined by single blanks; empty when there are none.
std::string JoinFrom(const std::vector<std::string>& words, size_t from);
// A whole integer (blanks around and a sign allowed); throws std::invalid_argument otherwise.
int ParseInt(const std::string& text);
// A decimal number: blanks around, a sign, a decimal point and thousands separators allowed;
// throws std::invalid_argument otherwise.
double ParseDecimal(const std::string& text);

}  // namespace Tavrek::Story::StoryText
