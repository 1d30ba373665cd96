#include "engine/io/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/io/Descriptor.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

void Fail(std::string_view what, const std::string& path, std::string_view reason) {
    Debug::LogWarning(std::string("FileUtil: ") + std::string(what) + " " + path + ": " +
                      std::string(reason));
}

std::string Errno() { return std::strerror(errno); }

using descriptor::Fd;
using descriptor::kAtomicTemporary;
using descriptor::UniqueSuffix;

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// fsync of the folder makes a rename inside it durable.
bool SyncFolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    Fd dir{::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

}  // namespace

bool FileUtil::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FileUtil::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::optional<std::vector<std::uint8_t>> FileUtil::ReadAllBytes(const std::string& path) {
    Fd file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) {
        Fail("cannot open", path, Errno());
        return std::nullopt;
    }
    auto bytes = descriptor::ReadRegular(file.fd);
    if (!bytes) Fail("cannot read", path, errno == EINVAL ? "not a regular file" : Errno());
    return bytes;
}

std::optional<std::string> FileUtil::ReadAllText(const std::string& path) {
    auto bytes = ReadAllBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool FileUtil::WriteAllBytes(const std::string& path, std::span<const std::uint8_t> data) {
    Fd file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (file.fd < 0) {
        Fail("cannot create", path, Errno());
        return false;
    }
    if (!descriptor::WriteAll(file.fd, data)) {
        Fail("cannot write", path, Errno());
        return false;
    }
    if (::close(file.Release()) != 0) {
        Fail("cannot write", path, Errno());
        return false;
    }
    return true;
}

bool FileUtil::WriteAllText(const std::string& path, std::string_view text) {
    return WriteAllBytes(path, AsBytes(text));
}

bool FileUtil::WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> data) {
    // A fresh name opened exclusively: a file or link already there is never written through.
    std::string temp;
    Fd file;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temp = path + kAtomicTemporary + UniqueSuffix();
        file.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file.fd < 0 && errno != EEXIST) break;
    }
    if (file.fd < 0) {
        Fail("cannot create", temp, Errno());
        return false;
    }
    if (!descriptor::WriteAll(file.fd, data) || ::fsync(file.fd) != 0 || ::close(file.Release()) != 0) {
        Fail("cannot write", temp, Errno());
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Fail("cannot replace", path, Errno());
        ::unlink(temp.c_str());
        return false;
    }
    if (!SyncFolderOf(path)) {
        Fail("cannot flush the folder of", path, Errno());
        return false;
    }
    return true;
}

bool FileUtil::WriteAllTextAtomic(const std::string& path, std::string_view text) {
    return WriteAllBytesAtomic(path, AsBytes(text));
}

int FileUtil::DeleteAtomicLeftovers(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + kAtomicTemporary;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if (name.compare(0, prefix.size(), prefix) != 0 || fs::is_directory(it->symlink_status(kind))) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool FileUtil::CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    std::error_code probe;
    if (fs::is_directory(path, probe)) return true;
    Fail("cannot create folder", path, ec ? ec.message() : "a file is in the way");
    return false;
}

bool FileUtil::DeleteFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(path, ec))) {
        Fail("cannot delete", path, "is a folder");
        return false;
    }
    fs::remove(path, ec);
    if (!ec) return true;
    Fail("cannot delete", path, ec.message());
    return false;
}

bool FileUtil::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    if (!ec) return true;
    Fail("cannot delete folder", path, ec.message());
    return false;
}

std::vector<std::string> FileUtil::ListFilesRecursive(const std::string& path) {
    std::vector<std::string> files;
    std::error_code ec;
    fs::recursive_directory_iterator it(path, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) files.push_back(it->path().string());
    }
    if (ec) Fail("cannot list", path, ec.message());
    std::sort(files.begin(), files.end());
    return files;
}

bool FileUtil::Move(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec == std::errc::cross_device_link) {
        ec.clear();
        fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::remove(from, ec);
    }
    if (!ec) return true;
    Fail("cannot move", from, ec.message() + " (to " + to + ")");
    return false;
}

std::optional<std::uintmax_t> FileUtil::FileLength(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) {
        Fail("cannot measure", path, ec.message());
        return std::nullopt;
    }
    return size;
}

std::string FileUtil::Combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    return (fs::path(a) / fs::path(b)).string();
}

}  // namespace engine
