#pragma once
// The summoning pools from the backend's four drop tables, read once the login has fetched the
// player's data; a grant left pending by an earlier run is sent again then. A persistent
// manager on the home shell's managers.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Event.h"
#include "engine/core/tasks/Task.h"

class PlayFabGachaPoolDataManager : public engine::Component {
public:
    struct GachaNode {
        std::string ResultItemType;  // always "ItemId"
        std::string ResultItem;      // the card id
        int Weight = 0;
    };
    struct GachaPool {
        std::string PoolName;
        std::vector<GachaNode> Nodes;  // in the backend's order
    };
    using DataLoadedHandler = engine::Event<>;

    static inline PlayFabGachaPoolDataManager* instance = nullptr;

    // Empty until the drop tables have been read.
    std::optional<GachaPool> NormalGachaPool, NewGachaPool, EventGachaPool, BeginnersGachaPool;
    // Raised after each successful read.
    DataLoadedHandler OnDataLoaded;

    // Reads "Normal Gacha Pool", "Event Gacha Pool", "Beginners' Gacha Pool" and "New Gacha Pool";
    // a table missing from the reply keeps its pool, another name is dropped.
    engine::Task<bool> ReadDropTableData();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // After the login: the pools, then a pending grant.
    engine::Task<> ReadAfterLogin();
};
