#pragma once
// The embedded game backend: players by custom id, user data, virtual currencies,
// inventory, player events and display names in a SQLite file; title data, drop
// tables and the item catalogue from the content folder; cloud-script functions in
// C++. Synchronous: every call is one transaction and either completes or throws
// BackendFailure with nothing changed.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time/TimeSpan.h"
#include "platform/backend/ClientModels.h"
#include "platform/backend/local/CloudScriptFunctions.h"
#include "platform/backend/local/LocalContent.h"

namespace platform::backend {

class PlayerInventory;
class SqliteDatabase;

struct LocalBackendOptions {
    std::filesystem::path databasePath{};
    std::filesystem::path contentPath{};
    UtcClock clock;                 // the wall clock the server time follows; default the system clock
    int64_t maxChange = 1'000'000;  // largest single change of a balance or an item count
    // Reads an existing database of the current schema and never writes to it (the
    // inspector's views); changing calls fail.
    bool readOnly = false;
};

struct PlayerSummary {
    std::string PlayFabId{};
    std::string CustomId{};
    DateTime Created{};
    std::optional<DateTime> LastLogin{};
    std::optional<std::string> DisplayName{};
};

struct PlayerEventRecord {
    std::string EventId{};
    std::string EventName{};
    Json Body{};
    DateTime Timestamp{};
};

class LocalBackend {
public:
    // The number of schema steps (see SchemaMigrations): files of older versions are
    // upgraded when opened.
    static constexpr int kSchemaVersion = 2;
    static std::span<const std::string_view> SchemaSteps();

    // User data no game flow comes near: longer keys or values, or more keys per player,
    // are refused (InvalidParams) with nothing written.
    static constexpr size_t kMaxUserDataKeyBytes = 100;
    static constexpr size_t kMaxUserDataValueBytes = 300'000;
    static constexpr int64_t kMaxUserDataKeys = 300;
    // The longest request id of a grant; answers are kept this long for repeats.
    static constexpr size_t kMaxRequestIdBytes = 64;
    static constexpr int64_t kRequestKeptMs = 30LL * 24 * 3600 * 1000;

    // Opens or creates the database, upgrading an older schema. Throws BackendFailure
    // when the file is damaged, is not a backend database, or was written by a newer
    // schema; read-only, also when it is missing, empty or of an older schema.
    explicit LocalBackend(LocalBackendOptions options);
    ~LocalBackend();
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    LoginResult LoginWithCustomID(const LoginWithCustomIDRequest& request);
    GetTimeResult GetTime();
    GetAccountInfoResult GetAccountInfo(const std::string& playFabId);
    UpdateUserTitleDisplayNameResult UpdateUserTitleDisplayName(const std::string& playFabId,
                                                                const UpdateUserTitleDisplayNameRequest& request);
    GetTitleDataResult GetTitleData(const GetTitleDataRequest& request);
    GetUserDataResult GetUserData(const std::string& playFabId, const GetUserDataRequest& request);
    UpdateUserDataResult UpdateUserData(const std::string& playFabId, const UpdateUserDataRequest& request);
    GetUserInventoryResult GetUserInventory(const std::string& playFabId);
    ModifyUserVirtualCurrencyResult AddUserVirtualCurrency(const std::string& playFabId,
                                                           const AddUserVirtualCurrencyRequest& request);
    ModifyUserVirtualCurrencyResult SubtractUserVirtualCurrency(const std::string& playFabId,
                                                                const SubtractUserVirtualCurrencyRequest& request);
    UpdateUserInventoryItemDataResult UpdateUserInventoryItemCustomData(
        const std::string& playFabId, const UpdateUserInventoryItemDataRequest& request);
    // Applies every currency and item change and writes the user data in one transaction, or
    // refuses the whole; a repeat of a request id gets the first answer, changing nothing.
    GrantAndUpdateUserDataResult GrantAndUpdateUserData(const std::string& playFabId,
                                                        const GrantAndUpdateUserDataRequest& request);
    ExecuteCloudScriptResult ExecuteCloudScript(const std::string& playFabId, const ExecuteCloudScriptRequest& request);
    WriteEventResponse WritePlayerEvent(const std::string& playFabId, const WriteClientPlayerEventRequest& request);
    GetRandomResultTablesResult GetRandomResultTables(const GetRandomResultTablesRequest& request);

    // Cloud-script functions by name; the built-in ones are registered at creation.
    void RegisterFunction(const std::string& name, CloudScriptFunction function);

    // Settings.
    void SetServerTimeSkew(engine::TimeSpan skew) { skew_ = skew; }
    engine::TimeSpan serverTimeSkew() const { return skew_; }
    void SetMaxChange(int64_t maxChange) { options_.maxChange = maxChange; }
    // The server clock: the wall clock plus the skew.
    DateTime ServerNow() const;
    // Forgets every player (a fresh, empty backend).
    void Reset();

    // Inspection and developer changes.
    std::vector<PlayerSummary> ListPlayers();
    std::vector<PlayerEventRecord> ReadPlayerEvents(const std::string& playFabId);
    ModifyUserVirtualCurrencyResult SetVirtualCurrency(const std::string& playFabId, const std::string& code,
                                                       int64_t balance);

    const std::filesystem::path& databasePath() const { return options_.databasePath; }
    LocalContent& content() { return content_; }

private:
    void Open();
    PlayerInventory InventoryOf(int64_t player);
    int64_t PlayerRow(const std::string& playFabId);
    // Writes (a null value removes) and removes user-data keys with the size checks; returns
    // the new data version.
    uint32_t WriteUserData(int64_t player, const std::map<std::string, std::optional<std::string>>& data,
                           const std::vector<std::string>& keysToRemove, bool isPublic);
    template <class F>
    auto Transact(F&& body) -> decltype(body());

    LocalBackendOptions options_;
    LocalContent content_;
    std::unique_ptr<SqliteDatabase> db_;
    std::map<std::string, CloudScriptFunction> functions_;
    engine::TimeSpan skew_;
};

}  // namespace platform::backend
