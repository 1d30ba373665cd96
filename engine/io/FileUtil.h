#pragma once
// File and folder helpers over std::filesystem. None of them throws: failures are
// logged and come back as false or none. Paths are UTF-8 text.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtil {
public:
    static bool FileExists(const std::string& path);
    static bool DirectoryExists(const std::string& path);

    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);

    // Create or truncate the file and write the data.
    static bool WriteAllBytes(const std::string& path, std::span<const std::uint8_t> data);
    static bool WriteAllText(const std::string& path, std::string_view text);
    // Write a temporary sibling (a fresh name, opened exclusively without following links), flush
    // it to disk and rename it over the target, so a crash at any point leaves either the old file
    // or the new one.
    static bool WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> data);
    static bool WriteAllTextAtomic(const std::string& path, std::string_view text);
    // Deletes the temporaries that interrupted atomic writes of the file left behind (links are
    // removed, never followed); how many went.
    static int DeleteAtomicLeftovers(const std::string& path);

    // Creates missing parents too; true when the folder exists afterwards.
    static bool CreateDirectory(const std::string& path);
    // True when the file is gone afterwards; a missing file is not a failure.
    static bool DeleteFile(const std::string& path);
    // Removes the folder and everything under it; a missing folder is not a failure.
    static bool DeleteDirectory(const std::string& path);
    // Every regular file under the folder, at any depth, sorted.
    static std::vector<std::string> ListFilesRecursive(const std::string& path);
    // Renames, replacing an existing target; copies then deletes across file systems.
    static bool Move(const std::string& from, const std::string& to);
    static std::optional<std::uintmax_t> FileLength(const std::string& path);

    // "a" + separator + "b"; an absolute "b" replaces "a".
    static std::string Combine(std::string_view a, std::string_view b);
};

}  // namespace engine
