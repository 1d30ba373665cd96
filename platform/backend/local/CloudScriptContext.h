#pragma once
// What a cloud-script function sees: the calling player, their currencies and
// inventory (inside the call's transaction), the script log, and the content.
// A function refuses by throwing BackendFailure; nothing it changed is kept.
#include <string>
#include <vector>

#include "platform/backend/ClientModels.h"

namespace platform::backend {

class PlayerInventory;
class LocalContent;

class CloudScriptContext {
public:
    CloudScriptContext(std::string playFabId, PlayerInventory& inventory, LocalContent& content)
        : playFabId_(std::move(playFabId)), inventory_(inventory), content_(content) {}

    const std::string& playFabId() const { return playFabId_; }
    PlayerInventory& inventory() { return inventory_; }
    LocalContent& content() { return content_; }

    void Log(std::string message, Json data = nullptr) {
        logs_.push_back({"Info", std::move(message), std::move(data)});
    }
    std::vector<LogStatement> TakeLogs() { return std::move(logs_); }

private:
    std::string playFabId_;
    PlayerInventory& inventory_;
    LocalContent& content_;
    std::vector<LogStatement> logs_;
};

}  // namespace platform::backend
