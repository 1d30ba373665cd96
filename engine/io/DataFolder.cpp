/*
 * Works out where the data, cache and log folders lie and checks that a folder is private to the
 * user. The locations come either from the environment, read through a function that can be
 * replaced, or from one given folder. Computing them creates nothing on disk; a non-empty fallback
 * tells the caller which folder has to be private, and PreparePrivate does that check.
 */
#include "engine/io/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {
namespace {

// An absolute value of the variable, else none: the XDG rules ignore relative paths.
std::optional<fs::path> AbsoluteVar(const DataFolder::Environment& env, const char* name) {
    const char* value = env(name);
    // Unset, empty and relative values all end here, so callers need only one test before moving
    // to the next choice.
    if (!value || !*value || value[0] != '/') return std::nullopt;
    return fs::path(value);
}

}  // namespace

fs::path DataFolder::File(const std::string& folder, const char* name) { return fs::path(folder) / name; }

DataFolder::Locations DataFolder::FromEnvironment(const Environment& env) {
    std::optional<fs::path> home = AbsoluteVar(env, "HOME");
    Locations where;
    // Tries the variable, then HOME, then the temporary folder, separately for each location. With
    // HOME=/home/u and XDG_CACHE_HOME unset, the cache is kAppFolder under /home/u/.cache, even if
    // the data folder has its own variable.
    auto pick = [&](const char* var, const char* underHome, const char* inFallback) {
        if (auto base = AbsoluteVar(env, var)) return (*base / kAppFolder).string();
        if (home) return (*home / underHome / kAppFolder).string();
        std::error_code ec;
        fs::path temp = fs::temp_directory_path(ec);
        if (ec || temp.empty()) temp = "/tmp";
        where.fallback = (temp / kAppFolder).string();
        // Appending an empty inFallback leaves a trailing separator, which is trimmed from data
        // and log below.
        return (fs::path(where.fallback) / inFallback).string();
    };
    where.data = pick("XDG_DATA_HOME", ".local/share", "");
    where.cache = pick("XDG_CACHE_HOME", ".cache", kCacheFolder);
    where.log = pick("XDG_STATE_HOME", ".local/state", "");
    // A path ending in a separator reads as the folder itself.
    for (auto* p : {&where.data, &where.log})
        if (p->size() > 1 && p->back() == '/') p->pop_back();
    return where;
}

DataFolder::Locations DataFolder::FromEnvironment() {
    return FromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

DataFolder::Locations DataFolder::InOneFolder(const std::string& folder) {
    return {folder, (fs::path(folder) / kCacheFolder).string(), folder, ""};
}

std::optional<std::string> DataFolder::PreparePrivate(const std::string& folder) {
    // Makes only the last level, so a missing parent is a failure. An existing entry goes through
    // the same checks as a new one.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return "cannot create " + folder + ": " + std::strerror(errno);
    struct stat st {};
    // lstat describes the entry itself; stat would describe a link's target and the next test
    // could never match.
    if (::lstat(folder.c_str(), &st) != 0) return "cannot read " + folder + ": " + std::strerror(errno);
    if (S_ISLNK(st.st_mode)) return folder + " is a link, not a folder";
    if (!S_ISDIR(st.st_mode)) return folder + " is not a folder";
    if (st.st_uid != ::geteuid()) return folder + " belongs to another user";
    // Only write access for others counts: mode 0755 passes, 0775 is refused.
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return folder + " can be changed by other users";
    return std::nullopt;
}

}  // namespace engine
