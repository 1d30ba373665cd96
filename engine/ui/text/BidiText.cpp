#include "engine/ui/text/BidiText.h"

#include <fribidi.h>
#include <utf8.h>

#include <vector>

namespace engine {
namespace {

std::string Line(std::string_view line, bool rightToLeft, bool reorder) {
    if (line.empty()) return {};
    std::string valid;
    utf8::replace_invalid(line.begin(), line.end(), std::back_inserter(valid));
    std::vector<FriBidiChar> str;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(str));
    auto len = static_cast<FriBidiStrIndex>(str.size());
    std::vector<FriBidiCharType> types(str.size());
    std::vector<FriBidiBracketType> brackets(str.size());
    std::vector<FriBidiLevel> levels(str.size());
    std::vector<FriBidiJoiningType> joining(str.size());
    fribidi_get_bidi_types(str.data(), len, types.data());
    fribidi_get_bracket_types(str.data(), len, types.data(), brackets.data());
    FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base, levels.data()))
        return valid;
    fribidi_get_joining_types(str.data(), len, joining.data());
    std::vector<FriBidiArabicProp> arabic(joining.begin(), joining.end());
    fribidi_join_arabic(types.data(), len, levels.data(), arabic.data());
    FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_shape(flags, levels.data(), len, arabic.data(), str.data());
    if (reorder && !fribidi_reorder_line(flags, types.data(), len, 0, base, levels.data(), str.data(), nullptr))
        return valid;
    std::string out;
    // Shaping leaves zero-width placeholders where ligatures formed; drop them.
    for (FriBidiChar c : str)
        if (c != 0xFEFF) utf8::unchecked::append(static_cast<char32_t>(c), std::back_inserter(out));
    return out;
}

std::string Lines(std::string_view logical, bool rightToLeft, bool reorder) {
    std::string out;
    size_t start = 0;
    while (true) {
        size_t nl = logical.find('\n', start);
        out += Line(logical.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start),
                    rightToLeft, reorder);
        if (nl == std::string_view::npos) break;
        out += '\n';
        start = nl + 1;
    }
    return out;
}

}  // namespace

std::string BidiText::Visual(std::string_view logical, bool rightToLeft) { return Lines(logical, rightToLeft, true); }
std::string BidiText::Shape(std::string_view logical, bool rightToLeft) { return Lines(logical, rightToLeft, false); }

}  // namespace engine
