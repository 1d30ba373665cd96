#include "platform/ChatAccess.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/text/Strings.h"

namespace platform {
namespace {

std::optional<std::string> FirstLine(const std::string& text) {
    auto value = engine::Trim(std::string_view(text).substr(0, text.find('\n')));
    if (value.empty()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::string> ReadChatAccessValue(const std::filesystem::path& dataFolder) {
    if (!dataFolder.empty()) {
        std::ifstream in(dataFolder / kChatAccessFile, std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            if (auto value = FirstLine(text.str())) return value;
        }
    }
    if (const char* env = std::getenv(kChatAccessVariable)) return FirstLine(env);
    return std::nullopt;
}

}  // namespace platform
