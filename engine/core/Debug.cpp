#include "engine/core/Debug.h"

#include <fcntl.h>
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
            std::fprintf(s.file, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()), message.data());
            std::fflush(s.file);
        }
        s.recent.push_back(entry);
        if (s.recent.size() > kRecentLines) s.recent.pop_front();
        for (auto& [id, l] : s.listeners) listeners.push_back(l);
    }
    for (auto& l : listeners) l(entry);
}

bool Debug::SetLogFile(const std::string& path) {
    auto& s = State();
    std::string failure;
    {
        std::lock_guard lock(s.mutex);
        if (s.file) std::fclose(s.file);
        s.file = nullptr;
        if (path.empty()) return true;
        // A link planted at the log's name is not followed.
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) s.file = ::fdopen(fd, "a");
        if (!s.file) {
            failure = std::strerror(errno);
            if (fd >= 0) ::close(fd);
        }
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
