#pragma once
// Request and result records of the game backend's client calls. Field names are
// the backend's own; every time is a UTC DateTime.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/time/DateTime.h"
#include "engine/text/OrderedMap.h"
#include "platform/UtcClock.h"

namespace platform::backend {

using engine::DateTime;
// JSON that keeps members in document order (script arguments and results, event bodies).
using Json = nlohmann::ordered_json;
// A map that keeps insertion order (title data and drop tables come back in request order).
template <class V>
using OrderedMap = engine::OrderedMap<std::string, V>;

// --- Login and account ---

struct LoginWithCustomIDRequest {
    std::string CustomId{};
    bool CreateAccount = false;
};

struct LoginResult {
    std::string PlayFabId{};
    bool NewlyCreated = false;
    std::string SessionTicket{};
    std::optional<DateTime> LastLoginTime{};  // none on the first login
};

struct GetTimeRequest {};

struct GetTimeResult {
    DateTime Time{};
};

struct GetAccountInfoRequest {};

struct UserCustomIdInfo {
    std::string CustomId{};
};

struct UserTitleInfo {
    std::optional<std::string> DisplayName{};
    DateTime Created{};
};

struct UserAccountInfo {
    std::string PlayFabId{};
    DateTime Created{};
    std::optional<UserCustomIdInfo> CustomIdInfo{};
    UserTitleInfo TitleInfo{};
};

struct GetAccountInfoResult {
    UserAccountInfo AccountInfo{};
};

struct UpdateUserTitleDisplayNameRequest {
    std::string DisplayName{};
};

struct UpdateUserTitleDisplayNameResult {
    std::string DisplayName{};
};

// --- Title data ---

struct GetTitleDataRequest {
    std::vector<std::string> Keys{};  // empty: every key
};

struct GetTitleDataResult {
    OrderedMap<std::string> Data{};  // only keys that exist, in request order
};

// --- User data ---

enum class UserDataPermission { Private, Public };

struct UserDataRecord {
    std::string Value{};
    DateTime LastUpdated{};
    UserDataPermission Permission = UserDataPermission::Private;
};

struct GetUserDataRequest {
    std::string PlayFabId{};          // empty: the logged-in player
    std::vector<std::string> Keys{};  // empty: every key
};

struct GetUserDataResult {
    std::map<std::string, UserDataRecord> Data{};  // empty when the player has none
    uint32_t DataVersion = 0;
};

struct UpdateUserDataRequest {
    std::map<std::string, std::optional<std::string>> Data{};  // a null value removes the key
    std::vector<std::string> KeysToRemove{};
    std::optional<UserDataPermission> Permission{};  // for the written keys; default private
};

struct UpdateUserDataResult {
    uint32_t DataVersion = 0;
};

// --- Inventory and virtual currency ---

struct GetUserInventoryRequest {};

struct ItemInstance {
    std::string ItemId{};
    std::string ItemInstanceId{};
    std::optional<int> RemainingUses{};
    std::map<std::string, std::string> CustomData{};  // empty when the instance has none
};

struct VirtualCurrencyRechargeTime {
    int RechargeMax = 0;
    DateTime RechargeTime{};    // next recharge; now when at or above the maximum
    int SecondsToRecharge = 0;  // 0 when at or above the maximum
};

struct GetUserInventoryResult {
    std::vector<ItemInstance> Inventory{};
    std::map<std::string, int> VirtualCurrency{};
    std::map<std::string, VirtualCurrencyRechargeTime> VirtualCurrencyRechargeTimes{};
};

struct AddUserVirtualCurrencyRequest {
    std::string VirtualCurrency{};
    int Amount = 0;
};

struct SubtractUserVirtualCurrencyRequest {
    std::string VirtualCurrency{};
    int Amount = 0;
};

struct ModifyUserVirtualCurrencyResult {
    std::string PlayFabId{};
    std::string VirtualCurrency{};
    int BalanceChange = 0;
    int Balance = 0;
};

struct UpdateUserInventoryItemDataRequest {
    std::string ItemInstanceId{};
    std::map<std::string, std::optional<std::string>> Data{};  // a null value removes the key
    std::vector<std::string> KeysToRemove{};
};

struct UpdateUserInventoryItemDataResult {};

// --- A grant and the user data it completes, in one transaction ---

struct GrantAndUpdateUserDataRequest {
    // The client's id for this change: a repeat with the same id and body changes nothing
    // and gets the first answer; the same id with another body is refused.
    std::string RequestId{};
    std::map<std::string, int64_t> VirtualCurrency{};  // currency code to signed change
    std::map<std::string, int64_t> Items{};            // item or card id to signed change
    std::map<std::string, std::optional<std::string>> Data{};  // user data; a null value removes the key
    std::string Source{};                                     // what the grant is for, kept with it
};

struct GrantAndUpdateUserDataResult {
    std::map<std::string, int> VirtualCurrency{};  // new balance of each changed currency
    std::map<std::string, int> Items{};            // new count of each changed item
    uint32_t DataVersion = 0;
    bool Repeated = false;  // the answer of an earlier request with this id
};

// --- Cloud script ---

struct ExecuteCloudScriptRequest {
    std::string FunctionName{};
    Json FunctionParameter{};
    bool GeneratePlayStreamEvent = false;
};

struct LogStatement {
    std::string Level{};  // "Info", "Error"
    std::string Message{};
    Json Data{};
};

struct ScriptExecutionError {
    std::string Error{};
    std::string Message{};
    std::string StackTrace{};
};

struct ExecuteCloudScriptResult {
    std::string FunctionName{};
    Json FunctionResult{};
    std::vector<LogStatement> Logs{};
    std::optional<ScriptExecutionError> Error{};
    double ExecutionTimeSeconds = 0;
};

// --- Player events ---

struct WriteClientPlayerEventRequest {
    std::string EventName{};
    Json Body{};  // an object; member order is kept
    std::optional<DateTime> Timestamp{};
};

struct WriteEventResponse {
    std::string EventId{};
};

// --- Drop tables ---

struct GetRandomResultTablesRequest {
    std::vector<std::string> TableIDs{};
};

struct ResultTableNode {
    std::string ResultItemType{};  // "ItemId" or "TableId"
    std::string ResultItem{};
    int Weight = 0;
};

struct RandomResultTableListing {
    std::string TableId{};
    std::vector<ResultTableNode> Nodes{};
};

struct GetRandomResultTablesResult {
    OrderedMap<RandomResultTableListing> Tables{};  // only tables that exist, in request order
};

// JSON forms of the records, members in declaration order (for logs and the inspector).
using platform::FormatUtcTime;
std::string_view PermissionName(UserDataPermission permission);
void to_json(Json& j, const LoginResult& v);
void to_json(Json& j, const GetTimeResult& v);
void to_json(Json& j, const UserAccountInfo& v);
void to_json(Json& j, const GetAccountInfoResult& v);
void to_json(Json& j, const GetTitleDataResult& v);
void to_json(Json& j, const UserDataRecord& v);
void to_json(Json& j, const GetUserDataResult& v);
void to_json(Json& j, const UpdateUserDataResult& v);
void to_json(Json& j, const GrantAndUpdateUserDataRequest& v);
void to_json(Json& j, const GrantAndUpdateUserDataResult& v);
void from_json(const Json& j, GrantAndUpdateUserDataResult& v);
void to_json(Json& j, const ItemInstance& v);
void to_json(Json& j, const VirtualCurrencyRechargeTime& v);
void to_json(Json& j, const GetUserInventoryResult& v);
void to_json(Json& j, const ModifyUserVirtualCurrencyResult& v);
void to_json(Json& j, const LogStatement& v);
void to_json(Json& j, const ExecuteCloudScriptResult& v);
void to_json(Json& j, const WriteEventResponse& v);
void to_json(Json& j, const ResultTableNode& v);
void to_json(Json& j, const RandomResultTableListing& v);
void to_json(Json& j, const GetRandomResultTablesResult& v);
void to_json(Json& j, const UpdateUserTitleDisplayNameResult& v);

}  // namespace platform::backend
