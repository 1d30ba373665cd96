#pragma once
// Keeps every log line written while it exists.
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<engine::LogEntry>& Entries() const { return entries_; }
    std::vector<engine::LogEntry> AtLevel(engine::LogLevel level) const;
    // Whether some line contains the text (at the level, when given); how many do.
    bool Contains(const std::string& text) const { return Count(text) > 0; }
    bool Contains(engine::LogLevel level, const std::string& text) const;
    int Count(const std::string& text) const;
    int CountLevel(engine::LogLevel level) const { return static_cast<int>(AtLevel(level).size()); }
    void Clear() { entries_.clear(); }

private:
    std::vector<engine::LogEntry> entries_;
    int id_;
};

}  // namespace testing_support
