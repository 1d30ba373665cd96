#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/io/DataFolder.h"

namespace engine {
namespace {

std::string Unwritable(const std::string& folder, int error) {
    return "cannot write in the data folder " + folder + " (" + std::strerror(error) +
           "); give a folder you may write in with --data DIR";
}

// The process id the holder wrote, or empty while it has not written it yet.
std::string HolderPid(int fd) {
    char buffer[32] = {};
    ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    std::string_view text(buffer, n > 0 ? static_cast<size_t>(n) : 0);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    for (char ch : text)
        if (ch < '0' || ch > '9') return "";
    return std::string(text);
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::string& folder, std::string& error) {
    // The lock file may exist and be writable in a folder that is not: check the folder itself.
    int probe = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe >= 0) {
        ::close(probe);
    } else if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC || errno == EDQUOT) {
        error = Unwritable(folder, errno);
        return nullptr;
    }
    const std::string path = DataFolder::File(folder, DataFolder::kLockFile).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno == ELOOP ? path + " is a link; remove it or give another folder with --data DIR"
                               : Unwritable(folder, errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int why = errno;
        std::string pid = HolderPid(fd);
        ::close(fd);
        if (why != EWOULDBLOCK) {
            error = "cannot lock " + path + ": " + std::strerror(why);
        } else {
            error = "the data folder " + folder + " is in use by another copy of the game" +
                    (pid.empty() ? std::string() : " (process " + pid + ")") +
                    "; end it first or give another folder with --data DIR";
        }
        return nullptr;
    }
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
        error = Unwritable(folder, errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace engine
