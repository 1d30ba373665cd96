#pragma once
// Rich-text tags: <color=...>, <size=...>, <alpha=#hh>, <b>, <i>, <u>, <s> and their closing
// tags. A tag that is not one of these, or is malformed, stays in the text as written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/TextRun.h"

namespace engine {

class RichText {
public:
    // Splits the text into runs of one look, starting from the base look. Adjacent runs differ.
    static std::vector<TextRun> Parse(std::string_view text, const TextRun& base);
    // The text with the recognised tags removed.
    static std::string Strip(std::string_view text);
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is none of these.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
