#pragma once
// The chat endpoint's access value, a deployment setting shared by the game and the endpoint
// stand-in: the first line of the file "chat-access" in the data folder, else the environment's
// TAVREK_CHAT_ACCESS. Never built in, never logged.
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

inline constexpr const char* kChatAccessFile = "chat-access";
inline constexpr const char* kChatAccessVariable = "TAVREK_CHAT_ACCESS";

// None when neither holds a value (blank lines and surrounding white space do not count).
std::optional<std::string> ReadChatAccessValue(const std::filesystem::path& dataFolder);

}  // namespace platform
