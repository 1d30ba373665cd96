/*
 * Stamps each record with the clock's time, appends it as one JSON line to the file and keeps it
 * in memory, where Names looks it up by kind.
 */
#include "platform/social/SocialRecords.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/ConfinedFolder.h"

namespace platform::social {

SocialRecords::SocialRecords(std::filesystem::path file, UtcClock clock)
    : file_(std::move(file)), clock_(std::move(clock)) {}

void SocialRecords::Append(SocialRecord record) {
    // Replaces whatever time the caller put in the record.
    record.Time = UtcNow(clock_);
    // The ordered type writes the keys in the order they are added, and empty fields are left out.
    nlohmann::ordered_json line{{"time", FormatUtcTime(record.Time)}, {"kind", record.Kind}};
    if (!record.Name.empty()) line["name"] = record.Name;
    // Written even when 0, but only for this kind.
    if (record.Kind == "app_event") line["value"] = record.Value;
    if (!record.Values.empty()) line["values"] = record.Values;
    if (!record.UserId.empty()) line["userId"] = record.UserId;
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    const auto folder = engine::ConfinedFolder::Inside(file_.parent_path().string());
    // A failed write is only logged; the record is still kept in memory.
    if (!folder.AppendText(file_.filename().string(), line.dump() + "\n"))
        engine::Debug::LogWarning("Social records: cannot write " + file_.string());
    records_.push_back(std::move(record));
}

std::vector<std::string> SocialRecords::Names(const std::string& kind) const {
    std::vector<std::string> names;
    for (const auto& record : records_)
        if (record.Kind == kind) names.push_back(record.Name);
    return names;
}

}  // namespace platform::social
