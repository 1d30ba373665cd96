#pragma once
// Scratch folders under the system's temporary folder for tests, fuzz targets and benchmarks,
// named "<prefix>-<process id>-XXXXXX". Making one first removes the folders of that prefix whose
// process no longer runs: a run killed or crashed before its clean-up (a sanitizer abort, a
// timeout's SIGKILL) leaves nothing behind past the next run. Header-only, so the fuzz targets
// and benchmarks use it without the test support library.
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace testing_support {

// Whether a scratch folder's name says it belongs to a process that has ended.
inline bool IsLeftover(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size() + 1, prefix + "-") != 0) return false;
    size_t at = prefix.size() + 1, end = at;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9') ++end;
    if (end == at || end - at > 9 || end >= name.size() || name[end] != '-') return false;
    const pid_t pid = static_cast<pid_t>(std::stol(name.substr(at, end - at)));
    return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Removes the folder and everything in it, whatever its modes (a test may have made a part
// read-only). Links are removed, never followed.
inline void RemoveScratchFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(path, ec))) return;
    for (fs::recursive_directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind) && !it->is_symlink(kind)) ::chmod(it->path().c_str(), 0700);
    }
    ::chmod(path.c_str(), 0700);
    fs::remove_all(path, ec);
}

inline std::string MakeScratchFolder(const std::string& prefix) {
    namespace fs = std::filesystem;
    const fs::path temp = fs::temp_directory_path();
    std::error_code ec;
    for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (IsLeftover(it->path().filename().string(), prefix) && it->is_directory(kind) && !it->is_symlink(kind))
            RemoveScratchFolder(it->path().string());
    }
    std::string pattern = (temp / (prefix + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    return pattern;
}

}  // namespace testing_support
