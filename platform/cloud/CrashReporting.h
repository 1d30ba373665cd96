#pragma once
// Crash reporting: log lines, recorded exceptions and custom keys, kept in memory.
#include <map>
#include <string>
#include <vector>

namespace platform::cloud {

struct CrashRecord {
    enum class Kind { Log, Exception };
    Kind kind = Kind::Log;
    std::string message{};
    bool fatal = false;
};

class CrashReporting {
public:
    CrashReporting() = default;
    ~CrashReporting();
    CrashReporting(const CrashReporting&) = delete;
    CrashReporting& operator=(const CrashReporting&) = delete;

    static CrashReporting& Instance();

    // Whether uncaught exceptions are reported as fatal crashes.
    bool ReportUncaughtExceptionsAsFatal() const { return fatal_; }
    void SetReportUncaughtExceptionsAsFatal(bool fatal) { fatal_ = fatal; }

    void Log(std::string message);
    // A caught exception (non-fatal), or an uncaught one (fatal when so configured).
    void LogException(std::string message, bool uncaught = false);
    void SetUserId(std::string userId) { userId_ = std::move(userId); }
    void SetCustomKey(const std::string& key, std::string value) { customKeys_[key] = std::move(value); }

    const std::vector<CrashRecord>& Records() const { return records_; }
    const std::string& userId() const { return userId_; }
    const std::map<std::string, std::string>& customKeys() const { return customKeys_; }

private:
    bool fatal_ = false;
    std::string userId_;
    std::map<std::string, std::string> customKeys_;
    std::vector<CrashRecord> records_;
};

}  // namespace platform::cloud
