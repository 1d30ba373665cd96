#include "tests/support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture()
    : id_(engine::Debug::AddListener([this](const engine::LogEntry& e) { entries_.push_back(e); })) {}

LogCapture::~LogCapture() { engine::Debug::RemoveListener(id_); }

std::vector<engine::LogEntry> LogCapture::AtLevel(engine::LogLevel level) const {
    std::vector<engine::LogEntry> out;
    for (const auto& e : entries_) {
        if (e.level == level) out.push_back(e);
    }
    return out;
}

bool LogCapture::Contains(engine::LogLevel level, const std::string& text) const {
    for (const auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace testing_support
