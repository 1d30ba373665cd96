#pragma once
// A text label: rich-text runs, right-to-left shaping and reordering, and preferred sizes from the
// text-metrics model (single line, or wrapped at the rectangle's width).
#include <string>
#include <vector>

#include "engine/ui/text/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutProperty.h"
#include "engine/ui/text/TextAnchor.h"
#include "engine/ui/text/TextBlock.h"
#include "engine/ui/text/TextRun.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    LayoutProperty<std::string> text;  // as set (for right-to-left text: the logical, unshaped text)
    LayoutProperty<float> fontSize = 14.f;
    LayoutProperty<FontStyle> fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    LayoutProperty<bool> richText = true;
    LayoutProperty<bool> isRightToLeftText = false;
    LayoutProperty<bool> wordWrap = true;  // wrap at the rectangle's width
    LayoutProperty<float> lineSpacing = 1.f;

    // The runs of one look, in logical order; without rich text, one run.
    std::vector<TextRun> runs() const;
    // The text without its tags.
    std::string parsedText() const;
    // What is displayed: the parsed text, shaped and reordered when right to left.
    std::string visualText() const;

    // Lines at a wrap width (0: no wrapping), and at the current rectangle width.
    const TextBlock& Layout(float wrapWidth) const;
    const TextBlock& Layout() const;

    float preferredWidth() const override;   // the widest paragraph on one line
    float preferredHeight() const override;  // at the rectangle's width when wrapping
    float GetPreferredHeight(float width) const;
    int layoutPriority() const override { return 0; }

private:
    float WrapWidth() const;
    struct Cache {
        std::string text;
        float fontSize = -1, wrap = -1, lineSpacing = -1;
        bool rich = false, rtl = false;
        FontStyle style = FontStyle::Normal;
        Color color{-1, -1, -1, -1};  // the pieces carry the colour they were laid out in
        TextBlock block;
    };
    mutable Cache cache_[2];  // unwrapped, and at a wrap width
};

}  // namespace engine
