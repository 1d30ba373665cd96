#include "engine/text/Format.h"

#include <mutex>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/text/FormatException.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

constexpr size_t kMaxIndexOrWidth = 1000000;

// Formats already warned about: once per run (a per-run service), or once while no engine runs.
struct WarnedFormats {
    std::unordered_set<std::string> formats;
};
std::mutex warnedMutex;

std::unordered_set<std::string>& Warned() {
    static WarnedFormats idle;
    Engine* e = Engine::Current();
    return (e ? e->Service<WarnedFormats>() : idle).formats;
}

void WarnOnce(std::string_view format, std::string_view problem) {
    {
        std::lock_guard lock(warnedMutex);
        if (!Warned().emplace(format).second) return;
    }
    Debug::LogWarning("Format: " + std::string(problem) + " in \"" + std::string(format) + "\"");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads digits at pos into value; false when there are none or the number is too large.
bool ReadNumber(std::string_view s, size_t& pos, size_t& value) {
    if (pos >= s.size() || !IsDigit(s[pos])) return false;
    value = 0;
    for (; pos < s.size() && IsDigit(s[pos]); ++pos) {
        value = value * 10 + static_cast<size_t>(s[pos] - '0');
        if (value >= kMaxIndexOrWidth) return false;
    }
    return true;
}

void SkipSpaces(std::string_view s, size_t& pos) {
    while (pos < s.size() && s[pos] == ' ') ++pos;
}

struct Item {
    size_t index = 0;
    long width = 0;  // negative: left-aligned
    std::string_view format;
    size_t end = 0;  // one past the closing brace
};

// Parses the item whose "{" is at start.
bool ParseItem(std::string_view s, size_t start, Item& item) {
    size_t pos = start + 1;
    if (!ReadNumber(s, pos, item.index)) return false;
    SkipSpaces(s, pos);
    if (pos < s.size() && s[pos] == ',') {
        ++pos;
        SkipSpaces(s, pos);
        const bool left = pos < s.size() && s[pos] == '-';
        if (left) ++pos;
        size_t width = 0;
        if (!ReadNumber(s, pos, width)) return false;
        item.width = left ? -static_cast<long>(width) : static_cast<long>(width);
        SkipSpaces(s, pos);
    }
    if (pos < s.size() && s[pos] == ':') {
        const size_t begin = ++pos;
        while (pos < s.size() && s[pos] != '}') {
            if (s[pos] == '{') return false;
            ++pos;
        }
        item.format = s.substr(begin, pos - begin);
    }
    if (pos >= s.size() || s[pos] != '}') return false;
    item.end = pos + 1;
    return true;
}

// End of a malformed item: its closing brace, the next opening brace or the end of the text.
size_t BadItemEnd(std::string_view s, size_t start) {
    const size_t stop = s.find_first_of("{}", start + 1);
    if (stop == std::string_view::npos) return s.size();
    return s[stop] == '}' ? stop + 1 : stop;
}

void AppendAligned(std::string& out, const std::string& text, long width) {
    const size_t wanted = static_cast<size_t>(width < 0 ? -width : width);
    const size_t length = Utf8Length(text);
    const size_t pad = wanted > length ? wanted - length : 0;
    if (width > 0) out.append(pad, ' ');
    out += text;
    if (width < 0) out.append(pad, ' ');
}

}  // namespace

void ClearFormatWarnings() {
    std::lock_guard lock(warnedMutex);
    Warned().clear();
}

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size());
    std::string_view problem;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c != '{' && c != '}') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '}') {
            problem = "unmatched \"}\"";
            out += c;
            ++i;
            continue;
        }
        Item item;
        if (!ParseItem(format, i, item)) {
            problem = "malformed placeholder";
            const size_t end = BadItemEnd(format, i);
            out.append(format.substr(i, end - i));
            i = end;
            continue;
        }
        const std::string_view written = format.substr(i, item.end - i);
        i = item.end;
        if (item.index >= args.size()) {
            problem = "placeholder index beyond the arguments";
            out.append(written);
            continue;
        }
        try {
            AppendAligned(out, args[item.index].ToText(item.format), item.width);
        } catch (const FormatException&) {
            problem = "format that does not apply to its argument";
            out.append(written);
        }
    }
    if (!problem.empty()) WarnOnce(format, problem);
    return out;
}

}  // namespace engine
