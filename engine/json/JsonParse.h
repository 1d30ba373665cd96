#pragma once
// Parsing JSON that comes from outside (files, title data, settings, requests, stored records): nesting
// deeper than kMaxJsonDepth is refused before anything is built, since turning a deeper value back
// into text, or walking it, recurses once per level.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr std::size_t kMaxJsonDepth = 64;

// Offset of the bracket that opens level maxDepth + 1 (outside strings), or npos.
std::size_t FindJsonTooDeep(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

// Whether a value built in code holds containers nested deeper than maxDepth (walked without recursion).
template <class JsonT>
bool JsonTooDeep(const JsonT& value, std::size_t maxDepth = kMaxJsonDepth);

// Like JsonT::parse(text): throws nlohmann::json::parse_error on invalid or too deeply nested text,
// and on a number beyond the range of a double (which JsonT::parse reports as out_of_range).
template <class JsonT = nlohmann::json>
JsonT ParseJson(std::string_view text);

// Like JsonT::parse(text, nullptr, false): a discarded value on invalid or too deeply nested text,
// with the reason in *error when given.
template <class JsonT = nlohmann::json>
JsonT TryParseJson(std::string_view text, std::string* error = nullptr);

// --- implementation ---

[[noreturn]] void ThrowJsonTooDeep(std::size_t offset);
[[noreturn]] void ThrowJsonOutOfRange(const nlohmann::json::out_of_range& e);

template <class JsonT>
JsonT ParseJson(std::string_view text) {
    std::size_t deep = FindJsonTooDeep(text);
    if (deep != std::string_view::npos) ThrowJsonTooDeep(deep);
    try {
        return JsonT::parse(text);
    } catch (const nlohmann::json::out_of_range& e) {
        ThrowJsonOutOfRange(e);
    }
}

template <class JsonT>
JsonT TryParseJson(std::string_view text, std::string* error) {
    try {
        return ParseJson<JsonT>(text);
    } catch (const nlohmann::json::parse_error& e) {
        if (error) *error = e.what();
        return JsonT(JsonT::value_t::discarded);
    }
}

template <class JsonT>
bool JsonTooDeep(const JsonT& value, std::size_t maxDepth) {
    struct Level {
        const JsonT* node;
        std::size_t depth;
    };
    std::vector<Level> pending{{&value, value.is_structured() ? 1u : 0u}};
    while (!pending.empty()) {
        Level level = pending.back();
        pending.pop_back();
        if (level.depth > maxDepth) return true;
        for (const auto& child : *level.node)
            if (child.is_structured()) pending.push_back({&child, level.depth + 1});
    }
    return false;
}

}  // namespace engine
