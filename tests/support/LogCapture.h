#pragma once
// Keeps every log line written while it exists.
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

private:
    std::vector<engine::LogEntry> entries_;
    int id_;
};

}  // namespace testing_support
