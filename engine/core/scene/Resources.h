#pragma once
// Built-in resources: files under <content root>/resources, addressed by a relative
// path without extension ("Config - Dev", "Offline1/chapter1"); .txt, .json, .csv and
// .bytes are tried in that order. Paths that would leave the folder are refused.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Resources {
public:
    // An empty path goes back to the default: $TAVREK_CONTENT when set, else the
    // source tree's content folder.
    static void SetContentRoot(const std::string& path);
    static std::string ContentRoot();

    static bool Exists(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(const std::string& path);
};

}  // namespace engine
