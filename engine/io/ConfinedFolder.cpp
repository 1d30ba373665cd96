/*
 * Does its file work through open folder descriptors instead of whole path strings. A public
 * method joins its relative path to inside_, splits it and walks down from root_ one part at a
 * time; the last step is an *at call on the folder reached. Work on one entry goes through Locate,
 * or through Reach where the path check and the logging are shared; work on a folder opens the
 * full path with OpenFolder. Failures come back as an errno and a reason for Fail to log, while
 * the existence checks and listings stay quiet. The object holds only strings, so each call walks
 * from the root afresh.
 */
#include "engine/io/ConfinedFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/io/Descriptor.h"
#include "engine/io/FileUtil.h"
#include "engine/io/SafePath.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using descriptor::Fd;

// Splits at '/': "a/b" gives {"a", "b"}, and an empty path gives no parts, which OpenFolder takes
// as the root itself. A trailing slash adds no empty part.
std::vector<std::string> Parts(std::string_view path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        parts.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Why an open of name in dir failed: a link, something that is not a folder, or errno's text.
std::string Reason(int dir, const std::string& name, int error) {
    struct stat st {};
    // The link test goes first because opening a link with O_DIRECTORY and O_NOFOLLOW can also
    // fail with ENOTDIR, which would otherwise be reported as a plain non-folder.
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(st.st_mode)) return "a link is in the way at \"" + name + "\"";
        if (error == ENOTDIR) return "\"" + name + "\" is not a folder";
    }
    return std::strerror(error);
}

// Depends on the wording: the messages in Reason and Move start with "a link", and Fail logs those
// as errors and the rest as warnings. Rewording them changes the log level.
bool IsLinkReason(const std::string& reason) { return reason.rfind("a link", 0) == 0; }

void Fail(std::string_view what, const std::string& path, const std::string& reason) {
    const std::string line = "ConfinedFolder: cannot " + std::string(what) + " " + path + ": " + reason;
    if (IsLinkReason(reason)) Debug::LogError(line);
    else Debug::LogWarning(line);
}

// A folder opened below the root, or the errno and the reason it could not be.
struct Opened {
    // Negative when the folder could not be opened; error and why are filled in only then.
    Fd fd;
    int error = 0;
    std::string why;
};

Opened Failure(int error, std::string why) {
    Opened out;
    out.error = error;
    out.why = std::move(why);
    return out;
}

// The folder at root / parts[0..count), every part opened without following a link; missing ones
// created when asked.
Opened OpenFolder(const std::string& root, const std::vector<std::string>& parts, size_t count, bool create) {
    Opened dir;
    // No O_NOFOLLOW here: the root may itself be a link, and only the parts below it are held to
    // the stricter rule.
    dir.fd = Fd{::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd.fd < 0 && errno == ENOENT && create) {
        std::error_code ec;
        fs::create_directories(root, ec);
        // The result of create_directories is not looked at; this second open decides, and its
        // errno is the one reported.
        dir.fd = Fd{::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    }
    if (dir.fd.fd < 0) return Failure(errno, std::strerror(errno));
    for (size_t i = 0; i < count; ++i) {
        const char* name = parts[i].c_str();
        Fd next{::openat(dir.fd.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        if (next.fd < 0 && errno == ENOENT && create) {
            // EEXIST is accepted because another process may have made the entry since the failed
            // open. The open that follows still refuses it if it is a link or not a folder.
            if (::mkdirat(dir.fd.fd, name, 0755) != 0 && errno != EEXIST) return Failure(errno, std::strerror(errno));
            next = Fd{::openat(dir.fd.fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        }
        if (next.fd < 0) {
            // Saved before Reason runs, since its fstatat may overwrite errno.
            const int error = errno;
            return Failure(error, Reason(dir.fd.fd, parts[i], error));
        }
        // The next part is looked up in this open descriptor, so renaming or replacing a folder
        // already passed cannot redirect the rest of the walk.
        dir.fd = std::move(next);
    }
    return dir;
}

// The folder that holds the last part of a path, and that part's name.
struct Place {
    Opened folder;
    std::string name;
    // True means that the holding folder is open; the named entry itself may still be missing.
    explicit operator bool() const { return folder.fd.fd >= 0; }
};

// The path needs at least one part: with none, parts.size() - 1 would wrap around and back() would
// be undefined. For "a/b/c" the folder opened is a/b and the name is "c". With create, a and b are
// made when missing, but never c.
Place Locate(const std::string& root, const std::string& joined, bool create) {
    const auto parts = Parts(joined);
    return Place{OpenFolder(root, parts, parts.size() - 1, create), parts.back()};
}

constexpr const char* kNotPlain = "not a relative path of plain names";

// Locate, after the check every operation on one file makes; a failure is logged as what failed.
Place Reach(const std::string& root, std::string_view relative, const std::string& joined, const std::string& shown,
            std::string_view what, bool create) {
    if (!SafePath::IsSafeRelativePath(relative)) {
        Fail(what, shown, kNotPlain);
        return Place{};
    }
    // The returned place is false on failure and the message is already logged, so callers just
    // return.
    Place place = Locate(root, joined, create);
    if (!place) Fail(what, shown, place.folder.why);
    return place;
}

// The names in an open folder but "." and "..".
std::vector<std::string> Names(int dir) {
    std::vector<std::string> names;
    // closedir also closes the descriptor under the stream, so the stream gets a duplicate and the
    // caller's stays open. Both share one read position, hence the rewind before reading: without
    // it a second listing of the same folder could come back empty.
    const int copy = ::dup(dir);
    if (copy < 0) return names;
    DIR* stream = ::fdopendir(copy);
    if (!stream) {
        ::close(copy);
        return names;
    }
    ::rewinddir(stream);
    while (const dirent* entry = ::readdir(stream)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(stream);
    return names;
}

bool IsFolderAt(int dir, const std::string& name) {
    struct stat st {};
    return ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

bool RemoveContents(int dir, std::string* why);

// Adds paths depth first, with prefix carrying the way down: file "c" met under prefix "a/b/" is
// stored as "a/b/c". Entries that vanish or cannot be opened meanwhile are skipped.
void AddFiles(int dir, const std::string& prefix, std::vector<std::string>* files) {
    for (const auto& name : Names(dir)) {
        struct stat st {};
        // Looks at the entry itself, so a link counts neither as a file nor as a folder and drops
        // out below.
        if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISREG(st.st_mode)) files->push_back(prefix + name);
        if (!S_ISDIR(st.st_mode)) continue;
        // O_NOFOLLOW matters even after the check above, as the entry could be swapped for a link
        // between the two calls.
        Fd inner{::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        if (inner.fd >= 0) AddFiles(inner.fd, prefix + name + "/", files);
    }
}

// Removes name in dir: a folder with its contents, anything else (a link included) itself.
bool RemoveEntry(int dir, const std::string& name, std::string* why) {
    if (!IsFolderAt(dir, name)) {
        // unlinkat removes a link and leaves its target alone. An entry that is already gone
        // counts as removed.
        if (::unlinkat(dir, name.c_str(), 0) == 0 || errno == ENOENT) return true;
        *why = std::strerror(errno);
        return false;
    }
    Fd inner{::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
    if (inner.fd < 0) {
        *why = Reason(dir, name, errno);
        return false;
    }
    // Contents go first, because AT_REMOVEDIR only removes an empty folder.
    if (!RemoveContents(inner.fd, why)) return false;
    if (::unlinkat(dir, name.c_str(), AT_REMOVEDIR) == 0 || errno == ENOENT) return true;
    *why = std::strerror(errno);
    return false;
}

bool RemoveContents(int dir, std::string* why) {
    bool ok = true;
    // RemoveEntry stands before "&& ok" so that it still runs after an earlier failure; swapped,
    // the first failure would leave the rest in place. After several failures, why holds the last
    // one.
    for (const auto& name : Names(dir)) ok = RemoveEntry(dir, name, why) && ok;
    return ok;
}

}  // namespace

ConfinedFolder::ConfinedFolder(std::string root) : ConfinedFolder(std::move(root), std::string()) {}

// path_ is built from the members, not from the parameters, which have been moved from by then.
// This relies on root_ and inside_ being declared before path_.
ConfinedFolder::ConfinedFolder(std::string root, std::string inside)
    : root_(std::move(root)), inside_(std::move(inside)), path_(FileUtil::Combine(root_, inside_)) {}

// Splits off the last name so that it becomes a part below the root and is opened with O_NOFOLLOW:
// "/srv/game" gives root "/srv" and inside "game".
ConfinedFolder ConfinedFolder::Inside(const std::string& folder) {
    fs::path path(folder);
    while (!path.empty() && !path.has_filename()) path = path.parent_path();
    const std::string name = path.filename().string();
    // A bare name such as "game" has no parent path, so it becomes the root as it stands.
    if (!SafePath::IsSafeName(name) || !path.has_parent_path()) return ConfinedFolder(folder);
    return ConfinedFolder(path.parent_path().string(), name);
}

std::string ConfinedFolder::PathOf(std::string_view relative) const { return FileUtil::Combine(path_, relative); }

// Gives the path relative to root_, not to path_: with inside_ "game", "a/b" becomes "game/a/b".
// Empty sides add no slash, so Parts sees no empty part.
std::string ConfinedFolder::Join(std::string_view relative) const {
    if (inside_.empty()) return std::string(relative);
    if (relative.empty()) return inside_;
    return inside_ + "/" + std::string(relative);
}

bool ConfinedFolder::FileExists(std::string_view relative) const {
    if (!SafePath::IsSafeRelativePath(relative)) return false;
    Place place = Locate(root_, Join(relative), false);
    struct stat st {};
    // AT_SYMLINK_NOFOLLOW makes a link to a regular file answer false.
    return place && ::fstatat(place.folder.fd.fd, place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

bool ConfinedFolder::DirectoryExists(std::string_view relative) const {
    // An empty path asks about the folder itself, so it skips the check.
    if (!relative.empty() && !SafePath::IsSafeRelativePath(relative)) return false;
    const auto parts = Parts(Join(relative));
    return OpenFolder(root_, parts, parts.size(), false).fd.fd >= 0;
}

std::optional<std::vector<std::uint8_t>> ConfinedFolder::ReadAllBytes(std::string_view relative) const {
    Place place = Reach(root_, relative, Join(relative), PathOf(relative), "read", false);
    if (!place) return std::nullopt;
    const int folder = place.folder.fd.fd;
    // O_NONBLOCK keeps the open from hanging on a named pipe that has no writer; the read below
    // then turns down what is not a regular file.
    Fd file{::openat(folder, place.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        Fail("read", PathOf(relative), Reason(folder, place.name, errno));
        return std::nullopt;
    }
    auto bytes = descriptor::ReadRegular(file.fd);
    if (!bytes) Fail("read", PathOf(relative), errno == EINVAL ? "not a regular file" : std::strerror(errno));
    return bytes;
}

std::optional<std::string> ConfinedFolder::ReadAllText(std::string_view relative) const {
    auto bytes = ReadAllBytes(relative);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool ConfinedFolder::WriteAllBytesAtomic(std::string_view relative, std::span<const std::uint8_t> data) const {
    Place place = Reach(root_, relative, Join(relative), PathOf(relative), "write", true);
    if (!place) return false;
    const int folder = place.folder.fd.fd;
    std::string temp;
    Fd file;
    // Only a name that is already taken (EEXIST) is worth another suffix; other errors end the
    // loop at once. O_EXCL ensures that an existing file is never opened as the temporary.
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temp = place.name + descriptor::kAtomicTemporary + descriptor::UniqueSuffix();
        file = Fd{::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
        if (file.fd < 0 && errno != EEXIST) break;
    }
    if (file.fd < 0) {
        Fail("write", PathOf(relative), std::strerror(errno));
        return false;
    }
    // The data is flushed before the rename, so that after a crash the name does not point at
    // contents that never reached the disk. Release gives up the descriptor so that it is closed
    // once, here, where a late write error can still be noticed.
    if (!descriptor::WriteAll(file.fd, data) || ::fsync(file.fd) != 0 || ::close(file.Release()) != 0) {
        Fail("write", PathOf(relative), std::strerror(errno));
        ::unlinkat(folder, temp.c_str(), 0);
        return false;
    }
    // A link at the name is replaced, never written through.
    if (::renameat(folder, temp.c_str(), folder, place.name.c_str()) != 0) {
        Fail("write", PathOf(relative), std::strerror(errno));
        ::unlinkat(folder, temp.c_str(), 0);
        return false;
    }
    ::fsync(folder);
    // The new file is already in place, so the result of flushing the folder does not change the
    // answer.
    return true;
}

bool ConfinedFolder::WriteAllTextAtomic(std::string_view relative, std::string_view text) const {
    return WriteAllBytesAtomic(relative, AsBytes(text));
}

// Writes straight into the file, without a temporary or fsync: a failure midway can leave part of
// the text behind. O_APPEND puts each write at the current end of the file.
bool ConfinedFolder::AppendText(std::string_view relative, std::string_view text) const {
    Place place = Reach(root_, relative, Join(relative), PathOf(relative), "append to", true);
    if (!place) return false;
    const int folder = place.folder.fd.fd;
    Fd file{::openat(folder, place.name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644)};
    if (file.fd < 0) {
        Fail("append to", PathOf(relative), Reason(folder, place.name, errno));
        return false;
    }
    if (descriptor::WriteAll(file.fd, AsBytes(text)) && ::close(file.Release()) == 0) return true;
    Fail("append to", PathOf(relative), std::strerror(errno));
    return false;
}

bool ConfinedFolder::CreateDirectory(std::string_view relative) const {
    if (!relative.empty() && !SafePath::IsSafeRelativePath(relative)) {
        Fail("create folder", PathOf(relative), kNotPlain);
        return false;
    }
    // An empty path creates the folder itself, the root included.
    const auto parts = Parts(Join(relative));
    Opened folder = OpenFolder(root_, parts, parts.size(), true);
    if (folder.fd.fd >= 0) return true;
    Fail("create folder", PathOf(relative), folder.why);
    return false;
}

bool ConfinedFolder::Delete(std::string_view relative) const {
    std::string why;
    if (relative.empty()) {
        const auto parts = Parts(inside_);
        Opened folder = OpenFolder(root_, parts, parts.size(), false);
        // Nothing to empty when the folder, or one on the way to it, does not exist.
        if (folder.error == ENOENT) return true;
        if (folder.fd.fd >= 0 && RemoveContents(folder.fd.fd, &why)) return true;
        Fail("delete the contents of", path_, folder.fd.fd >= 0 ? why : folder.why);
        return false;
    }
    if (!SafePath::IsSafeRelativePath(relative)) {
        Fail("delete", PathOf(relative), kNotPlain);
        return false;
    }
    // Opened without create, so that deleting a missing path does not leave new folders behind.
    Place place = Locate(root_, Join(relative), false);
    if (place.folder.error == ENOENT) return true;
    if (place && RemoveEntry(place.folder.fd.fd, place.name, &why)) return true;
    // why is set only once the holding folder was open; before that the reason lies in the place.
    Fail("delete", PathOf(relative), place ? why : place.folder.why);
    return false;
}

bool ConfinedFolder::Move(std::string_view from, std::string_view to) const {
    if (!SafePath::IsSafeRelativePath(from) || !SafePath::IsSafeRelativePath(to)) {
        Fail("move", PathOf(from), std::string(kNotPlain) + " (to " + PathOf(to) + ")");
        return false;
    }
    Place source = Locate(root_, Join(from), false);
    // The target's missing folders are made only after the source's folder has been opened, so a
    // wrong source folder creates nothing.
    Place target = source ? Locate(root_, Join(to), true) : Place{};
    if (!source || !target) {
        Fail("move", PathOf(from), (source ? target : source).folder.why + " (to " + PathOf(to) + ")");
        return false;
    }
    struct stat st {};
    // renameat would move a link as it is, so a link as the source is refused here. If the lookup
    // fails, the rename below reports the error.
    if (::fstatat(source.folder.fd.fd, source.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode)) {
        Fail("move", PathOf(from), "a link is in the way at \"" + source.name + "\"");
        return false;
    }
    if (::renameat(source.folder.fd.fd, source.name.c_str(), target.folder.fd.fd, target.name.c_str()) != 0) {
        Fail("move", PathOf(from), std::string(std::strerror(errno)) + " (to " + PathOf(to) + ")");
        return false;
    }
    ::fsync(target.folder.fd.fd);
    return true;
}

std::vector<std::string> ConfinedFolder::ListFolders(std::string_view relative) const {
    if (!relative.empty() && !SafePath::IsSafeRelativePath(relative)) return {};
    const auto parts = Parts(Join(relative));
    Opened folder = OpenFolder(root_, parts, parts.size(), false);
    if (folder.fd.fd < 0) return {};
    std::vector<std::string> folders;
    for (const auto& name : Names(folder.fd.fd))
        if (IsFolderAt(folder.fd.fd, name)) folders.push_back(name);
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(folders.begin(), folders.end());
    return folders;
}

std::vector<std::string> ConfinedFolder::ListFilesRecursive() const {
    const auto parts = Parts(inside_);
    Opened folder = OpenFolder(root_, parts, parts.size(), false);
    std::vector<std::string> files;
    if (folder.fd.fd >= 0) AddFiles(folder.fd.fd, "", &files);
    // Sorts whole paths by byte, not folder by folder: "a.txt" comes before "a/x", since '.' is
    // lower than '/'.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
