#include "engine/json/JsonParse.h"

namespace engine {

std::size_t FindJsonTooDeep(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::string_view::npos;
}

void ThrowJsonTooDeep(std::size_t offset) {
    throw nlohmann::json::parse_error::create(
        101, offset + 1, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels", nullptr);
}

void ThrowJsonOutOfRange(const nlohmann::json::out_of_range& e) {
    std::string what = e.what();  // "[json.exception.out_of_range.406] number overflow parsing '1e999'"
    std::size_t end = what.find("] ");
    throw nlohmann::json::parse_error::create(
        101, 0, end == std::string::npos ? what : what.substr(end + 2), nullptr);
}

}  // namespace engine
