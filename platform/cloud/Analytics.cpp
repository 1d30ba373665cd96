#include "platform/cloud/Analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/ConfinedFolder.h"
#include "engine/io/DataFolder.h"
#include "platform/EngineService.h"

namespace platform::cloud {
namespace {

const char* KindName(AnalyticsRecordKind kind) {
    switch (kind) {
        case AnalyticsRecordKind::Event: return "event";
        case AnalyticsRecordKind::UserProperty: return "user_property";
        case AnalyticsRecordKind::UserId: return "user_id";
    }
    return "event";
}

}  // namespace

Analytics::Analytics(AnalyticsOptions options) : options_(std::move(options)) {
    if (options_.file.empty()) {
        options_.file = engine::DataFolder::File(engine::Application::persistentDataPath(), engine::DataFolder::kAnalyticsFile);
    }
}

Analytics::~Analytics() = default;

Analytics& Analytics::Instance() { return EngineService<Analytics>::CurrentOrInstall(AnalyticsOptions{}); }

Analytics& Analytics::Install(AnalyticsOptions options) {
    return EngineService<Analytics>::Install(std::make_shared<Analytics>(std::move(options)));
}

void Analytics::LogEvent(const std::string& name) { LogEvent(name, std::vector<AnalyticsParameter>{}); }

void Analytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
    AnalyticsRecord record;
    record.Name = name;
    record.Parameters = std::move(parameters);
    Append(std::move(record));
}

void Analytics::SetUserProperty(const std::string& name, std::optional<std::string> value) {
    AnalyticsRecord record;
    record.Kind = AnalyticsRecordKind::UserProperty;
    record.Name = name;
    record.Value = std::move(value);
    Append(std::move(record));
}

void Analytics::SetUserId(std::optional<std::string> userId) {
    userId_ = userId;
    AnalyticsRecord record;
    record.Kind = AnalyticsRecordKind::UserId;
    record.Value = std::move(userId);
    Append(std::move(record));
}

std::vector<AnalyticsRecord> Analytics::Events(const std::string& name) const {
    std::vector<AnalyticsRecord> events;
    for (const auto& record : records_) {
        if (record.Kind == AnalyticsRecordKind::Event && record.Name == name) events.push_back(record);
    }
    return events;
}

void Analytics::Append(AnalyticsRecord record) {
    record.UserId = userId_;
    record.Time = UtcNow(options_.clock);
    nlohmann::ordered_json line{{"time", FormatUtcTime(record.Time)}, {"kind", KindName(record.Kind)}};
    if (!record.Name.empty()) line["name"] = record.Name;
    if (record.Kind == AnalyticsRecordKind::Event) {
        auto& parameters = line["parameters"] = nlohmann::ordered_json::object();
        for (const auto& parameter : record.Parameters) {
            std::visit([&](const auto& value) { parameters[parameter.Name] = value; }, parameter.Value);
        }
    } else {
        line["value"] = record.Value ? nlohmann::ordered_json(*record.Value) : nlohmann::ordered_json();
    }
    if (record.UserId) line["userId"] = *record.UserId;
    // Never appended through a link, at the file's name or its folder's.
    const auto folder = engine::ConfinedFolder::Inside(options_.file.parent_path().string());
    if (!folder.AppendText(options_.file.filename().string(), line.dump() + "\n"))
        engine::Debug::LogWarning("Analytics: cannot write " + options_.file.string());
    records_.push_back(std::move(record));
}

}  // namespace platform::cloud
