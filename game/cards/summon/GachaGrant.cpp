/*
 * Turns a paid pull into a stored record and delivers its cards, retrying when the backend answers
 * with an error. A fresh pull goes through SendGrant and then ClearPendingGrant;
 * ResumePendingGrant reads a stored record back through Parse and takes the same two steps. The
 * order matters: the record may go only after the grant has answered, because until then it is
 * what a later attempt is rebuilt from.
 */
#include "game/cards/summon/GachaGrant.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonParse.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "platform/backend/BackendClient.h"

namespace summon {

using platform::backend::Json;

std::string PendingGrant::ToJson() const { return Json{{"pullId", pullId}, {"pool", pool}, {"items", items}}.dump(); }

std::optional<PendingGrant> PendingGrant::Parse(const std::string& text) {
    const Json json = engine::TryParseJson<Json>(text);
    if (!json.is_object()) return std::nullopt;
    PendingGrant grant;
    // The id and the items are required, while a missing pool is tolerated, since the grant
    // request does not use it.
    if (!json.contains("pullId") || !json["pullId"].is_string() || !json.contains("items") || !json["items"].is_array())
        return std::nullopt;
    grant.pullId = json["pullId"].get<std::string>();
    if (json.contains("pool") && json["pool"].is_string()) grant.pool = json["pool"].get<std::string>();
    for (const auto& item : json["items"]) {
        // One unusable item rejects the whole record, so a pull is never granted in part.
        if (!item.is_string()) return std::nullopt;
        grant.items.push_back(item.get<std::string>());
    }
    if (grant.pullId.empty() || grant.items.empty()) return std::nullopt;
    return grant;
}

namespace {

platform::backend::ExecuteCloudScriptRequest GrantRequest(const PendingGrant& grant, bool isGuaranteed) {
    platform::backend::ExecuteCloudScriptRequest request;
    request.FunctionName = kGrantFunction;
    request.FunctionParameter = Json{{"items", grant.items}, {"isGuaranteed", isGuaranteed}, {"pullId", grant.pullId}};
    return request;
}

}  // namespace

engine::Task<GrantAnswer> SendGrant(PendingGrant grant, bool isGuaranteed) {
    // Built once, outside the loop, so each attempt carries the same pull id and the same items.
    const auto request = GrantRequest(grant, isGuaranteed);
    GrantAnswer answer;
    for (int attempt = 1;; ++attempt) {
        auto reply = co_await platform::backend::BackendClient::Instance().ExecuteCloudScriptAsync(request);
        if (reply.ok()) {
            answer.granted = true;
            const Json& result = reply.Result->FunctionResult;
            answer.hasResult = !result.is_null();
            if (result.is_object() && result.contains("NewCards") && result["NewCards"].is_array()) {
                // A card id that is not a string is kept as its JSON text, so the number 17
                // becomes "17".
                for (const auto& id : result["NewCards"])
                    answer.newCards.insert(id.is_string() ? id.get<std::string>() : id.dump());
            }
            co_return answer;
        }
        engine::Debug::Log("PlayFab Error: " + reply.Error->ErrorMessage);
        // Leaves before the delay, so there is no wait after the last attempt: 1000 ms follow the
        // first failure and 2000 ms the second.
        if (attempt == kGrantAttempts) break;
        co_await engine::Delay(1000.0 * attempt);
    }
    engine::Debug::LogWarning("The grant of pull " + grant.pullId + " failed " + std::to_string(kGrantAttempts) +
                              " times; it stays pending and is sent again at the next launch");
    co_return answer;
}

engine::Task<bool> ClearPendingGrant() {
    auto* data = PlayFabUserDataManager::instance;
    if (!data) co_return false;
    std::vector<std::string> keys(1, kPendingGrantKey);
    const bool cleared = co_await data->DeleteUserData(std::move(keys));
    if (!cleared) engine::Debug::LogWarning("The pending grant record could not be removed; the next launch asks again");
    co_return cleared;
}

engine::Task<bool> ResumePendingGrant() {
    auto* data = PlayFabUserDataManager::instance;
    if (!data || !data->IsUserDataHasKey(kPendingGrantKey)) co_return true;
    auto grant = PendingGrant::Parse(data->ReadUserData(kPendingGrantKey, ""));
    if (!grant) {
        engine::Debug::LogError("Unreadable pending grant record; it is left as it is: " +
                                data->ReadUserData(kPendingGrantKey, ""));
        // False keeps the caller from treating the pull as settled; GachaUI::PullSteps then
        // refuses to take a new payment.
        co_return false;
    }
    engine::Debug::Log("Sending the pending grant of pull " + grant->pullId + " again");
    auto answer = co_await SendGrant(*grant, false);
    if (!answer.granted) co_return false;
    // The outcome is not checked, because the cards are granted by now and a record left behind
    // only leads to a repeat under the same id.
    co_await ClearPendingGrant();
    // The instance is read again, as the manager may have gone during the waits above.
    if (auto* fetched = PlayFabUserDataManager::instance) co_await fetched->FetchInventory();
    engine::Debug::Log("Pending grant of pull " + grant->pullId + " completed");
    co_return true;
}

}  // namespace summon
