#pragma once
// The attribution service: the customer user id and named events with text values, recorded
// in social/appsflyer.jsonl in the data folder and in memory.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/social/SocialRecords.h"

namespace platform::social {

class AppsFlyer {
public:
    explicit AppsFlyer(std::filesystem::path file = {});

    static AppsFlyer& Instance();

    void setCustomerUserId(const std::string& userId);
    void sendEvent(const std::string& name, const std::map<std::string, std::string>& values = {});

    const SocialRecords& records() const { return records_; }
    std::vector<std::string> Events() const { return records_.Names("event"); }
    const std::string& customerUserId() const { return userId_; }

private:
    SocialRecords records_;
    std::string userId_;
};

}  // namespace platform::social
