/*
 * Answers the client calls of the backend from one SQLite database plus the title content. The
 * constructor opens, checks and upgrades the database, so the other methods can rely on db_ being
 * set. A call that touches the database runs its body through Transact, which commits the result
 * or rolls everything back and turns stray errors into BackendFailure. Inside, PlayerRow turns the
 * public player id into the row id the other tables use, and a PlayerInventory made for that row
 * carries currency and item changes. Grants and script functions share one table of kept answers,
 * which lets a repeated request get its first result.
 */
#include "platform/backend/local/LocalBackend.h"

#include <array>
#include <set>
#include <string_view>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/json/JsonParse.h"
#include "platform/backend/local/BackendFailure.h"
#include "platform/backend/local/CloudScriptContext.h"
#include "platform/backend/local/PlayerInventory.h"
#include "platform/RandomId.h"
#include "platform/backend/local/SchemaMigrations.h"
#include "platform/backend/local/SqliteDatabase.h"

namespace platform::backend {
namespace {

// A request value is turned into text and read back later: nesting the parser would refuse is refused here.
void RefuseTooDeep(const char* field, const Json& value) {
    if (engine::JsonTooDeep(value)) {
        throw BackendFailure(PlayFabErrorCode::InvalidParams, "Invalid input parameters",
                             {{field, {fmt::format("The {} is nested deeper than {} levels.", field,
                                                   engine::kMaxJsonDepth)}}});
    }
}

// The schema, one step per version: never edit a step that has shipped; add one.
constexpr const char* kSchemaV1 = R"sql(
CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    playfab_id TEXT NOT NULL UNIQUE,
    custom_id TEXT NOT NULL UNIQUE,
    created_ms INTEGER NOT NULL,
    last_login_ms INTEGER,
    display_name TEXT,
    data_version INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE user_data (
    player INTEGER NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    updated_ms INTEGER NOT NULL,
    public INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player, key)
) WITHOUT ROWID;
CREATE TABLE currencies (
    player INTEGER NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    code TEXT NOT NULL,
    balance INTEGER NOT NULL CHECK (balance >= 0),
    recharge_from_ms INTEGER NOT NULL,
    PRIMARY KEY (player, code)
) WITHOUT ROWID;
CREATE TABLE items (
    instance_id TEXT NOT NULL PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    item_id TEXT NOT NULL,
    remaining_uses INTEGER CHECK (remaining_uses > 0),
    custom_data TEXT,
    granted_ms INTEGER NOT NULL,
    UNIQUE (player, item_id)
);
CREATE TABLE events (
    id INTEGER PRIMARY KEY,
    event_id TEXT NOT NULL UNIQUE,
    player INTEGER NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    body TEXT NOT NULL,
    timestamp_ms INTEGER NOT NULL
);
CREATE INDEX events_by_player ON events (player, id);
)sql";

// The answers of grants by request id, for repeats.
constexpr const char* kSchemaV2 = R"sql(
CREATE TABLE grant_requests (
    player INTEGER NOT NULL REFERENCES players (id) ON DELETE CASCADE,
    request_id TEXT NOT NULL,
    request TEXT NOT NULL,
    result TEXT NOT NULL,
    created_ms INTEGER NOT NULL,
    PRIMARY KEY (player, request_id)
) WITHOUT ROWID;
)sql";

// The array's length is kSchemaVersion, so a new step and the raised version go together. More
// steps than the version do not compile; fewer do compile, but leave empty texts at the end.
constexpr std::array<std::string_view, LocalBackend::kSchemaVersion> kSchemaSteps{kSchemaV1, kSchemaV2};

// Marked noreturn so that a check can call it as a plain statement and the code after it may rely
// on the check having passed.
[[noreturn]] void RefuseParameter(const std::string& field, const std::string& problem) {
    throw BackendFailure(PlayFabErrorCode::InvalidParams, "Invalid input parameters", {{field, {problem}}});
}

DateTime FromMs(int64_t ms) { return FromUnixMs(ms); }
int64_t ToMs(DateTime time) { return ToUnixMs(time); }

[[noreturn]] void OpenFailure(const std::filesystem::path& path, const std::string& problem) {
    throw BackendFailure(PlayFabErrorCode::InternalServerError,
                         fmt::format("Backend database {}: {}", path.string(), problem));
}

}  // namespace

// content_ reads its path from the member options_, since the parameter has been moved from by
// then. options_ must therefore stay declared before content_ in the class.
LocalBackend::LocalBackend(LocalBackendOptions options)
    : options_(std::move(options)), content_(options_.contentPath), functions_(BuiltInCloudScriptFunctions()) {
    Open();
}

// Defined here because deleting the SqliteDatabase held by db_ needs its complete type.
LocalBackend::~LocalBackend() = default;

std::span<const std::string_view> LocalBackend::SchemaSteps() { return kSchemaSteps; }

// Opens the file, tests it for damage, brings the schema up to date and only then sets the
// connection's modes. Any failure after the open drops db_ again, so a half-prepared database is
// not kept.
void LocalBackend::Open() {
    const auto& path = options_.databasePath;
    std::error_code ec;
    // The error code only keeps this from throwing. A folder that could not be made shows up as
    // the failed open below, which names the path.
    if (!options_.readOnly && path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    try {
        db_ = std::make_unique<SqliteDatabase>(path, options_.readOnly);
    } catch (const SqliteError& e) {
        OpenFailure(path, std::string("cannot be opened (") + e.what() + ")");
    }
    // Lets a statement wait up to 5000 ms for a lock held by another connection before SQLite
    // reports it as busy.
    sqlite3_busy_timeout(db_->handle(), 5000);
    try {
        // Runs before the schema step so that a damaged file is not upgraded. SQLite answers one
        // row "ok" for a sound file and otherwise one row per problem, of which the first goes
        // into the message. The text is copied before Reset, which ends the read.
        auto& check = db_->Prepare("PRAGMA quick_check");
        check.Step();
        std::string verdict = check.Text(0);
        check.Reset();
        if (verdict != "ok") OpenFailure(path, "damaged (" + verdict + ")");
        SchemaMigrations schema(kSchemaSteps);
        // A read-only database cannot be upgraded, so its schema is only checked.
        if (options_.readOnly) {
            schema.Check(*db_);
        } else {
            schema.Upgrade(*db_);
            db_->Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
        }
    } catch (const SchemaProblem& e) {
        db_.reset();
        OpenFailure(path, e.what());
    } catch (const SqliteError& e) {
        db_.reset();
        OpenFailure(path, std::string("not a readable backend database (") + e.what() + ")");
    } catch (...) {
        // Also reached by the "damaged" refusal thrown inside the try, which passes on unchanged.
        db_.reset();
        throw;
    }
}

// Takes the row id, not the public id, so callers go through PlayerRow first and get
// AccountNotFound for an unknown player. The time is read once here and handed over with the
// limits.
PlayerInventory LocalBackend::InventoryOf(int64_t player) {
    return PlayerInventory(*db_, content_, player, ToMs(ServerNow()), options_.maxChange, options_.readOnly);
}

// Runs body inside one transaction and returns what it returns. SQLite refuses a BEGIN within a
// transaction, so a body must not call a method that opens its own; WritePlayerEvent tests for
// this and joins instead. Body must return a value, as the result is held in a variable across the
// COMMIT.
template <class F>
auto LocalBackend::Transact(F&& body) -> decltype(body()) {
    // IMMEDIATE takes the write lock at the start, so a balance read in the body cannot be changed
    // by another connection before the body writes it back. A failed BEGIN is caught apart from
    // the rest because there is nothing to roll back yet.
    try {
        // A reader takes no write lock; a read-only backend has nothing to commit.
        db_->Exec(options_.readOnly ? "BEGIN" : "BEGIN IMMEDIATE");
    } catch (const SqliteError& e) {
        throw BackendFailure(PlayFabErrorCode::InternalServerError, std::string("Backend database error: ") + e.what());
    }
    try {
        auto result = body();
        // A SELECT still standing on a row would keep its read open past the COMMIT, so every
        // statement is reset first. Bodies may therefore leave a finished loop without a Reset of
        // their own. The COMMIT is inside the try, so its failure is rolled back too.
        db_->ResetAll();
        db_->Exec("COMMIT");
        return result;
    } catch (...) {
        db_->ResetAll();
        try {
            db_->Exec("ROLLBACK");
        } catch (const SqliteError&) {
            // Already rolled back by SQLite itself.
        }
        // The inner handler has ended, so this throw raises the body's error again, to sort it by
        // type. A BackendFailure keeps its code and details, another std::exception becomes
        // InternalServerError with its text, and anything else passes on as it is.
        try {
            throw;
        } catch (const BackendFailure&) {
            throw;
        } catch (const std::exception& e) {
            throw BackendFailure(PlayFabErrorCode::InternalServerError, std::string("Backend error: ") + e.what());
        }
    }
}

// The skew is added at each reading, so logins, data records, grants and events without a
// timestamp of their own all follow the shifted clock.
DateTime LocalBackend::ServerNow() const { return UtcNow(options_.clock) + skew_; }

// Finds the row id behind a public player id or throws AccountNotFound, so callers need not test
// the result. The statement is reset on both ways out, and the column is read before the Reset.
int64_t LocalBackend::PlayerRow(const std::string& playFabId) {
    auto& select = db_->Prepare("SELECT id FROM players WHERE playfab_id = ?");
    select.Bind(1, playFabId);
    if (!select.Step()) {
        select.Reset();
        throw BackendFailure(PlayFabErrorCode::AccountNotFound, "User not found",
                             {{"PlayFabId", {"no account " + playFabId}}});
    }
    int64_t row = select.Int(0);
    select.Reset();
    return row;
}

// Finds the account by its custom id, or makes one when there is none and CreateAccount allows it.
// For an existing account CreateAccount is not looked at.
LoginResult LocalBackend::LoginWithCustomID(const LoginWithCustomIDRequest& request) {
    return Transact([&] {
        if (request.CustomId.empty()) {
            throw BackendFailure(PlayFabErrorCode::InvalidParams, "Invalid input parameters",
                                 {{"CustomId", {"The CustomId field is required."}}});
        }
        int64_t now = ToMs(ServerNow());
        LoginResult result;
        result.SessionTicket = RandomHexId(32);
        auto& select = db_->Prepare("SELECT id, playfab_id, last_login_ms FROM players WHERE custom_id = ?");
        select.Bind(1, request.CustomId);
        if (select.Step()) {
            int64_t row = select.Int(0);
            result.PlayFabId = select.Text(1);
            // Read before the UPDATE below replaces it, so the client gets the time of the login
            // before this one. It stays unset when the column is null.
            if (auto last = select.OptionalInt(2)) result.LastLoginTime = FromMs(*last);
            select.Reset();
            db_->Prepare("UPDATE players SET last_login_ms = ? WHERE id = ?").Bind(1, now).Bind(2, row).Run();
            return result;
        }
        select.Reset();
        if (!request.CreateAccount) {
            throw BackendFailure(PlayFabErrorCode::AccountNotFound, "User not found",
                                 {{"CustomId", {"no account has this custom id and CreateAccount is false"}}});
        }
        auto& taken = db_->Prepare("SELECT 1 FROM players WHERE playfab_id = ?");
        // Draws ids until one is free, since playfab_id is UNIQUE and a clash would fail the
        // INSERT. The transaction's write lock keeps the id free until then. SQLite does not
        // accept new bindings on a statement that has been stepped, so the Reset has to come
        // before the Bind.
        do {
            result.PlayFabId = RandomHexId(16);
            taken.Reset();
            taken.Bind(1, result.PlayFabId);
        } while (taken.Step());
        taken.Reset();
        db_->Prepare("INSERT INTO players (playfab_id, custom_id, created_ms, last_login_ms) VALUES (?, ?, ?, ?)")
            .Bind(1, result.PlayFabId)
            .Bind(2, request.CustomId)
            .Bind(3, now)
            .Bind(4, now)
            .Run();
        result.NewlyCreated = true;
        return result;
    });
}

GetTimeResult LocalBackend::GetTime() { return GetTimeResult{ServerNow()}; }

GetAccountInfoResult LocalBackend::GetAccountInfo(const std::string& playFabId) {
    return Transact([&] {
        auto& select = db_->Prepare("SELECT playfab_id, custom_id, created_ms, display_name FROM players WHERE id = ?");
        // PlayerRow throws for an unknown player, so the row is there to read and the result of
        // Step is not tested.
        select.Bind(1, PlayerRow(playFabId)).Step();
        GetAccountInfoResult result;
        auto& info = result.AccountInfo;
        info.PlayFabId = select.Text(0);
        info.CustomIdInfo = UserCustomIdInfo{select.Text(1)};
        info.Created = FromMs(select.Int(2));
        info.TitleInfo = UserTitleInfo{select.OptionalText(3), info.Created};
        select.Reset();
        return result;
    });
}

UpdateUserTitleDisplayNameResult LocalBackend::UpdateUserTitleDisplayName(
    const std::string& playFabId, const UpdateUserTitleDisplayNameRequest& request) {
    return Transact([&] {
        int64_t row = PlayerRow(playFabId);
        db_->Prepare("UPDATE players SET display_name = ? WHERE id = ?")
            .Bind(1, request.DisplayName)
            .Bind(2, row)
            .Run();
        return UpdateUserTitleDisplayNameResult{request.DisplayName};
    });
}

// An empty key list asks for all title data. A key without a value is left out of the result
// rather than refused, and a key listed twice is looked up once. No transaction is needed, as the
// values come from the content and not the database.
GetTitleDataResult LocalBackend::GetTitleData(const GetTitleDataRequest& request) {
    GetTitleDataResult result;
    auto keys = request.Keys.empty() ? content_.TitleDataKeys() : request.Keys;
    for (const auto& key : keys) {
        if (result.Data.contains(key)) continue;
        if (auto value = content_.TitleData(key)) result.Data[key] = std::move(*value);
    }
    return result;
}

GetUserDataResult LocalBackend::GetUserData(const std::string& playFabId, const GetUserDataRequest& request) {
    return Transact([&] {
        int64_t self = PlayerRow(playFabId);
        // An empty id and the caller's own id both mean the caller, who sees private records too.
        bool other = !request.PlayFabId.empty() && request.PlayFabId != playFabId;
        int64_t target = other ? PlayerRow(request.PlayFabId) : self;
        // Empty when no keys were named, which the loop below takes as a wish for all of them.
        std::set<std::string> wanted(request.Keys.begin(), request.Keys.end());
        GetUserDataResult result;
        // Another player's data shows only its public records.
        auto& select = db_->Prepare(
            "SELECT key, value, updated_ms, public FROM user_data WHERE player = ? AND (public = 1 OR ? = 0)");
        // The second value switches the filter: 0 makes "? = 0" true for every row, so private
        // records come along, while 1 leaves only rows with public = 1.
        select.Bind(1, target).Bind(2, int64_t{other});
        while (select.Step()) {
            std::string key = select.Text(0);
            if (!wanted.empty() && !wanted.contains(key)) continue;
            result.Data[key] = UserDataRecord{select.Text(1), FromMs(select.Int(2)),
                                              select.Int(3) ? UserDataPermission::Public : UserDataPermission::Private};
        }
        // This is the version of the player whose data was read, taken in the same transaction so
        // that it belongs to the records returned. It also counts writes to records the caller may
        // not see.
        auto& version = db_->Prepare("SELECT data_version FROM players WHERE id = ?");
        version.Bind(1, target).Step();
        result.DataVersion = static_cast<uint32_t>(version.Int(0));
        version.Reset();
        return result;
    });
}

// Stores and removes user data for a player row and returns the new data version. It must run
// inside the caller's transaction: the limits are checked as it goes and the key count only at the
// end, so a refusal relies on the rollback to undo the earlier writes.
uint32_t LocalBackend::WriteUserData(int64_t player, const std::map<std::string, std::optional<std::string>>& data,
                                     const std::vector<std::string>& keysToRemove, bool isPublic) {
    int64_t now = ToMs(ServerNow());
    auto remove = [&](const std::string& key) {
        db_->Prepare("DELETE FROM user_data WHERE player = ? AND key = ?").Bind(1, player).Bind(2, key).Run();
    };
    for (const auto& [key, value] : data) {
        // Limits count bytes, not characters, so a key with non-ASCII letters reaches them sooner.
        // The message shows a shortened key, as the refused one may be very long.
        if (key.empty() || key.size() > kMaxUserDataKeyBytes)
            RefuseParameter("Data", fmt::format("A key must have 1 to {} bytes; \"{:.40}\" has {}",
                                                kMaxUserDataKeyBytes, key, key.size()));
        // A key without a value is a removal; an empty text is a value and gets stored.
        if (!value) {
            remove(key);
            continue;
        }
        if (value->size() > kMaxUserDataValueBytes)
            RefuseParameter(key, fmt::format("The value has {} bytes, more than the {} allowed", value->size(),
                                             kMaxUserDataValueBytes));
        // An existing key is overwritten along with its permission, so a public record written
        // again with isPublic false becomes private. Grants pass false.
        db_->Prepare(
               "INSERT INTO user_data (player, key, value, updated_ms, public) VALUES (?, ?, ?, ?, ?) "
               "ON CONFLICT (player, key) DO UPDATE SET value = excluded.value, "
               "updated_ms = excluded.updated_ms, public = excluded.public")
            .Bind(1, player)
            .Bind(2, key)
            .Bind(3, *value)
            .Bind(4, now)
            .Bind(5, int64_t{isPublic})
            .Run();
    }
    // Removals come after the writes, so a key named in both ends up removed.
    for (const auto& key : keysToRemove) remove(key);
    // Counted after writes and removals, so a player at the limit can swap keys: adding one and
    // removing another in the same request leaves the count unchanged and passes.
    auto& count = db_->Prepare("SELECT count(*) FROM user_data WHERE player = ?");
    count.Bind(1, player).Step();
    int64_t keys = count.Int(0);
    count.Reset();
    if (keys > kMaxUserDataKeys)
        RefuseParameter("Data", fmt::format("A player may keep at most {} keys; this write makes {}",
                                            kMaxUserDataKeys, keys));
    // The version rises by one per call, however many keys were touched and even when none were.
    db_->Prepare("UPDATE players SET data_version = data_version + 1 WHERE id = ?").Bind(1, player).Run();
    auto& version = db_->Prepare("SELECT data_version FROM players WHERE id = ?");
    version.Bind(1, player).Step();
    auto dataVersion = static_cast<uint32_t>(version.Int(0));
    version.Reset();
    return dataVersion;
}

UpdateUserDataResult LocalBackend::UpdateUserData(const std::string& playFabId, const UpdateUserDataRequest& request) {
    return Transact([&] {
        int64_t row = PlayerRow(playFabId);
        // Any permission other than Public is stored as private.
        bool isPublic = request.Permission == UserDataPermission::Public;
        return UpdateUserDataResult{WriteUserData(row, request.Data, request.KeysToRemove, isPublic)};
    });
}

// Applies currency, items and user data as one grant and keeps the result under the request id.
// The same request sent again gets that result with Repeated set and changes nothing; the id with
// a different request is refused.
GrantAndUpdateUserDataResult LocalBackend::GrantAndUpdateUserData(const std::string& playFabId,
                                                                  const GrantAndUpdateUserDataRequest& request) {
    return Transact([&] {
        int64_t row = PlayerRow(playFabId);
        if (request.RequestId.empty() || request.RequestId.size() > kMaxRequestIdBytes)
            RefuseParameter("RequestId", fmt::format("The RequestId must have 1 to {} bytes", kMaxRequestIdBytes));
        if (request.VirtualCurrency.empty() && request.Items.empty() && request.Data.empty())
            RefuseParameter("VirtualCurrency", "The request grants and records nothing");
        // The request is compared as text with the one kept earlier. Changing how it is serialized
        // would make a repeat of an already kept request look like a different one.
        const std::string body = Json(request).dump();
        int64_t now = ToMs(ServerNow());
        // Drops this player's outdated answers before the lookup, so a repeat that comes later
        // than kRequestKeptMs counts as new and grants again. Answers kept for script functions
        // are in the same table and go with them.
        db_->Prepare("DELETE FROM grant_requests WHERE player = ? AND created_ms < ?")
            .Bind(1, row)
            .Bind(2, now - kRequestKeptMs)
            .Run();
        auto& earlier = db_->Prepare("SELECT request, result FROM grant_requests WHERE player = ? AND request_id = ?");
        earlier.Bind(1, row).Bind(2, request.RequestId);
        if (earlier.Step()) {
            std::string earlierBody = earlier.Text(0), earlierResult = earlier.Text(1);
            earlier.Reset();
            if (earlierBody != body)
                RefuseParameter("RequestId", "The RequestId " + request.RequestId + " was used for another request");
            // Repeated is set only on the returned copy; the stored result stays as it was first
            // given.
            auto result = engine::ParseJson<Json>(earlierResult).get<GrantAndUpdateUserDataResult>();
            result.Repeated = true;
            return result;
        }
        earlier.Reset();
        PlayerInventory inventory = InventoryOf(row);
        GrantAndUpdateUserDataResult result;
        // Each change yields the new balance or count for the result. If one is refused, the throw
        // undoes those before it as well.
        for (const auto& [code, delta] : request.VirtualCurrency)
            result.VirtualCurrency[code] = inventory.ChangeCurrency(code, delta);
        for (const auto& [itemId, delta] : request.Items) result.Items[itemId] = inventory.ChangeItemCount(itemId, delta);
        // Called even when the request has no Data, so a grant of currency alone also raises the
        // data version.
        result.DataVersion = WriteUserData(row, request.Data, {}, false);
        // Stored in the same transaction as the grant, so both are kept or neither is. A client
        // that lost the reply can send the request again without being paid twice.
        db_->Prepare(
               "INSERT INTO grant_requests (player, request_id, request, result, created_ms) VALUES (?, ?, ?, ?, ?)")
            .Bind(1, row)
            .Bind(2, request.RequestId)
            .Bind(3, body)
            .Bind(4, Json(result).dump())
            .Bind(5, now)
            .Run();
        return result;
    });
}

GetUserInventoryResult LocalBackend::GetUserInventory(const std::string& playFabId) {
    return Transact([&] {
        PlayerInventory inventory = InventoryOf(PlayerRow(playFabId));
        // Items, balances and recharge times are read in one transaction, so they describe the
        // same moment.
        GetUserInventoryResult result;
        result.Inventory = inventory.Items();
        result.VirtualCurrency = inventory.Balances();
        result.VirtualCurrencyRechargeTimes = inventory.RechargeTimes();
        return result;
    });
}

ModifyUserVirtualCurrencyResult LocalBackend::AddUserVirtualCurrency(const std::string& playFabId,
                                                                     const AddUserVirtualCurrencyRequest& request) {
    return Transact([&] {
        // Without this check a negative amount would turn the addition into a subtraction, as
        // ChangeCurrency takes signed changes.
        if (request.Amount < 0) {
            throw BackendFailure(PlayFabErrorCode::InvalidParams, "Invalid input parameters",
                                 {{"Amount", {"The Amount must not be negative."}}});
        }
        PlayerInventory inventory = InventoryOf(PlayerRow(playFabId));
        int balance = inventory.ChangeCurrency(request.VirtualCurrency, request.Amount);
        return ModifyUserVirtualCurrencyResult{playFabId, request.VirtualCurrency, request.Amount, balance};
    });
}

ModifyUserVirtualCurrencyResult LocalBackend::SubtractUserVirtualCurrency(
    const std::string& playFabId, const SubtractUserVirtualCurrencyRequest& request) {
    return Transact([&] {
        if (request.Amount < 0) {
            throw BackendFailure(PlayFabErrorCode::InvalidParams, "Invalid input parameters",
                                 {{"Amount", {"The Amount must not be negative."}}});
        }
        PlayerInventory inventory = InventoryOf(PlayerRow(playFabId));
        int balance = inventory.ChangeCurrency(request.VirtualCurrency, -int64_t{request.Amount});
        // The change is reported with its sign: subtracting 30 from 100 returns -30 and the
        // balance 70.
        return ModifyUserVirtualCurrencyResult{playFabId, request.VirtualCurrency, -request.Amount, balance};
    });
}

UpdateUserInventoryItemDataResult LocalBackend::UpdateUserInventoryItemCustomData(
    const std::string& playFabId, const UpdateUserInventoryItemDataRequest& request) {
    return Transact([&] {
        PlayerInventory inventory = InventoryOf(PlayerRow(playFabId));
        // A card's progress is the server's: only the card functions change it.
        if (content_.IsCard(inventory.Instance(request.ItemInstanceId).ItemId)) {
            // Keys to write and keys to remove are checked together, since removing a card key
            // alters the card just as much. One such key refuses the whole request; other keys of
            // a card stay open to the client.
            std::vector<std::string> keys = request.KeysToRemove;
            for (const auto& [key, value] : request.Data) keys.push_back(key);
            for (const auto& key : keys) {
                if (!PlayerInventory::IsCardKey(key)) continue;
                throw BackendFailure(PlayFabErrorCode::NotAuthorized,
                                     fmt::format("A client may not change {} of a card; the card functions do", key),
                                     {{key, {"written by the server only"}}});
            }
        }
        inventory.UpdateCustomData(request.ItemInstanceId, request.Data, request.KeysToRemove);
        return UpdateUserInventoryItemDataResult{};
    });
}

// Looks up a function by name and runs it with the player's inventory in one transaction. What the
// function changes, the answers it keeps and the event about the call are committed together or
// not at all.
ExecuteCloudScriptResult LocalBackend::ExecuteCloudScript(const std::string& playFabId,
                                                          const ExecuteCloudScriptRequest& request) {
    // Taken before the transaction starts, so the reported time includes any wait for the database
    // lock.
    auto started = std::chrono::steady_clock::now();
    return Transact([&] {
        int64_t row = PlayerRow(playFabId);
        RefuseTooDeep("FunctionParameter", request.FunctionParameter);
        auto function = functions_.find(request.FunctionName);
        if (function == functions_.end()) {
            throw BackendFailure(PlayFabErrorCode::CloudScriptNotFound,
                                 fmt::format("No function named {} was found to execute", request.FunctionName),
                                 {{"FunctionName", {request.FunctionName}}});
        }
        PlayerInventory inventory = InventoryOf(row);
        CloudScriptContext context(playFabId, inventory, content_);
        // A function's kept answers share the grants' table, under the function's name.
        const std::string prefix = request.FunctionName + ":";
        // The prefix keeps the ids of different functions apart: id "p1" of function "f" is kept
        // as "f:p1". Both callbacks hold references to locals or to this object, so they must not
        // be used after the body ends.
        context.SetKeptAnswers(
            {[&, row, prefix](const std::string& id, const std::string& body) -> std::optional<Json> {
                 auto& earlier =
                     db_->Prepare("SELECT request, result FROM grant_requests WHERE player = ? AND request_id = ?");
                 earlier.Bind(1, row).Bind(2, prefix + id);
                 if (!earlier.Step()) {
                     earlier.Reset();
                     return std::nullopt;
                 }
                 std::string earlierBody = earlier.Text(0), earlierResult = earlier.Text(1);
                 earlier.Reset();
                 // Text equality decides whether this is a repeat, so a function must build its
                 // body text the same way each time.
                 if (earlierBody != body) RefuseParameter("RequestId", "The id " + id + " was used for another request");
                 return engine::ParseJson<Json>(earlierResult);
             },
             [&, row, prefix](const std::string& id, const std::string& body, const Json& answer) {
                 // A plain INSERT: keeping a second answer under the same id breaks the primary
                 // key and fails the whole call. A function therefore has to ask for the earlier
                 // answer first.
                 db_->Prepare("INSERT INTO grant_requests (player, request_id, request, result, created_ms) "
                              "VALUES (?, ?, ?, ?, ?)")
                     .Bind(1, row)
                     .Bind(2, prefix + id)
                     .Bind(3, body)
                     .Bind(4, answer.dump())
                     .Bind(5, ToMs(ServerNow()))
                     .Run();
             }});
        ExecuteCloudScriptResult result;
        result.FunctionName = request.FunctionName;
        // A refusal thrown by the function leaves from here, so no result, log or event comes of
        // that call.
        result.FunctionResult = function->second(context, request.FunctionParameter);
        result.Logs = context.TakeLogs();
        if (request.GeneratePlayStreamEvent) {
            // Joins the transaction already open here instead of starting another.
            WritePlayerEvent(playFabId, {"player_executed_cloudscript",
                                         Json{{"FunctionName", request.FunctionName},
                                              {"FunctionParameter", request.FunctionParameter}},
                                         std::nullopt});
        }
        result.ExecutionTimeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return result;
    });
}

WriteEventResponse LocalBackend::WritePlayerEvent(const std::string& playFabId,
                                                  const WriteClientPlayerEventRequest& request) {
    // Kept as a lambda so that the same steps can run in a new transaction or in the one already
    // open. sqlite3_get_autocommit is nonzero only while no transaction is open, and that decides
    // between the two.
    auto write = [&] {
        if (request.EventName.empty() || !(request.Body.is_object() || request.Body.is_null())) {
            throw BackendFailure(
                PlayFabErrorCode::InvalidParams, "Invalid input parameters",
                {{request.EventName.empty() ? "EventName" : "Body",
                  {request.EventName.empty() ? "The EventName field is required." : "The Body must be an object."}}});
        }
        RefuseTooDeep("Body", request.Body);
        WriteEventResponse response{RandomHexId(32)};
        // A null body is stored as "{}", so that ReadPlayerEvents finds JSON it can parse. The
        // event's time is the request's own when it gives one, otherwise the server's.
        db_->Prepare("INSERT INTO events (event_id, player, name, body, timestamp_ms) VALUES (?, ?, ?, ?, ?)")
            .Bind(1, response.EventId)
            .Bind(2, PlayerRow(playFabId))
            .Bind(3, request.EventName)
            .Bind(4, request.Body.is_null() ? std::string("{}") : request.Body.dump())
            .Bind(5, ToMs(request.Timestamp.value_or(ServerNow())))
            .Run();
        return response;
    };
    // Also called by a cloud script, inside its transaction.
    return sqlite3_get_autocommit(db_->handle()) ? Transact(write) : write();
}

GetRandomResultTablesResult LocalBackend::GetRandomResultTables(const GetRandomResultTablesRequest& request) {
    GetRandomResultTablesResult result;
    for (const auto& id : request.TableIDs) {
        // An unknown table id is left out of the result instead of failing the request.
        if (const auto* table = content_.DropTable(id)) result.Tables[id] = *table;
    }
    return result;
}

// Replaces a function that already has the name, built-in ones included.
void LocalBackend::RegisterFunction(const std::string& name, CloudScriptFunction function) {
    functions_[name] = std::move(function);
}

void LocalBackend::Reset() {
    Transact([&] {
        // The tables that refer to players are emptied before players itself, so the order holds
        // whether or not the foreign keys cascade. The schema and its version stay.
        db_->Exec(
            "DELETE FROM grant_requests; DELETE FROM events; DELETE FROM items; DELETE FROM currencies; DELETE FROM user_data; "
            "DELETE FROM players;");
        return 0;
    });
}

std::vector<PlayerSummary> LocalBackend::ListPlayers() {
    return Transact([&] {
        std::vector<PlayerSummary> players;
        // The row id gives the order in which the accounts were made.
        auto& select = db_->Prepare(
            "SELECT playfab_id, custom_id, created_ms, last_login_ms, display_name FROM players ORDER BY id");
        while (select.Step()) {
            PlayerSummary player{select.Text(0), select.Text(1), FromMs(select.Int(2)), std::nullopt,
                                 select.OptionalText(4)};
            // Stays unset for a player whose row has no login time.
            if (auto last = select.OptionalInt(3)) player.LastLogin = FromMs(*last);
            players.push_back(std::move(player));
        }
        return players;
    });
}

std::vector<PlayerEventRecord> LocalBackend::ReadPlayerEvents(const std::string& playFabId) {
    return Transact([&] {
        std::vector<PlayerEventRecord> events;
        // Ordered by row id, which is the order of writing. Timestamps may come from the request,
        // so they need not rise along the list.
        auto& select =
            db_->Prepare("SELECT event_id, name, body, timestamp_ms FROM events WHERE player = ? ORDER BY id");
        select.Bind(1, PlayerRow(playFabId));
        while (select.Step()) {
            events.push_back({select.Text(0), select.Text(1), engine::ParseJson<Json>(select.Text(2)), FromMs(select.Int(3))});
        }
        return events;
    });
}

ModifyUserVirtualCurrencyResult LocalBackend::SetVirtualCurrency(const std::string& playFabId, const std::string& code,
                                                                 int64_t balance) {
    return Transact([&] {
        PlayerInventory inventory = InventoryOf(PlayerRow(playFabId));
        // Read before SetCurrency, in the same transaction, so that the change can be reported:
        // setting 500 to 200 returns -300 and the balance 200.
        int before = inventory.Balance(code);
        int after = inventory.SetCurrency(code, balance);
        return ModifyUserVirtualCurrencyResult{playFabId, code, after - before, after};
    });
}

}  // namespace platform::backend
