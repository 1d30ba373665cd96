#pragma once
// Developer views and changes of the local backend's database, for the inspector tool.
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

namespace platform::backend {

class LocalBackend;

class BackendExplorer {
public:
    // spreadKeys: user-data keys whose JSON object (a settings backup) is shown one member a line.
    explicit BackendExplorer(LocalBackend& backend, std::set<std::string> spreadKeys = {})
        : backend_(backend), spreadKeys_(std::move(spreadKeys)) {}

    void ListPlayers(std::ostream& out);
    // A player by backend id or custom id: account, currencies, inventory, user data, events.
    void ShowPlayer(const std::string& player, std::ostream& out);
    // Every player event of a player, oldest first, each with its body in its fields' order.
    void ListEvents(const std::string& player, std::ostream& out);
    void SetCurrency(const std::string& player, const std::string& code, int64_t balance, std::ostream& out);
    // Changes a holding through "modifyItem"; a negative count takes.
    void GrantItem(const std::string& player, const std::string& itemId, int64_t count, std::ostream& out);

    // The backend id of a player named by backend id or custom id. Throws BackendFailure.
    std::string Resolve(const std::string& player);

private:
    // The last `most` events of the player with this backend id.
    void PrintEvents(const std::string& id, size_t most, std::ostream& out);

    LocalBackend& backend_;
    std::set<std::string> spreadKeys_;
};

}  // namespace platform::backend
