#include "engine/text/Strings.h"

#include <array>
#include <cstdint>

#include "engine/core/Random.h"

namespace engine {
namespace {

struct Decoded {
    uint32_t codePoint;
    size_t length;
};

// One character at s[i]; a malformed sequence decodes as U+FFFD of one byte.
Decoded DecodeAt(std::string_view s, size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) return {b0, 1};
    size_t length;
    uint32_t cp;
    uint32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        length = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        length = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        length = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        return {0xFFFD, 1};
    }
    if (i + length > s.size()) return {0xFFFD, 1};
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return {0xFFFD, 1};
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {0xFFFD, 1};
    return {cp, length};
}

void Append(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Upper-case ranges and the distance to their lower case. In an alternating range only
// every other code point, starting at first, is upper case (its lower case follows it).
struct CaseRange {
    uint32_t first, last;
    int32_t delta;
    bool alternating;
};

constexpr std::array<CaseRange, 31> kLowerRanges{{
    {0x41, 0x5A, 32, false},     {0xC0, 0xD6, 32, false},     {0xD8, 0xDE, 32, false},
    {0x100, 0x12F, 1, true},     {0x132, 0x137, 1, true},     {0x139, 0x148, 1, true},
    {0x14A, 0x177, 1, true},     {0x178, 0x178, -121, false}, {0x179, 0x17E, 1, true},
    {0x1CD, 0x1DC, 1, true},     {0x1DE, 0x1EF, 1, true},     {0x1F8, 0x21F, 1, true},
    {0x222, 0x233, 1, true},     {0x386, 0x386, 38, false},   {0x388, 0x38A, 37, false},
    {0x38C, 0x38C, 64, false},   {0x38E, 0x38F, 63, false},   {0x391, 0x3A1, 32, false},
    {0x3A3, 0x3AB, 32, false},   {0x3D8, 0x3EF, 1, true},     {0x400, 0x40F, 80, false},
    {0x410, 0x42F, 32, false},   {0x460, 0x481, 1, true},     {0x48A, 0x4BF, 1, true},
    {0x4C0, 0x4C0, 15, false},   {0x4C1, 0x4CE, 1, true},     {0x4D0, 0x52F, 1, true},
    {0x531, 0x556, 48, false},   {0x1E00, 0x1E95, 1, true},   {0x1EA0, 0x1EFF, 1, true},
    {0xFF21, 0xFF3A, 32, false},
}};

bool IsUpperIn(const CaseRange& r, uint32_t cp) {
    return cp >= r.first && cp <= r.last && (!r.alternating || (cp - r.first) % 2 == 0);
}

uint32_t LowerOf(uint32_t cp) {
    for (const auto& r : kLowerRanges) {
        if (IsUpperIn(r, cp)) return static_cast<uint32_t>(static_cast<int32_t>(cp) + r.delta);
    }
    return cp;
}

uint32_t UpperOf(uint32_t cp) {
    if (cp == 0xB5) return 0x39C;  // micro sign
    if (cp == 0x3C2) return 0x3A3;  // final sigma
    for (const auto& r : kLowerRanges) {
        const auto upper = static_cast<uint32_t>(static_cast<int32_t>(cp) - r.delta);
        if (IsUpperIn(r, upper)) return upper;
    }
    return cp;
}

template <class Map>
std::string MapCase(std::string_view s, Map map) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const Decoded d = DecodeAt(s, i);
        if (d.codePoint == 0xFFFD && d.length == 1 && static_cast<unsigned char>(s[i]) >= 0x80) {
            out += s[i];  // keep malformed bytes as they are
        } else {
            Append(out, map(d.codePoint));
        }
        i += d.length;
    }
    return out;
}

bool IsWhiteSpace(uint32_t cp) {
    return (cp >= 0x09 && cp <= 0x0D) || cp == 0x20 || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000;
}

// Byte offset of character index n (the end when the text is shorter).
size_t OffsetOf(std::string_view s, size_t n) {
    size_t i = 0;
    for (; i < s.size() && n > 0; --n) i += DecodeAt(s, i).length;
    return i;
}

}  // namespace

std::vector<std::string> Split(std::string_view s, char separator) {
    return Split(s, std::string_view(&separator, 1), false);
}

std::vector<std::string> Split(std::string_view s, std::string_view separator, bool removeEmpty) {
    std::vector<std::string> pieces;
    auto add = [&](std::string_view piece) {
        if (!removeEmpty || !piece.empty()) pieces.emplace_back(piece);
    };
    if (separator.empty()) {
        add(s);
        return pieces;
    }
    size_t start = 0;
    for (size_t at; (at = s.find(separator, start)) != std::string_view::npos; start = at + separator.size()) {
        add(s.substr(start, at - start));
    }
    add(s.substr(start));
    return pieces;
}

namespace {
// ASCII text maps byte by byte; anything else goes through the code-point tables.
template <class Map>
std::string MapCaseFast(std::string_view s, Map map, char from, char to, int delta) {
    std::string out(s);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) >= 0x80) return MapCase(s, map);
        if (c >= from && c <= to) c = static_cast<char>(c + delta);
    }
    return out;
}
}  // namespace

std::string ToLowerInvariant(std::string_view s) { return MapCaseFast(s, LowerOf, 'A', 'Z', 32); }
std::string ToUpperInvariant(std::string_view s) { return MapCaseFast(s, UpperOf, 'a', 'z', -32); }

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
bool EndsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(s);
    std::string out;
    size_t start = 0;
    for (size_t at; (at = s.find(from, start)) != std::string_view::npos; start = at + from.size()) {
        out.append(s.substr(start, at - start));
        out.append(to);
    }
    out.append(s.substr(start));
    return out;
}

std::string Trim(std::string_view s) {
    size_t begin = 0;
    while (begin < s.size()) {
        const Decoded d = DecodeAt(s, begin);
        if (!IsWhiteSpace(d.codePoint)) break;
        begin += d.length;
    }
    // Scan forward for the end of the last non-blank character (UTF-8 cannot be read backwards
    // safely when malformed).
    size_t end = begin;
    for (size_t i = begin; i < s.size();) {
        const Decoded d = DecodeAt(s, i);
        i += d.length;
        if (!IsWhiteSpace(d.codePoint)) end = i;
    }
    return std::string(s.substr(begin, end - begin));
}

bool IsNullOrWhiteSpace(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const Decoded d = DecodeAt(s, i);
        if (!IsWhiteSpace(d.codePoint)) return false;
        i += d.length;
    }
    return true;
}

size_t Utf8Length(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++count) i += DecodeAt(s, i).length;
    return count;
}

std::string Utf8Substring(std::string_view s, size_t start, size_t count) {
    const size_t begin = OffsetOf(s, start);
    const std::string_view rest = s.substr(begin);
    return std::string(rest.substr(0, OffsetOf(rest, count)));
}

std::string NewGuid() {
    std::array<uint8_t, 16> bytes{};
    for (size_t half = 0; half < 2; ++half) {
        uint64_t r = Random::NextUInt64();
        for (size_t k = 0; k < 8; ++k, r >>= 8) bytes[half * 8 + k] = static_cast<uint8_t>(r);
    }
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t k = 0; k < bytes.size(); ++k) {
        if (k == 4 || k == 6 || k == 8 || k == 10) out += '-';
        out += kHex[bytes[k] >> 4];
        out += kHex[bytes[k] & 0x0F];
    }
    return out;
}

std::string EscapeDataString(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                                b == '-' || b == '.' || b == '_' || b == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        }
    }
    return out;
}

}  // namespace engine
