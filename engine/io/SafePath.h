#pragma once
// Checks for paths built from outside input (server ids, catalogue entries): such a path must
// stay inside the folder it is joined to.
#include <string_view>

namespace engine {

class SafePath {
public:
    // One name: letters, digits, "_", "-", "." and blanks, not empty, not "." or "..", no
    // separator.
    static bool IsSafeName(std::string_view name);
    // Names joined by "/": relative, no empty, "." or ".." part, no backslash.
    static bool IsSafeRelativePath(std::string_view path);
};

}  // namespace engine
