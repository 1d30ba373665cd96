/*
 * Asks the backend for four named drop tables in one request and turns the reply into pools of
 * card ids and weights. Start launches one chain for the manager that holds the instance: wait for
 * the login, read the tables, then resume a pending grant. OnDataLoaded is raised after the whole
 * reply has been stored, so a listener sees the pools of a single read together.
 */
#include "game/cards/summon/PlayFabGachaPoolDataManager.h"

#include "engine/core/Debug.h"
#include "game/cards/summon/GachaGrant.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "platform/backend/BackendClient.h"

namespace {
// ReadDropTableData picks the target pool by position in this array, so reordering the names would
// file tables under the wrong pool.
const char* const kTables[] = {"Normal Gacha Pool", "Event Gacha Pool", "Beginners' Gacha Pool", "New Gacha Pool"};
}

void PlayFabGachaPoolDataManager::Awake() { ClaimPersistentInstance(instance, *this, {}, PersistentObject::Root); }

void PlayFabGachaPoolDataManager::Start() {
    if (instance == this) ReadAfterLogin().Forget();
}

void PlayFabGachaPoolDataManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

engine::Task<> PlayFabGachaPoolDataManager::ReadAfterLogin() {
    // The instance is tested first because the login manager may not exist yet when this starts.
    while (!PlayFabLogInManager::instance || !PlayFabLogInManager::instance->isLoggedInAndFetchedAllData)
        co_await engine::Yield();
    co_await ReadDropTableData();
    // The read's result is not consulted, so a pending grant is resumed even when the tables could
    // not be read.
    co_await summon::ResumePendingGrant();
}

engine::Task<bool> PlayFabGachaPoolDataManager::ReadDropTableData() {
    platform::backend::GetRandomResultTablesRequest request;
    request.TableIDs.assign(std::begin(kTables), std::end(kTables));
    auto reply = co_await platform::backend::BackendClient::Instance().GetRandomResultTablesAsync(std::move(request));
    // A failed request leaves the pools from an earlier read in place and raises no event.
    if (!reply.ok()) {
        engine::Debug::LogError(reply.Error->GenerateErrorReport());
        co_return false;
    }
    engine::Debug::Log("Completed getting drop tables");
    for (const auto& [name, table] : reply.Result->Tables) {
        GachaPool pool{name, {}};
        for (const auto& node : table.Nodes) pool.Nodes.push_back({"ItemId", node.ResultItem, node.Weight});
        if (name == kTables[0]) NormalGachaPool = std::move(pool);
        else if (name == kTables[1]) EventGachaPool = std::move(pool);
        else if (name == kTables[2]) BeginnersGachaPool = std::move(pool);
        else if (name == kTables[3]) NewGachaPool = std::move(pool);
    }
    OnDataLoaded.Invoke();
    co_return true;
}
