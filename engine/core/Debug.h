#pragma once
// Engine log: info, warning and error lines to standard error, a log file in the
// data folder, and any capture a test installs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Sinks. The file sink appends to the given path (never through a link; false, with a
    // warning, when it cannot be opened); an empty path closes it. A line that would take the
    // file past capBytes first rotates it: the file becomes "<path>.1", the previous "<path>.1"
    // becomes "<path>.2", and an older one is dropped.
    static constexpr long long kLogFileCap = 4 * 1024 * 1024;
    static bool SetLogFile(const std::string& path, long long capBytes = kLogFileCap);
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
    // Minimum level echoed to standard error (the file and captures get everything).
    static void SetStderrLevel(LogLevel level);

    // Captures keep every line written while they are installed.
    using Listener = std::function<void(const LogEntry&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // The most recent lines, oldest first (kept for the headless front end).
    static std::vector<LogEntry> Recent(size_t count);
};

const char* ToString(LogLevel level);

}  // namespace engine
