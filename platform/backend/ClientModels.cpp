/*
 * Turns the backend's result models, and one request, into JSON objects. Nested models and lists
 * of them are converted through the overloads for their own types, so a change to one shows up
 * wherever it is embedded. Times are written as text by FormatUtcTime.
 * GrantAndUpdateUserDataResult alone is also read back, so its two functions must keep the same
 * keys.
 */
#include "platform/backend/ClientModels.h"

namespace platform::backend {

// Any value other than Public is named "Private".
std::string_view PermissionName(UserDataPermission permission) {
    return permission == UserDataPermission::Public ? "Public" : "Private";
}

void to_json(Json& j, const LoginResult& v) {
    j = Json{{"PlayFabId", v.PlayFabId}, {"NewlyCreated", v.NewlyCreated}, {"SessionTicket", v.SessionTicket}};
    // With no value the key is left out, not written as null, so readers must test for it.
    if (v.LastLoginTime) j["LastLoginTime"] = FormatUtcTime(*v.LastLoginTime);
}

// The double braces matter: a list of pairs that start with a string becomes an object, while
// single braces would give a two-element array.
void to_json(Json& j, const GetTimeResult& v) { j = Json{{"Time", FormatUtcTime(v.Time)}}; }

void to_json(Json& j, const UserAccountInfo& v) {
    j = Json{{"PlayFabId", v.PlayFabId}, {"Created", FormatUtcTime(v.Created)}};
    if (v.CustomIdInfo) j["CustomIdInfo"] = Json{{"CustomId", v.CustomIdInfo->CustomId}};
    Json title{{"Created", FormatUtcTime(v.TitleInfo.Created)}};
    if (v.TitleInfo.DisplayName) title["DisplayName"] = *v.TitleInfo.DisplayName;
    j["TitleInfo"] = std::move(title);
}

void to_json(Json& j, const GetAccountInfoResult& v) { j = Json{{"AccountInfo", v.AccountInfo}}; }

void to_json(Json& j, const GetTitleDataResult& v) {
    // Starts as an object so that an empty map is written as {} and not as null.
    Json data = Json::object();
    for (const auto& [key, value] : v.Data) data[key] = value;
    j = Json{{"Data", std::move(data)}};
}

void to_json(Json& j, const UserDataRecord& v) {
    j = Json{{"Value", v.Value},
             {"LastUpdated", FormatUtcTime(v.LastUpdated)},
             {"Permission", PermissionName(v.Permission)}};
}

void to_json(Json& j, const GetUserDataResult& v) {
    Json data = Json::object();
    for (const auto& [key, record] : v.Data) data[key] = record;
    j = Json{{"Data", std::move(data)}, {"DataVersion", v.DataVersion}};
}

void to_json(Json& j, const UpdateUserDataResult& v) { j = Json{{"DataVersion", v.DataVersion}}; }

void to_json(Json& j, const GrantAndUpdateUserDataRequest& v) {
    Json data = Json::object();
    // An unset value keeps its key and is written as null: a set to "1" and b unset give
    // {"a":"1","b":null}. Both branches are wrapped in Json to have one type.
    for (const auto& [key, value] : v.Data) data[key] = value ? Json(*value) : Json();
    j = Json{{"RequestId", v.RequestId}, {"VirtualCurrency", v.VirtualCurrency}, {"Items", v.Items},
             {"Data", std::move(data)},  {"Source", v.Source}};
}

void to_json(Json& j, const GrantAndUpdateUserDataResult& v) {
    j = Json{{"VirtualCurrency", v.VirtualCurrency},
             {"Items", v.Items},
             {"DataVersion", v.DataVersion},
             {"Repeated", v.Repeated}};
}

// Every key is required: at() throws on a missing one and get_to on a wrong type, which can leave
// v partly filled.
void from_json(const Json& j, GrantAndUpdateUserDataResult& v) {
    j.at("VirtualCurrency").get_to(v.VirtualCurrency);
    j.at("Items").get_to(v.Items);
    j.at("DataVersion").get_to(v.DataVersion);
    j.at("Repeated").get_to(v.Repeated);
}

void to_json(Json& j, const ItemInstance& v) {
    j = Json{{"ItemId", v.ItemId}, {"ItemInstanceId", v.ItemInstanceId}};
    // Tests for presence, not for the number, so 0 remaining uses is still written.
    if (v.RemainingUses) j["RemainingUses"] = *v.RemainingUses;
    if (!v.CustomData.empty()) j["CustomData"] = v.CustomData;
}

void to_json(Json& j, const VirtualCurrencyRechargeTime& v) {
    j = Json{{"RechargeMax", v.RechargeMax},
             {"RechargeTime", FormatUtcTime(v.RechargeTime)},
             {"SecondsToRecharge", v.SecondsToRecharge}};
}

void to_json(Json& j, const GetUserInventoryResult& v) {
    Json recharge = Json::object();
    // Each entry is converted by the VirtualCurrencyRechargeTime overload above.
    for (const auto& [code, info] : v.VirtualCurrencyRechargeTimes) recharge[code] = info;
    j = Json{{"Inventory", v.Inventory},
             {"VirtualCurrency", v.VirtualCurrency},
             {"VirtualCurrencyRechargeTimes", std::move(recharge)}};
}

void to_json(Json& j, const ModifyUserVirtualCurrencyResult& v) {
    j = Json{{"PlayFabId", v.PlayFabId},
             {"VirtualCurrency", v.VirtualCurrency},
             {"BalanceChange", v.BalanceChange},
             {"Balance", v.Balance}};
}

void to_json(Json& j, const LogStatement& v) {
    j = Json{{"Level", v.Level}, {"Message", v.Message}};
    // Only null is dropped; data such as false, 0 or an empty object is written.
    if (!v.Data.is_null()) j["Data"] = v.Data;
}

void to_json(Json& j, const ExecuteCloudScriptResult& v) {
    j = Json{{"FunctionName", v.FunctionName}, {"FunctionResult", v.FunctionResult}, {"Logs", v.Logs}};
    // The Error key exists only when an error is set, so its presence tells the two outcomes
    // apart. FunctionResult and Logs are written in both cases.
    if (v.Error) {
        j["Error"] =
            Json{{"Error", v.Error->Error}, {"Message", v.Error->Message}, {"StackTrace", v.Error->StackTrace}};
    }
    j["ExecutionTimeSeconds"] = v.ExecutionTimeSeconds;
}

void to_json(Json& j, const WriteEventResponse& v) { j = Json{{"EventId", v.EventId}}; }

void to_json(Json& j, const ResultTableNode& v) {
    j = Json{{"ResultItemType", v.ResultItemType}, {"ResultItem", v.ResultItem}, {"Weight", v.Weight}};
}

void to_json(Json& j, const RandomResultTableListing& v) { j = Json{{"TableId", v.TableId}, {"Nodes", v.Nodes}}; }

void to_json(Json& j, const GetRandomResultTablesResult& v) {
    Json tables = Json::object();
    // Tables are keyed by the map's id, and each listing carries its own TableId as well.
    for (const auto& [id, table] : v.Tables) tables[id] = table;
    j = Json{{"Tables", std::move(tables)}};
}

void to_json(Json& j, const UpdateUserTitleDisplayNameResult& v) { j = Json{{"DisplayName", v.DisplayName}}; }

}  // namespace platform::backend
