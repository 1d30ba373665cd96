/*
 * Cuts lines at spaces, joins the words back and reads numbers strictly: the whole trimmed text
 * must parse, or std::invalid_argument is thrown quoting the text as given.
 */
#include "game/story/engine/dispatch/StoryText.h"

#include <charconv>
#include <stdexcept>

#include "engine/text/Strings.h"

namespace Tavrek::Story::StoryText {

std::vector<std::string> Words(const std::string& line) { return engine::Split(line, ' '); }

// When from is at or past the end the result is empty.
std::string JoinFrom(const std::vector<std::string>& words, size_t from) {
    std::string out;
    for (size_t i = from; i < words.size(); ++i) out += (i > from ? " " : "") + words[i];
    return out;
}

int ParseInt(const std::string& text) {
    std::string t = engine::Trim(text);
    // from_chars does not accept a leading plus.
    if (!t.empty() && t[0] == '+') t.erase(0, 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // Comparing end rejects leftovers, as in "12x"; ec rejects values that overflow int.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw std::invalid_argument("\"" + text + "\" is not an integer");
    return value;
}

double ParseDecimal(const std::string& text) {
    std::string t = engine::Trim(text);
    std::string plain;
    for (size_t i = 0; i < t.size(); ++i) {
        // With no point, find gives npos, which exceeds i, so "1,234" reads as 1234 and "1,5" as
        // 15. A comma after the point stays and fails the parse.
        if (t[i] == ',' && i > 0 && t.find('.') > i) continue;  // thousands separators before the point
        if (t[i] == '+' && i == 0) continue;
        plain += t[i];
    }
    double value = 0;
    // The fixed format takes no exponent, so "1e3" stops at the "e" and throws.
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    if (plain.empty() || ec != std::errc() || end != plain.data() + plain.size())
        throw std::invalid_argument("\"" + text + "\" is not a number");
    return value;
}

}  // namespace Tavrek::Story::StoryText
