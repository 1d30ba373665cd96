#include "engine/ui/text/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<float> ParseNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// <size=32>, <size=+4>, <size=-4>, <size=150%>, <size=32px>
std::optional<float> ParseSize(std::string_view v, float current) {
    v = Unquote(v);
    if (v.empty()) return std::nullopt;
    if (v.back() == '%') {
        auto n = ParseNumber(v.substr(0, v.size() - 1));
        return n ? std::optional<float>(current * *n / 100.f) : std::nullopt;
    }
    if (v.size() > 2 && v.substr(v.size() - 2) == "px") v.remove_suffix(2);
    if (v.front() == '+' || v.front() == '-') {
        auto n = ParseNumber(v.substr(1));
        if (!n) return std::nullopt;
        return current + (v.front() == '+' ? *n : -*n);
    }
    return ParseNumber(v);
}

struct Tag {
    bool closing = false;
    std::string name;  // lower case
    std::string_view value;
    size_t length = 0;  // bytes of the whole tag
};

std::optional<Tag> ReadTag(std::string_view text, size_t at) {
    size_t end = text.find('>', at + 1);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view body = text.substr(at + 1, end - at - 1);
    if (body.empty() || body.find('<') != std::string_view::npos) return std::nullopt;
    Tag tag;
    tag.length = end - at + 1;
    if (body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    size_t eq = body.find('=');
    tag.name = Lower(body.substr(0, eq));
    if (eq != std::string_view::npos) tag.value = body.substr(eq + 1);
    return tag;
}

struct Style {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0, underline = 0, strike = 0;
    std::optional<float> alpha;
};

// Applies a recognised tag to the style; false leaves the tag as text.
bool Apply(const Tag& tag, Style& st) {
    auto counter = [&](int& count) {
        if (tag.closing) {
            if (count > 0) --count;
        } else {
            ++count;
        }
        return tag.value.empty();
    };
    if (tag.name == "b") return counter(st.bold);
    if (tag.name == "i") return counter(st.italic);
    if (tag.name == "u") return counter(st.underline);
    if (tag.name == "s") return counter(st.strike);
    if (tag.name == "color") {
        if (tag.closing) {
            if (st.colors.size() > 1) st.colors.pop_back();
            return true;
        }
        Color c;
        if (!RichText::ParseColor(Unquote(tag.value), c)) return false;
        st.colors.push_back(c);
        return true;
    }
    if (tag.name == "size") {
        if (tag.closing) {
            if (st.sizes.size() > 1) st.sizes.pop_back();
            return true;
        }
        auto size = ParseSize(tag.value, st.sizes.back());
        if (!size) return false;
        st.sizes.push_back(*size);
        return true;
    }
    if (tag.name == "alpha" && !tag.closing) {
        std::string_view v = Unquote(tag.value);
        if (v.size() != 3 || v[0] != '#' || HexDigit(v[1]) < 0 || HexDigit(v[2]) < 0) return false;
        st.alpha = static_cast<float>(HexDigit(v[1]) * 16 + HexDigit(v[2])) / 255.f;
        return true;
    }
    return false;
}

TextRun Current(const Style& st, const TextRun& base) {
    TextRun run;
    run.color = st.colors.back();
    if (st.alpha) run.color.a = *st.alpha;
    run.size = st.sizes.back();
    FontStyle style = base.style;
    if (st.bold) style = style | FontStyle::Bold;
    if (st.italic) style = style | FontStyle::Italic;
    if (st.underline) style = style | FontStyle::Underline;
    if (st.strike) style = style | FontStyle::Strikethrough;
    run.style = style;
    return run;
}

}  // namespace

bool RichText::ParseColor(std::string_view v, Color& out) {
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        for (char c : hex)
            if (HexDigit(c) < 0) return false;
        auto pair = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.f; };
        auto single = [&](size_t i) { return static_cast<float>(HexDigit(hex[i]) * 17) / 255.f; };
        switch (hex.size()) {
            case 3: out = {single(0), single(1), single(2), 1}; return true;
            case 4: out = {single(0), single(1), single(2), single(3)}; return true;
            case 6: out = {pair(0), pair(2), pair(4), 1}; return true;
            case 8: out = {pair(0), pair(2), pair(4), pair(6)}; return true;
            default: return false;
        }
    }
    struct Named {
        const char* name;
        const char* hex;
    };
    static const Named names[] = {
        {"aqua", "#00ffff"},    {"black", "#000000"},   {"blue", "#0000ff"},      {"brown", "#a52a2a"},
        {"cyan", "#00ffff"},    {"darkblue", "#0000a0"}, {"fuchsia", "#ff00ff"},  {"green", "#008000"},
        {"grey", "#808080"},    {"lightblue", "#add8e6"}, {"lime", "#00ff00"},    {"magenta", "#ff00ff"},
        {"maroon", "#800000"},  {"navy", "#000080"},    {"olive", "#808000"},     {"orange", "#ffa500"},
        {"purple", "#800080"},  {"red", "#ff0000"},     {"silver", "#c0c0c0"},    {"teal", "#008080"},
        {"white", "#ffffff"},   {"yellow", "#ffff00"},
    };
    std::string lower = Lower(v);
    for (auto& n : names)
        if (lower == n.name) return ParseColor(n.hex, out);
    return false;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base) {
    Style st;
    st.colors.push_back(base.color);
    st.sizes.push_back(base.size);
    std::vector<TextRun> runs;
    TextRun cur = Current(st, base);
    auto flush = [&] {
        if (cur.text.empty()) return;
        if (!runs.empty() && runs.back().SameLook(cur))
            runs.back().text += cur.text;
        else
            runs.push_back(cur);
        cur.text.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text, i)) {
                Style trial = st;
                if (Apply(*tag, trial)) {
                    flush();
                    st = std::move(trial);
                    cur = Current(st, base);
                    i += tag->length;
                    continue;
                }
            }
        }
        cur.text += text[i++];
    }
    flush();
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (auto& run : Parse(text, TextRun{})) out += run.text;
    return out;
}

}  // namespace engine
