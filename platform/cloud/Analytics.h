#pragma once
// Analytics: events with typed parameters, user properties and the user id. Each
// record is appended as one JSON line to cloud/analytics.jsonl in the data folder and
// kept in memory for tests.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/UtcClock.h"

namespace platform::cloud {

struct AnalyticsParameter {
    using ValueType = std::variant<std::string, int64_t, double>;
    AnalyticsParameter(std::string name, std::string value) : Name(std::move(name)), Value(std::move(value)) {}
    AnalyticsParameter(std::string name, const char* value) : Name(std::move(name)), Value(std::string(value)) {}
    AnalyticsParameter(std::string name, int64_t value) : Name(std::move(name)), Value(value) {}
    AnalyticsParameter(std::string name, int value) : Name(std::move(name)), Value(int64_t{value}) {}
    AnalyticsParameter(std::string name, double value) : Name(std::move(name)), Value(value) {}

    std::string Name;
    ValueType Value;
};

enum class AnalyticsRecordKind { Event, UserProperty, UserId };

struct AnalyticsRecord {
    AnalyticsRecordKind Kind = AnalyticsRecordKind::Event;
    std::string Name{};                            // event or property name
    std::vector<AnalyticsParameter> Parameters{};  // events
    std::optional<std::string> Value{};            // property value or user id; none clears
    std::optional<std::string> UserId{};           // the user id when the record was made
    engine::DateTime Time{};
};

struct AnalyticsOptions {
    std::filesystem::path file{};  // default: cloud/analytics.jsonl in the data folder
    UtcClock clock{};
};

class Analytics {
public:
    explicit Analytics(AnalyticsOptions options = {});
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    static Analytics& Instance();
    static Analytics& Install(AnalyticsOptions options);

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters);
    void SetUserProperty(const std::string& name, std::optional<std::string> value);
    void SetUserId(std::optional<std::string> userId);

    const std::vector<AnalyticsRecord>& Records() const { return records_; }
    // The events of this name, oldest first.
    std::vector<AnalyticsRecord> Events(const std::string& name) const;
    const std::filesystem::path& file() const { return options_.file; }

private:
    void Append(AnalyticsRecord record);

    AnalyticsOptions options_;
    std::optional<std::string> userId_;
    std::vector<AnalyticsRecord> records_;
};

}  // namespace platform::cloud
