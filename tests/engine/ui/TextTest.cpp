/*
 * Checks the path of a label's text from its source string to laid-out lines: rich text tags are
 * parsed into styled runs, right-to-left text is put into display order, and the result is
 * measured and wrapped into lines made of pieces. The parser, the reordering and the metrics are
 * also tested alone, without a scene. Label tests build a Text on the fixture's canvas and ask it
 * for its layout directly; only the fitter test needs frames. The loaded font is state shared by
 * all of them, so a test that drops it has to load one again.
 */
#include <gtest/gtest.h>

#include "engine/ui/text/BidiText.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextMetrics.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Color;
using engine::FontStyle;
using engine::TextMetrics;
using engine::TextRun;

TEST(RichTextTest, TagsSplitTheTextIntoRuns) {
    // The defaults match the base run given to the parser, so a case names only what its tags
    // change.
    struct Expect {
        std::string text;
        float size = 20;
        Color color = Color::white();
        FontStyle style = FontStyle::Normal;
    };
    struct Case {
        std::string input;
        std::vector<Expect> runs;
    };
    const Color red{1, 0, 0, 1}, yellow{1, 1, 0, 1};
    const float half = 128.f / 255.f;
    // Relative sizes start from the base size of 20: +4 gives 24 and 150% gives 30. A tag that is
    // unknown or has a bad value stays in the text as typed, while a closing tag with nothing to
    // close, such as the </b> after "nocolour", disappears. An alpha tag needs no closing tag and
    // lasts to the end, and nested tags add up in one run.
    const std::vector<Case> cases = {
        {"plain", {{"plain"}}},
        {"a<b>b</b>c", {{"a"}, {"b", 20, Color::white(), FontStyle::Bold}, {"c"}}},
        {"<i><u>x</u></i>", {{"x", 20, Color::white(), FontStyle::Italic | FontStyle::Underline}}},
        {"<color=#FF000080>x</color>y", {{"x", 20, {1, 0, 0, half}}, {"y"}}},
        {"<color=\"red\">x</color>", {{"x", 20, red}}},
        {"<size=32>big</size><size=+4>up</size><size=150%>wide</size>", {{"big", 32}, {"up", 24}, {"wide", 30}}},
        {"0 <alpha=#80><s>{0}</s>", {{"0 "}, {"{0}", 20, {1, 1, 1, half}, FontStyle::Strikethrough}}},
        {"Plot[3]: Actor or Line is missing.\n<color=yellow><size=32>MISSING: hi</size></color>",
         {{"Plot[3]: Actor or Line is missing.\n"}, {"MISSING: hi", 32, yellow}}},
        {"<unknown>x", {{"<unknown>x"}}},
        {"<color=nocolour>x</b>", {{"<color=nocolour>x"}}},
        {"a < b > c", {{"a < b > c"}}},
    };
    TextRun base;
    base.size = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        auto runs = engine::RichText::Parse(c.input, base);
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // runs by the parsed count.
        ASSERT_EQ(runs.size(), c.runs.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_FLOAT_EQ(runs[i].size, c.runs[i].size);
            EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-6);
            EXPECT_EQ(runs[i].color.r, c.runs[i].color.r);
            EXPECT_EQ(runs[i].style, c.runs[i].style);
        }
    }
}

TEST(BidiTextTest, RightToLeftTextIsReorderedAndArabicIsShaped) {
    struct Case {
        const char* what;
        std::string logical, visual;
    };
    // The base direction is right to left even when the text starts with Latin letters: "abc"
    // comes first in reading order and so ends up at the right. Latin words and digits keep their
    // inner order. The four Arabic letters give three characters, since lam and alef merge. Lines
    // are reordered one by one, so the first line stays first.
    const Case cases[] = {
        {"Hebrew words", "שלום עולם", "םלוע םולש"},
        {"Latin inside Hebrew", "abc שלום", "םולש abc"},
        {"digits keep their order", "מספר 123", "123 רפסמ"},
        // seen (initial), lam + alef (final ligature), meem (isolated), displayed right to left
        {"Arabic joining", "سلام", "\uFEE1\uFEFC\uFEB3"},
        {"each line on its own", "אב\nגד", "בא\nדג"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::BidiText::Visual(c.logical), c.visual);
    }
}

class TextLayoutTest : public UiTest {
protected:
    // The width is the one the text wraps at, as word wrap is on unless a test turns it off. Each
    // call adds another object to the canvas.
    engine::Text& Label(const std::string& text, float fontSize, float width) {
        auto& go = engine::CreateUIObject(*canvas, "Label");
        RT(go).SetSizeDelta({width, 100});
        auto& t = go.AddComponent<engine::Text>();
        t.text = text;
        t.fontSize = fontSize;
        return t;
    }
};

TEST_F(TextLayoutTest, ARightToLeftLabelKeepsItsTextAndShowsItReordered) {
    auto& label = Label("<color=red>שלום</color> עולם", 30, 1000);
    label.isRightToLeftText = true;
    EXPECT_EQ(label.text, "<color=red>שלום</color> עולם");
    // The tags must be removed before the reordering, or their characters would be mixed into the
    // displayed text. The source string itself stays untouched, so it can be read back or edited.
    EXPECT_EQ(label.parsedText(), "שלום עולם");
    EXPECT_EQ(label.visualText(), "םלוע םולש");
    ASSERT_EQ(label.Layout().lines.size(), 1u);
    EXPECT_EQ(label.Layout().lines[0].text, "םלוע םולש");
}

TEST_F(TextLayoutTest, WrappedTextGrowsByWholeLinesAndNoLineIsWiderThanTheWrap) {
    // Without a font all characters are equally wide, and the comparison of "iiii" with "WWWW"
    // below would fail.
    ASSERT_TRUE(TextMetrics::hasFont());
    const float size = 40, line = TextMetrics::LineHeight(size);
    EXPECT_NEAR(line, size * 2384.f / 2048.f, 1e-3);  // the font's line height
    EXPECT_LT(TextMetrics::Width("iiii", size), TextMetrics::Width("WWWW", size));
    struct Case {
        const char* what;
        std::string text;
        float wrap;
        // Zero means that the text must wrap, without fixing the number of lines.
        size_t lines;
    };
    const Case cases[] = {
        {"short text at 1000", "Hello there", 1000, 1},
        {"a paragraph at 300", "The quick brown fox jumps over the lazy dog and keeps on running", 300, 0},
        {"explicit line breaks", "one\ntwo\nthree", 1000, 3},
        {"one word wider than the line", "Supercalifragilisticexpialidocious", 200, 0},
        {"ideographs break anywhere", "我们今天一起去公园散步然后吃晚饭", 250, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto& label = Label(c.text, size, c.wrap);
        auto block = label.Layout();
        if (c.lines)
            EXPECT_EQ(block.lines.size(), c.lines);
        else
            EXPECT_GT(block.lines.size(), 1u);
        // The height is a whole number of lines: at size 40 one line is 46.5625, so three lines
        // are 139.6875.
        EXPECT_NEAR(label.preferredHeight(), line * static_cast<float>(block.lines.size()), 1e-3);
        for (auto& l : block.lines) EXPECT_LE(l.width, c.wrap + 0.01f) << l.text;
        // Nothing is lost: the lines hold every non-space character.
        std::string joined, original;
        for (auto& l : block.lines) joined += l.text;
        // Going byte by byte works for the ideographs too, because the bytes of a multi-byte UTF-8
        // character never equal a space or a line break.
        for (char ch : c.text)
            if (ch != ' ' && ch != '\n') original += ch;
        // Spaces are left out on both sides, since a wrap drops the space at which it breaks.
        std::erase(joined, ' ');
        EXPECT_EQ(joined, original);
        // Unwrapped, the widest paragraph sets the width.
        EXPECT_GE(label.preferredWidth() + 0.01f, block.width);
    }
}

TEST_F(TextLayoutTest, WrapBreaksAtTheLastSpaceThatFits) {
    const float size = 30;
    // The extra unit keeps rounding from pushing "bbb" to the next line, and it is too little for
    // more text to fit.
    float fits = TextMetrics::Width("aaa bbb", size) + 1;
    auto& label = Label("aaa bbb ccc", size, fits);
    auto block = label.Layout();
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_EQ(block.lines[0].text, "aaa bbb");
    EXPECT_EQ(block.lines[1].text, "ccc");
    // The changed setting must show in the next Layout() call, with no frame in between.
    label.wordWrap = false;
    EXPECT_EQ(label.Layout().lines.size(), 1u);
}

TEST_F(TextLayoutTest, LinesKeepTheirRichTextPiecesAcrossAWrap) {
    const float size = 30;
    auto& label = Label("aaa <color=#FF0000>bbb ccc</color> ddd", size, TextMetrics::Width("aaa bbb", size) + 1);
    const auto& block = label.Layout();
    ASSERT_EQ(block.lines.size(), 2u);
    // The wrap falls inside the coloured run and splits it in two. The space at the break is
    // dropped, but "aaa " and " ddd" keep theirs, because those spaces lie within a line.
    const std::vector<std::vector<std::string>> texts = {{"aaa ", "bbb"}, {"ccc", " ddd"}};
    for (size_t i = 0; i < 2; ++i) {
        const auto& line = block.lines[i];
        ASSERT_EQ(line.pieces.size(), 2u) << i;
        float width = 0;
        for (size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(line.pieces[k].text, texts[i][k]);
            width += line.pieces[k].width;
        }
        // The piece widths must add up to the line width, spaces included, or pieces drawn side by
        // side would leave gaps or overlap.
        EXPECT_NEAR(width, line.width, 0.01f) << i;
        // The red piece is the second on the first line and the first on the second line.
        EXPECT_EQ(line.pieces[i == 0 ? 1 : 0].color, (Color{1, 0, 0, 1}));
    }
}

TEST_F(TextLayoutTest, AFitterSizesAWrappedTextToItsPreferredHeight) {
    auto& label = Label("A reply long enough to need more than one line in a chat bubble of this width", 40, 500);
    auto& fitter = label.gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    RunFrames(1);
    float height = RT(label.gameObject()).rect().height;
    // At size 40 a line is about 46.6 high and two are about 93.1, so 65 lies between them.
    EXPECT_GT(height, 65.f);  // more than one line
    EXPECT_FLOAT_EQ(height, label.GetPreferredHeight(500));
    label.text = "Short";
    RunFrames(1);
    // The fitter must shrink the rectangle as well as grow it once the text gets shorter.
    EXPECT_FLOAT_EQ(RT(label.gameObject()).rect().height, TextMetrics::LineHeight(40));
}

TEST(TextMetricsTest, WithoutTheFontEveryCharacterHasTheFixedAdvance) {
    // A failed load leaves no font at all, not the one loaded before, and that is how the fallback
    // is reached here.
    ASSERT_FALSE(TextMetrics::UseFont("/nonexistent/font.ttf"));
    EXPECT_FALSE(TextMetrics::hasFont());
    EXPECT_FLOAT_EQ(TextMetrics::Width("abcd", 10), 4 * TextMetrics::kFallbackAdvance * 10);
    EXPECT_FLOAT_EQ(TextMetrics::LineHeight(10), TextMetrics::kFallbackLineHeight * 10);
    TextRun run;
    run.text = "ab cd";
    run.size = 10;
    // The text is five advances wide and the line holds three, so it breaks at the space into "ab"
    // and "cd".
    EXPECT_EQ(TextMetrics::Layout({run}, 3 * TextMetrics::kFallbackAdvance * 10).lines.size(), 2u);
    EXPECT_TRUE(TextMetrics::UseFont(""));
    // Later tests measure with the shared font, so this one must not end without it.
    EXPECT_TRUE(TextMetrics::hasFont());
}

}  // namespace
