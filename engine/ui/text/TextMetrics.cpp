/*
 * Measures styled text and breaks it into lines. Runs are decoded to code points, each word is
 * shaped into advances in em and scaled by its run's size, then each paragraph is filled greedily
 * and its lines are collected by a LineBuilder, which uses the run index kept in each glyph to
 * split a line back into pieces. The static entry points share one font object, and with it one
 * shaping cache that is emptied whenever a font is loaded.
 */
#include "engine/ui/text/TextMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>
#include <utf8.h>

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// The unchecked conversion needs valid UTF-8, so bad sequences are first replaced by U+FFFD.
std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    if (utf8::is_valid(utf8.begin(), utf8.end())) {
        utf8::unchecked::utf8to32(utf8.begin(), utf8.end(), std::back_inserter(out));
        return out;
    }
    std::string fixed;
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(fixed));
    utf8::unchecked::utf8to32(fixed.begin(), fixed.end(), std::back_inserter(out));
    return out;
}

std::string Encode(const char32_t* begin, const char32_t* end) {
    std::string out;
    utf8::unchecked::utf32to8(begin, end, std::back_inserter(out));
    return out;
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// These characters, Hangul syllables and full-width forms among them, each count as a word of
// their own, which lets a line break on either side. U+3000 falls in the first range too, but
// layout skips spaces before it looks for words.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

class Font {
public:
    Font() { Load(TextMetrics::kDefaultFont); }
    ~Font() { Unload(); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The previous font is released first, so after a failure no font is left, ok() is false and
    // the fallback metrics apply.
    bool Load(const std::string& path) {
        Unload();
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            return false;
        }
        if (FT_New_Face(library_, path.c_str(), 0, &face_) != 0 || face_->units_per_EM == 0) {
            // Unload then skips FT_Done_Face; closing the library also frees a face that opened
            // but has no em size.
            face_ = nullptr;
            Unload();
            return false;
        }
        FT_UInt em = face_->units_per_EM;
        // At 72 dpi a size of em points is em pixels, so one font unit is exactly one pixel (64 in
        // 26.6 fixed point) and advances lose nothing to rounding.
        FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(em) * 64, 72, 72);
        font_ = hb_ft_font_create_referenced(face_);
        hb_ft_font_set_load_flags(font_, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING);
        int xScale = 0, yScale = 0;
        hb_font_get_scale(font_, &xScale, &yScale);
        // The scale is one em in HarfBuzz units: with 2048 units per em it is 131072, so an
        // advance of 65536 reads as 0.5 em.
        scale_ = xScale > 0 ? static_cast<float>(xScale) : static_cast<float>(em) * 64.f;
        lineHeight_ = static_cast<float>(face_->height) / static_cast<float>(em);
        buffer_ = hb_buffer_create();
        return true;
    }

    bool ok() const { return font_ != nullptr; }
    float lineHeight() const { return ok() ? lineHeight_ : TextMetrics::kFallbackLineHeight; }

    // Advances in em, one per code point of the piece (marks and ligature parts may read 0).
    const std::vector<float>& Shape(const char32_t* begin, const char32_t* end) {
        std::string key = Encode(begin, end);
        auto it = cache_.find(key);
        if (it != cache_.end()) return it->second;
        // Clearing invalidates references returned earlier, so a caller must finish with one
        // result before it asks for the next.
        if (cache_.size() > 50000) cache_.clear();
        auto n = static_cast<size_t>(end - begin);
        std::vector<float> advances(n, TextMetrics::kFallbackAdvance);
        if (ok() && n > 0) {
            std::fill(advances.begin(), advances.end(), 0.f);
            hb_buffer_clear_contents(buffer_);
            hb_buffer_add_utf32(buffer_, reinterpret_cast<const uint32_t*>(begin), static_cast<int>(n), 0,
                                static_cast<int>(n));
            hb_buffer_guess_segment_properties(buffer_);
            hb_shape(font_, buffer_, nullptr, 0);
            unsigned count = 0;
            hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
            hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
            for (unsigned i = 0; i < count; ++i) {
                // A cluster is the index of the first code point a glyph stands for. Three letters
                // joined in one glyph 0.9 em wide give 0.9, 0, 0, so the sum over the piece stays
                // right.
                size_t cluster = std::min<size_t>(info[i].cluster, n - 1);
                advances[cluster] += static_cast<float>(pos[i].x_advance) / scale_;
            }
        }
        return cache_.emplace(std::move(key), std::move(advances)).first->second;
    }

private:
    // Released in reverse order of creation, since the HarfBuzz font uses the face and the face
    // belongs to the library. Nulling the pointers makes a second call do nothing.
    void Unload() {
        cache_.clear();
        if (buffer_) hb_buffer_destroy(buffer_);
        if (font_) hb_font_destroy(font_);
        if (face_) FT_Done_Face(face_);
        if (library_) FT_Done_FreeType(library_);
        buffer_ = nullptr;
        font_ = nullptr;
        face_ = nullptr;
        library_ = nullptr;
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    hb_font_t* font_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    float scale_ = 1;
    float lineHeight_ = TextMetrics::kFallbackLineHeight;
    std::unordered_map<std::string, std::vector<float>> cache_;
};

Font& TheFont() {
    static Font font;
    return font;
}

// One code point of the text, not one glyph of the font; line feeds are kept, with no advance, so
// that Layout can find the paragraphs.
struct Glyph {
    char32_t cp;
    float advance;  // canvas units
    float size;
    size_t run;     // index of the run it came from
};

// Code points with their advances; words are shaped whole, spaces and ideographs one by one.
std::vector<Glyph> Shape(const std::vector<TextRun>& runs) {
    // Each run is shaped apart, so a word that changes look in the middle gets no kerning or
    // ligature across the seam.
    std::vector<Glyph> out;
    Font& font = TheFont();
    for (size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        std::u32string cps = Decode(run.text);
        size_t i = 0;
        while (i < cps.size()) {
            size_t j = i + 1;
            char32_t c = cps[i];
            if (!IsSpace(c) && c != U'\n' && !IsCjk(c))
                while (j < cps.size() && !IsSpace(cps[j]) && cps[j] != U'\n' && !IsCjk(cps[j])) ++j;
            if (c == U'\n') {
                out.push_back({c, 0.f, run.size, r});
            } else {
                const auto& adv = font.Shape(cps.data() + i, cps.data() + j);
                for (size_t k = i; k < j; ++k) out.push_back({cps[k], adv[k - i] * run.size, run.size, r});
            }
            i = j;
        }
    }
    return out;
}

// Collects finished lines and the block's totals. It keeps references to the runs and glyphs,
// which must outlive it.
class LineBuilder {
public:
    LineBuilder(const std::vector<TextRun>& runs, const std::vector<Glyph>& glyphs, float lineHeightEm, float defaultSize)
        : runs_(runs), glyphs_(glyphs), lineHeightEm_(lineHeightEm), defaultSize_(defaultSize) {}

    // Takes the half-open range from begin to end. The tallest size sets the line height: sizes 14
    // and 20 at 1.2 em give 24.
    void Emit(size_t begin, size_t end, float width) {
        TextLine line;
        std::u32string cps;
        float size = 0;
        size_t pieceStart = begin;
        for (size_t k = begin; k < end; ++k) {
            cps.push_back(glyphs_[k].cp);
            size = std::max(size, glyphs_[k].size);
            if (k + 1 == end || glyphs_[k + 1].run != glyphs_[k].run) {
                AddPiece(line, pieceStart, k + 1);
                pieceStart = k + 1;
            }
        }
        // An empty line takes its height from the line feed that ends it, or from the last run
        // when the text ends in a line feed.
        if (size == 0) size = begin < glyphs_.size() ? glyphs_[begin].size : defaultSize_;
        line.text = Encode(cps.data(), cps.data() + cps.size());
        line.width = width;
        line.height = size * lineHeightEm_;
        block.width = std::max(block.width, width);
        block.height += line.height;
        block.lines.push_back(std::move(line));
    }

    TextBlock block;

private:
    void AddPiece(TextLine& line, size_t begin, size_t end) {
        TextPiece piece;
        // Copies the look along with the run's whole text, which is replaced below by this piece's
        // part.
        static_cast<TextRun&>(piece) = runs_[glyphs_[begin].run];
        std::u32string cps;
        for (size_t k = begin; k < end; ++k) {
            cps.push_back(glyphs_[k].cp);
            piece.width += glyphs_[k].advance;
        }
        piece.text = Encode(cps.data(), cps.data() + cps.size());
        line.pieces.push_back(std::move(piece));
    }

    const std::vector<TextRun>& runs_;
    const std::vector<Glyph>& glyphs_;
    float lineHeightEm_;
    float defaultSize_;
};

// lineWidth runs to the end of the last placed word, and pending holds the spaces after it,
// counted only if another word joins the line. With wrap 100, words of 60 and 35 and a space of
// 10, the total of 105 is too wide: the first line is emitted at 60 and the second word opens the
// next.
void LayoutParagraph(const std::vector<Glyph>& g, size_t begin, size_t end, float wrap, LineBuilder& out) {
    // Absorbs float rounding, so text given exactly its own measured width does not wrap.
    const float slack = 0.001f;
    size_t lineStart = begin, lineEnd = begin;  // lineEnd: past the last placed word
    float lineWidth = 0, pending = 0;
    bool placed = false;  // a word is on the current line
    size_t i = begin;
    // Leading spaces of the paragraph belong to its first line.
    while (i < end && IsSpace(g[i].cp)) pending += g[i++].advance;
    while (i < end) {
        size_t j = i + 1;
        if (!IsCjk(g[i].cp))
            while (j < end && !IsSpace(g[j].cp) && !IsCjk(g[j].cp)) ++j;
        float w = 0;
        for (size_t k = i; k < j; ++k) w += g[k].advance;
        if (wrap > 0 && placed && lineWidth + pending + w > wrap + slack) {
            out.Emit(lineStart, lineEnd, lineWidth);
            lineStart = lineEnd = i;
            lineWidth = pending = 0;
            placed = false;
        }
        if (wrap > 0 && !placed && pending + w > wrap + slack) {
            // Too wide for a line of its own: break between characters.
            float x = pending;
            for (size_t k = i; k < j; ++k) {
                // Requiring k to be past lineStart puts at least one character on each line,
                // however narrow the wrap. The last part stays open, and later words may join it.
                if (k > lineStart && x + g[k].advance > wrap + slack) {
                    out.Emit(lineStart, k, x);
                    lineStart = k;
                    x = 0;
                }
                x += g[k].advance;
            }
            lineWidth = x;
        } else {
            lineWidth += pending + w;
        }
        lineEnd = j;
        placed = true;
        pending = 0;
        i = j;
        while (i < end && IsSpace(g[i].cp)) pending += g[i++].advance;
    }
    // A paragraph that is empty or all spaces still yields a line, with its spaces counted in the
    // width.
    if (!placed) lineEnd = end, lineWidth = pending;
    out.Emit(lineStart, lineEnd, lineWidth);
}

}  // namespace

bool TextMetrics::UseFont(const std::string& path) { return TheFont().Load(path.empty() ? kDefaultFont : path); }
bool TextMetrics::hasFont() { return TheFont().ok(); }

float TextMetrics::LineHeight(float fontSize) { return TheFont().lineHeight() * fontSize; }

// Without wrapping the block is as wide as its widest paragraph, so for text with line feeds this
// is the longest line.
float TextMetrics::Width(std::string_view utf8, float fontSize) {
    TextRun run;
    run.text = std::string(utf8);
    run.size = fontSize;
    return Layout({run}, 0.f).width;
}

TextBlock TextMetrics::Layout(const std::vector<TextRun>& runs, float wrapWidth, float lineSpacing) {
    std::vector<Glyph> glyphs = Shape(runs);
    float defaultSize = runs.empty() ? 0.f : runs.back().size;
    LineBuilder builder(runs, glyphs, TheFont().lineHeight() * lineSpacing, defaultSize);
    if (glyphs.empty()) return builder.block;
    size_t start = 0;
    // Runs one step past the last glyph to close the final paragraph; "a" followed by a line feed
    // gives two lines, the second empty.
    for (size_t i = 0; i <= glyphs.size(); ++i) {
        if (i == glyphs.size() || glyphs[i].cp == U'\n') {
            LayoutParagraph(glyphs, start, i, wrapWidth, builder);
            start = i + 1;
        }
    }
    return builder.block;
}

}  // namespace engine
