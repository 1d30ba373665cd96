#include "engine/ui/text/Text.h"

#include "engine/ui/text/BidiText.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextMetrics.h"

namespace engine {

std::vector<TextRun> Text::runs() const {
    TextRun base;
    base.color = color;
    base.size = fontSize;
    base.style = fontStyle;
    if (!richText) {
        base.text = text;
        if (base.text.empty()) return {};
        return {base};
    }
    return RichText::Parse(text.get(), base);
}

std::string Text::parsedText() const {
    std::string out;
    for (auto& r : runs()) out += r.text;
    return out;
}

std::string Text::visualText() const {
    std::string plain = parsedText();
    return isRightToLeftText ? BidiText::Visual(plain) : plain;
}

const TextBlock& Text::Layout(float wrapWidth) const {
    Cache& cache = cache_[wrapWidth > 0 ? 1 : 0];
    if (cache.text == text && cache.fontSize == fontSize && cache.wrap == wrapWidth &&
        cache.lineSpacing == lineSpacing && cache.rich == richText && cache.rtl == isRightToLeftText &&
        cache.style == fontStyle && cache.color == color)
        return cache.block;
    std::vector<TextRun> parts = runs();
    if (isRightToLeftText)
        for (auto& r : parts) r.text = BidiText::Shape(r.text);
    TextBlock block = TextMetrics::Layout(parts, wrapWidth, lineSpacing);
    // Right-to-left lines break in logical order, then each is put in display order.
    // Such a line is drawn as one piece in its first look.
    if (isRightToLeftText)
        for (auto& line : block.lines) {
            line.text = BidiText::Visual(line.text);
            if (line.pieces.empty()) continue;
            line.pieces.resize(1);
            line.pieces[0].text = line.text;
            line.pieces[0].width = line.width;
        }
    cache = {text, fontSize, wrapWidth, lineSpacing, richText, isRightToLeftText, fontStyle, color, std::move(block)};
    return cache.block;
}

float Text::WrapWidth() const {
    if (!wordWrap) return 0.f;
    auto* rt = rectTransform();
    return rt ? rt->rect().width : 0.f;
}

const TextBlock& Text::Layout() const { return Layout(WrapWidth()); }

float Text::preferredWidth() const { return Layout(0.f).width; }
float Text::preferredHeight() const { return Layout().height; }
float Text::GetPreferredHeight(float width) const { return Layout(width).height; }

}  // namespace engine
