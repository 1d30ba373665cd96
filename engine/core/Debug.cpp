#include "engine/core/Debug.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <iostream>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    std::string filePath;
    long long fileBytes = 0;
    long long fileCap = Debug::kLogFileCap;
    bool echo = true;
    LogLevel stderrLevel = LogLevel::Info;
    int nextListener = 1;
    std::vector<std::pair<int, Debug::Listener>> listeners;
    std::deque<LogEntry> recent;
};

LogState& State() {
    static LogState state;
    return state;
}

constexpr size_t kRecentLines = 200;

// Opens the log for appending, never through a link; null with errno set when it cannot be.
std::FILE* OpenLog(const std::string& path, long long* size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    struct stat st {};
    *size = ::fstat(fd, &st) == 0 ? static_cast<long long>(st.st_size) : 0;
    std::FILE* file = ::fdopen(fd, "a");
    if (!file) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

// Before a line that would take the file past its cap: the file becomes "<log>.1" and the
// previous "<log>.1" becomes "<log>.2" (renames replace links, never follow them), and the line
// starts a fresh file. Called with the state locked.
void RotateIfFull(LogState& s, size_t lineBytes) {
    if (!s.file || s.fileBytes == 0 || s.fileBytes + static_cast<long long>(lineBytes) <= s.fileCap) return;
    std::fclose(s.file);
    s.file = nullptr;
    const std::string first = s.filePath + ".1";
    ::rename(first.c_str(), (s.filePath + ".2").c_str());
    ::rename(s.filePath.c_str(), first.c_str());
    s.file = OpenLog(s.filePath, &s.fileBytes);
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<Listener> listeners;
    LogEntry entry{level, std::string(message)};
    {
        std::lock_guard lock(s.mutex);
        if (s.echo && level >= s.stderrLevel) {
            std::cerr << "[" << ToString(level) << "] " << message << '\n';
        }
        if (s.file) {
            const char* tag = ToString(level);
            RotateIfFull(s, std::strlen(tag) + message.size() + 4);
        }
        if (s.file) {
            const int n = std::fprintf(s.file, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
            if (n > 0) s.fileBytes += n;
            std::fflush(s.file);
        }
        s.recent.push_back(entry);
        if (s.recent.size() > kRecentLines) s.recent.pop_front();
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    for (auto& l : listeners) l(entry);
}

bool Debug::SetLogFile(const std::string& path, long long capBytes) {
    auto& s = State();
    std::string failure;
    {
        std::lock_guard lock(s.mutex);
        if (s.file) std::fclose(s.file);
        s.file = nullptr;
        s.filePath = path;
        s.fileCap = capBytes;
        if (path.empty()) return true;
        // A link planted at the log's name is not followed.
        s.file = OpenLog(path, &s.fileBytes);
        if (!s.file) failure = std::strerror(errno);
    }
    if (s.file) return true;
    LogWarning("Debug: cannot open the log file " + path + ": " + failure);
    return false;
}

void Debug::SetEchoToStderr(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

bool Debug::EchoToStderr() {
    std::lock_guard lock(State().mutex);
    return State().echo;
}

void Debug::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

int Debug::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Debug::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](auto& p) { return p.first == id; });
}

std::vector<LogEntry> Debug::Recent(size_t count) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    size_t n = std::min(count, s.recent.size());
    return std::vector<LogEntry>(s.recent.end() - static_cast<long>(n), s.recent.end());
}

}  // namespace engine
