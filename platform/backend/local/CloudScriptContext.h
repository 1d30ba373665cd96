#pragma once
// What a cloud-script function sees: the calling player, their currencies and
// inventory (inside the call's transaction), the script log, and the content.
// A function refuses by throwing BackendFailure; nothing it changed is kept.
#include <functional>
#include <optional>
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

    // Answers kept by request id inside the call's transaction, so a function can give a repeated
    // request its first answer: the earlier answer under the id (none when the id is new; the id
    // given with another body refuses with InvalidParams), and keeping one.
    struct KeptAnswers {
        std::function<std::optional<Json>(const std::string& id, const std::string& body)> find;
        std::function<void(const std::string& id, const std::string& body, const Json& answer)> keep;
    };
    void SetKeptAnswers(KeptAnswers answers) { answers_ = std::move(answers); }
    std::optional<Json> EarlierAnswer(const std::string& id, const std::string& body) {
        return answers_.find ? answers_.find(id, body) : std::nullopt;
    }
    void KeepAnswer(const std::string& id, const std::string& body, const Json& answer) {
        if (answers_.keep) answers_.keep(id, body, answer);
    }

    void Log(std::string message, Json data = nullptr) {
        logs_.push_back({"Info", std::move(message), std::move(data)});
    }
    std::vector<LogStatement> TakeLogs() { return std::move(logs_); }

private:
    std::string playFabId_;
    PlayerInventory& inventory_;
    LocalContent& content_;
    std::vector<LogStatement> logs_;
    KeptAnswers answers_;
};

}  // namespace platform::backend
