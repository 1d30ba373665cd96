#include "engine/core/scene/Resources.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/io/FileUtil.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::string& RootOverride() {
    static std::string root;
    return root;
}

constexpr std::array<std::string_view, 4> kExtensions = {".txt", ".json", ".csv", ".bytes"};

// A caller's path must stay inside the resources folder: relative, no "..".
bool IsContained(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    fs::path p(path);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

// The file a path names, or none when absent or refused.
std::optional<std::string> Resolve(const std::string& path) {
    if (!IsContained(path)) {
        Debug::LogWarning("Resources: refused path outside the resources folder: " + path);
        return std::nullopt;
    }
    const std::string folder = FileUtil::Combine(Resources::ContentRoot(), "resources");
    const std::string base = FileUtil::Combine(folder, path);
    // A name may contain a dot ("chapter1.5"), so an apparent extension only adds
    // the exact file as a first candidate.
    if (fs::path(path).has_extension() && FileUtil::FileExists(base)) return base;
    for (auto ext : kExtensions) {
        std::string candidate = base + std::string(ext);
        if (FileUtil::FileExists(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace

void Resources::SetContentRoot(const std::string& path) { RootOverride() = path; }

std::string Resources::ContentRoot() {
    if (!RootOverride().empty()) return RootOverride();
    const char* env = std::getenv("TAVREK_CONTENT");
    if (env && *env) return env;
    return FileUtil::Combine(TAVREK_SOURCE_DIR, "content");
}

bool Resources::Exists(const std::string& path) { return Resolve(path).has_value(); }

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    return FileUtil::ReadAllText(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    return FileUtil::ReadAllBytes(*file);
}

}  // namespace engine
