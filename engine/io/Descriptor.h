#pragma once
// File-descriptor pieces shared by FileUtil and ConfinedFolder (not for game code).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine::descriptor {

// Closes a descriptor on scope exit unless released.
struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(Fd&& other) noexcept : fd(other.Release()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            if (fd >= 0) ::close(fd);
            fd = other.Release();
        }
        return *this;
    }
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int Release() { return std::exchange(fd, -1); }
};

inline bool WriteAll(int fd, std::span<const std::uint8_t> data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Everything left to read; none (errno set) on a read error or when fd is not a regular file.
inline std::optional<std::vector<std::uint8_t>> ReadRegular(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode)) {
        errno = EINVAL;
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(st.st_size));
    std::uint8_t buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) return bytes;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

// Between a file's name and the unique suffix of its temporary sibling.
inline constexpr const char* kAtomicTemporary = ".tmp-";

// Process id, a counter and the clock, in hex; the exclusive open settles any clash.
inline std::string UniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%x-%x-%llx", static_cast<unsigned>(::getpid()), counter++,
                  static_cast<unsigned long long>(ticks));
    return buffer;
}

}  // namespace engine::descriptor
