#pragma once
// The one text-metrics model: advances shaped with HarfBuzz on a FreeType face (DejaVu Sans by
// default), unhinted and scaled linearly with the font size, so headless layout is exact and
// repeatable. Shaped pieces are cached. When the font cannot be loaded every character advances
// kFallbackAdvance em and a line is kFallbackLineHeight em high, so measuring never fails.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/TextBlock.h"
#include "engine/ui/text/TextRun.h"

namespace engine {

class TextMetrics {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr float kFallbackAdvance = 0.55f;
    static constexpr float kFallbackLineHeight = 1.2f;

    // Loads another font file (empty: the default). False, and the fixed-advance model, when the
    // file cannot be read as a font.
    static bool UseFont(const std::string& path);
    static bool hasFont();

    // Width of a single line of text at a font size, in canvas units.
    static float Width(std::string_view utf8, float fontSize);
    // Height of one line at a font size.
    static float LineHeight(float fontSize);

    // Lays out runs in lines: paragraphs break at line feeds and, when wrapWidth is above 0, words
    // wrap at it (a word wider than the line breaks between characters). Spaces where a line
    // breaks take no width; CJK ideographs may break anywhere.
    static TextBlock Layout(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing = 1.f);
};

}  // namespace engine
