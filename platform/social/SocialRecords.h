#pragma once
// What the social stand-ins record: one JSON line per call in a file of the data folder, and
// the same records in memory for tests.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/UtcClock.h"

namespace platform::social {

struct SocialRecord {
    std::string Kind{};  // "app_event", "activate", "login", "logout", "user_id", "event"
    std::string Name{};
    double Value = 0;
    std::map<std::string, std::string> Values{};
    std::string UserId{};
    engine::DateTime Time{};
};

class SocialRecords {
public:
    explicit SocialRecords(std::filesystem::path file, UtcClock clock = {});
    void Append(SocialRecord record);
    const std::vector<SocialRecord>& all() const { return records_; }
    // Names of the records of this kind, oldest first.
    std::vector<std::string> Names(const std::string& kind) const;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    UtcClock clock_;
    std::vector<SocialRecord> records_;
};

}  // namespace platform::social
