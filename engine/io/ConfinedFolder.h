#pragma once
// A folder the game owns (the data folder, the content cache, the content folder), reached only
// by relative paths of safe names (SafePath::IsSafeRelativePath) and never through a link: each
// part below the root is opened with O_NOFOLLOW, so a link planted inside cannot send a read,
// write, rename or delete outside the folder. A path with a link on its way, or that is not a
// safe relative path, is refused (logged) and nothing is touched. The root is taken as it is
// configured; when made with Inside(), the root's own last name must not be a link either.
// Nothing throws: failures are logged and come back as false or none.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ConfinedFolder {
public:
    explicit ConfinedFolder(std::string root);
    // The folder path confined to its parent: the folder itself must not be a link.
    static ConfinedFolder Inside(const std::string& folder);

    // The folder's path as given.
    const std::string& path() const { return path_; }
    // path() / relative, for messages and for handing to code that reads on its own.
    std::string PathOf(std::string_view relative) const;

    // A regular file (or a real folder) is there, with no link on the way.
    bool FileExists(std::string_view relative) const;
    bool DirectoryExists(std::string_view relative) const;

    std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view relative) const;
    std::optional<std::string> ReadAllText(std::string_view relative) const;
    // Missing folders on the way are created; the file is replaced atomically (a fresh temporary
    // sibling opened exclusively, flushed, renamed over it).
    bool WriteAllBytesAtomic(std::string_view relative, std::span<const std::uint8_t> data) const;
    bool WriteAllTextAtomic(std::string_view relative, std::string_view text) const;
    // Appends to the file, made when missing (missing folders on the way too); a link at its name
    // is refused.
    bool AppendText(std::string_view relative, std::string_view text) const;
    // Creates the folder and any missing ones on the way; true when it is there afterwards.
    bool CreateDirectory(std::string_view relative) const;
    // Removes the file or the folder with everything in it; links met inside are removed
    // themselves, never followed. Missing is not a failure. An empty path names the folder's
    // contents (the folder itself stays).
    bool Delete(std::string_view relative) const;
    // Renames inside the folder (missing folders on the way to the target created), replacing a
    // file or an empty folder at the target.
    bool Move(std::string_view from, std::string_view to) const;
    // The names of the real folders directly in the folder at relative (empty path: the root),
    // sorted; links and files are left out.
    std::vector<std::string> ListFolders(std::string_view relative) const;
    // Every regular file below, at any depth, as paths relative to the folder, sorted; links are
    // neither listed nor followed.
    std::vector<std::string> ListFilesRecursive() const;

private:
    ConfinedFolder(std::string root, std::string inside);
    std::string Join(std::string_view relative) const;

    std::string root_;    // opened as configured
    std::string inside_;  // a safe relative path below root_ (may be empty)
    std::string path_;    // root_ / inside_
};

}  // namespace engine
