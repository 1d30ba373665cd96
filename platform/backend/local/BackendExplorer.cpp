#include "platform/backend/local/BackendExplorer.h"

#include <cstdint>

#include <fmt/format.h>
#include <fmt/ostream.h>

#include "platform/backend/local/BackendFailure.h"
#include "platform/backend/local/LocalBackend.h"

namespace platform::backend {
namespace {

// A JSON object one member a line, "name = value"; a text member that holds a JSON object (the
// backup's table of types) is spread the same way under its name.
void PrintMembers(std::ostream& out, const Json& object, size_t indent) {
    const std::string pad(indent, ' ');
    for (const auto& [name, value] : object.items()) {
        if (!value.is_string()) {
            fmt::print(out, "{}{} = {}\n", pad, name, value.dump());
            continue;
        }
        const auto& text = value.get_ref<const std::string&>();
        if (Json inner = Json::parse(text, nullptr, false); inner.is_object()) {
            fmt::print(out, "{}{}:\n", pad, name);
            PrintMembers(out, inner, indent + 2);
        } else {
            fmt::print(out, "{}{} = {}\n", pad, name, text);
        }
    }
}

}  // namespace

std::string BackendExplorer::Resolve(const std::string& player) {
    for (const auto& summary : backend_.ListPlayers()) {
        if (summary.PlayFabId == player || summary.CustomId == player) return summary.PlayFabId;
    }
    throw BackendFailure(PlayFabErrorCode::AccountNotFound, "No player with the id or custom id " + player);
}

void BackendExplorer::ListPlayers(std::ostream& out) {
    auto players = backend_.ListPlayers();
    fmt::print(out, "{} player(s) in {}\n", players.size(), backend_.databasePath().string());
    for (const auto& player : players) {
        fmt::print(out, "{}  custom id {}  created {}  last login {}{}\n", player.PlayFabId, player.CustomId,
                   FormatUtcTime(player.Created), player.LastLogin ? FormatUtcTime(*player.LastLogin) : "-",
                   player.DisplayName ? "  name " + *player.DisplayName : "");
    }
}

void BackendExplorer::ShowPlayer(const std::string& player, std::ostream& out) {
    std::string id = Resolve(player);
    auto account = backend_.GetAccountInfo(id).AccountInfo;
    fmt::print(out, "Player {}\n  custom id {}\n  created {}\n  display name {}\n", id,
               account.CustomIdInfo ? account.CustomIdInfo->CustomId : "-", FormatUtcTime(account.Created),
               account.TitleInfo.DisplayName.value_or("-"));

    auto inventory = backend_.GetUserInventory(id);
    fmt::print(out, "Currencies\n");
    for (const auto& [code, balance] : inventory.VirtualCurrency) {
        fmt::print(out, "  {} {}", code, balance);
        if (auto it = inventory.VirtualCurrencyRechargeTimes.find(code);
            it != inventory.VirtualCurrencyRechargeTimes.end()) {
            fmt::print(out, "  (recharges to {}, next in {} s)", it->second.RechargeMax, it->second.SecondsToRecharge);
        }
        fmt::print(out, "\n");
    }
    fmt::print(out, "Inventory ({} instance(s))\n", inventory.Inventory.size());
    for (const auto& item : inventory.Inventory) {
        fmt::print(out, "  {} x{}  [{}]", item.ItemId,
                   item.RemainingUses ? std::to_string(*item.RemainingUses) : std::string("-"), item.ItemInstanceId);
        if (!item.CustomData.empty()) fmt::print(out, "  {}", nlohmann::json(item.CustomData).dump());
        fmt::print(out, "\n");
    }

    auto data = backend_.GetUserData(id, {}).Data;
    fmt::print(out, "User data ({} key(s))\n", data.size());
    for (const auto& [key, record] : data) {
        if (spreadKeys_.contains(key)) {
            if (Json value = Json::parse(record.Value, nullptr, false); value.is_object()) {
                fmt::print(out, "  {} ({}, {}):\n", key, PermissionName(record.Permission),
                           FormatUtcTime(record.LastUpdated));
                PrintMembers(out, value, 4);
                continue;
            }
        }
        fmt::print(out, "  {} ({}, {}): {}\n", key, PermissionName(record.Permission),
                   FormatUtcTime(record.LastUpdated), record.Value);
    }

    PrintEvents(id, 10, out);
}

void BackendExplorer::ListEvents(const std::string& player, std::ostream& out) {
    PrintEvents(Resolve(player), SIZE_MAX, out);
}

void BackendExplorer::PrintEvents(const std::string& id, size_t most, std::ostream& out) {
    auto events = backend_.ReadPlayerEvents(id);
    fmt::print(out, "Player events ({})\n", events.size());
    size_t first = events.size() > most ? events.size() - most : 0;
    for (size_t i = first; i < events.size(); ++i) {
        fmt::print(out, "  {} {} {}\n", FormatUtcTime(events[i].Timestamp), events[i].EventName, events[i].Body.dump());
    }
}

void BackendExplorer::SetCurrency(const std::string& player, const std::string& code, int64_t balance,
                                   std::ostream& out) {
    auto result = backend_.SetVirtualCurrency(Resolve(player), code, balance);
    fmt::print(out, "{} {} -> {} ({:+})\n", result.PlayFabId, code, result.Balance, result.BalanceChange);
}

void BackendExplorer::GrantItem(const std::string& player, const std::string& itemId, int64_t count,
                                 std::ostream& out) {
    std::string id = Resolve(player);
    auto result = backend_.ExecuteCloudScript(id, {"modifyItem", Json{{"itemIdAmountDict", {{itemId, count}}}}, false});
    fmt::print(out, "{} {} -> {}\n", id, itemId, result.FunctionResult["Items"][itemId].dump());
}

}  // namespace platform::backend
