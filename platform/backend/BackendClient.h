#pragma once
// The game backend's client surface. Every call answers on the main thread on a later
// frame (never inside the call), through its success or error callback, or through the
// task of its awaitable form. With the network unreachable a call fails as a connection
// error; calls other than the login need a logged-in client.
//
// The embedded default serves the calls from the local backend (SQLite in the data
// folder, title data and drop tables from the content folder).
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/tasks/Task.h"
#include "engine/core/time/TimeSpan.h"
#include "platform/backend/ClientModels.h"
#include "platform/backend/PlayFabError.h"

namespace platform::backend {

class LocalBackend;

enum class BackendCall {
    LoginWithCustomID,
    GetTime,
    GetAccountInfo,
    UpdateUserTitleDisplayName,
    GetTitleData,
    GetUserData,
    UpdateUserData,
    GetUserInventory,
    AddUserVirtualCurrency,
    SubtractUserVirtualCurrency,
    UpdateUserInventoryItemCustomData,
    ExecuteCloudScript,
    WritePlayerEvent,
    GetRandomResultTables,
    GrantAndUpdateUserData,
    Count,  // not a call: the number of kinds; new calls go above it
};
constexpr size_t kBackendCallKinds = static_cast<size_t>(BackendCall::Count);

// The answer of an awaited call: a result or an error.
template <class T>
struct BackendResponse {
    std::optional<T> Result{};
    std::optional<PlayFabError> Error{};
    bool ok() const { return Result.has_value(); }
};

struct BackendClientOptions {
    // Default: backend/backend.db in the data folder; with neither, the client is not opened and
    // every call fails with the reason.
    std::filesystem::path databasePath{};
    std::filesystem::path contentPath{};   // default: the application's content folder
    UtcClock clock{};                      // the wall clock the server follows; default the system clock
};

class BackendClient {
public:
    template <class T>
    using ResultCallback = std::function<void(const T&)>;
    using ErrorCallback = std::function<void(const PlayFabError&)>;

    explicit BackendClient(BackendClientOptions options = {});
    ~BackendClient();
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;

    // The client of the running engine, made on first use with the default options and
    // ended with the engine.
    static BackendClient& Instance();
    // Replaces the running engine's client with one made with these options.
    static BackendClient& Install(BackendClientOptions options);

    void LoginWithCustomID(LoginWithCustomIDRequest request, ResultCallback<LoginResult> onSuccess,
                           ErrorCallback onError);
    void GetTime(GetTimeRequest request, ResultCallback<GetTimeResult> onSuccess, ErrorCallback onError);
    void GetAccountInfo(GetAccountInfoRequest request, ResultCallback<GetAccountInfoResult> onSuccess,
                        ErrorCallback onError);
    void UpdateUserTitleDisplayName(UpdateUserTitleDisplayNameRequest request,
                                    ResultCallback<UpdateUserTitleDisplayNameResult> onSuccess, ErrorCallback onError);
    void GetTitleData(GetTitleDataRequest request, ResultCallback<GetTitleDataResult> onSuccess, ErrorCallback onError);
    void GetUserData(GetUserDataRequest request, ResultCallback<GetUserDataResult> onSuccess, ErrorCallback onError);
    void UpdateUserData(UpdateUserDataRequest request, ResultCallback<UpdateUserDataResult> onSuccess,
                        ErrorCallback onError);
    void GetUserInventory(GetUserInventoryRequest request, ResultCallback<GetUserInventoryResult> onSuccess,
                          ErrorCallback onError);
    void AddUserVirtualCurrency(AddUserVirtualCurrencyRequest request,
                                ResultCallback<ModifyUserVirtualCurrencyResult> onSuccess, ErrorCallback onError);
    void SubtractUserVirtualCurrency(SubtractUserVirtualCurrencyRequest request,
                                     ResultCallback<ModifyUserVirtualCurrencyResult> onSuccess, ErrorCallback onError);
    void UpdateUserInventoryItemCustomData(UpdateUserInventoryItemDataRequest request,
                                           ResultCallback<UpdateUserInventoryItemDataResult> onSuccess,
                                           ErrorCallback onError);
    void ExecuteCloudScript(ExecuteCloudScriptRequest request, ResultCallback<ExecuteCloudScriptResult> onSuccess,
                            ErrorCallback onError);
    void WritePlayerEvent(WriteClientPlayerEventRequest request, ResultCallback<WriteEventResponse> onSuccess,
                          ErrorCallback onError);
    void GetRandomResultTables(GetRandomResultTablesRequest request,
                               ResultCallback<GetRandomResultTablesResult> onSuccess, ErrorCallback onError);
    void GrantAndUpdateUserData(GrantAndUpdateUserDataRequest request,
                                ResultCallback<GrantAndUpdateUserDataResult> onSuccess, ErrorCallback onError);

    // Awaitable forms.
    engine::Task<BackendResponse<LoginResult>> LoginWithCustomIDAsync(LoginWithCustomIDRequest request);
    engine::Task<BackendResponse<GetTimeResult>> GetTimeAsync(GetTimeRequest request = {});
    engine::Task<BackendResponse<GetAccountInfoResult>> GetAccountInfoAsync(GetAccountInfoRequest request = {});
    engine::Task<BackendResponse<UpdateUserTitleDisplayNameResult>> UpdateUserTitleDisplayNameAsync(
        UpdateUserTitleDisplayNameRequest request);
    engine::Task<BackendResponse<GetTitleDataResult>> GetTitleDataAsync(GetTitleDataRequest request);
    engine::Task<BackendResponse<GetUserDataResult>> GetUserDataAsync(GetUserDataRequest request = {});
    engine::Task<BackendResponse<UpdateUserDataResult>> UpdateUserDataAsync(UpdateUserDataRequest request);
    engine::Task<BackendResponse<GetUserInventoryResult>> GetUserInventoryAsync(GetUserInventoryRequest request = {});
    engine::Task<BackendResponse<ModifyUserVirtualCurrencyResult>> AddUserVirtualCurrencyAsync(
        AddUserVirtualCurrencyRequest request);
    engine::Task<BackendResponse<ModifyUserVirtualCurrencyResult>> SubtractUserVirtualCurrencyAsync(
        SubtractUserVirtualCurrencyRequest request);
    engine::Task<BackendResponse<UpdateUserInventoryItemDataResult>> UpdateUserInventoryItemCustomDataAsync(
        UpdateUserInventoryItemDataRequest request);
    engine::Task<BackendResponse<ExecuteCloudScriptResult>> ExecuteCloudScriptAsync(ExecuteCloudScriptRequest request);
    engine::Task<BackendResponse<WriteEventResponse>> WritePlayerEventAsync(WriteClientPlayerEventRequest request);
    engine::Task<BackendResponse<GetRandomResultTablesResult>> GetRandomResultTablesAsync(
        GetRandomResultTablesRequest request);
    engine::Task<BackendResponse<GrantAndUpdateUserDataResult>> GrantAndUpdateUserDataAsync(
        GrantAndUpdateUserDataRequest request);

    // Client-local state.
    bool IsClientLoggedIn() const;
    void ForgetAllCredentials();
    const std::string& playFabId() const;

    // Settings for tests. Latency: answers come this many frames, or (when ms > 0) this
    // many milliseconds of unscaled time, after the call; at least one frame.
    void SetLatencyFrames(int frames);
    void SetLatencyMs(double ms);
    // The next count calls of this kind fail with error, without reaching the backend.
    void FailNext(BackendCall call, int count, PlayFabError error);
    void SetServerTimeSkew(engine::TimeSpan skew);
    void SetMaxChange(int64_t maxChange);
    // Empties the backend (every player forgotten) and logs the client out.
    void ResetBackend();
    // Calls of this kind sent since the client was made.
    int CallCount(BackendCall call) const;
    // The local backend itself, for tests and tools; null when it could not be opened.
    LocalBackend* local();

private:
    struct State;
    template <class Result, class Request>
    void Send(BackendCall call, Request request, Result (*serve)(LocalBackend&, const std::string&, const Request&),
              ResultCallback<Result> onSuccess, ErrorCallback onError);
    template <class Result, class Request>
    using CallMember = void (BackendClient::*)(Request, ResultCallback<Result>, ErrorCallback);
    template <class Result, class Request>
    engine::Task<BackendResponse<Result>> Await(CallMember<Result, Request> call, Request request);

    std::shared_ptr<State> state_;
};

}  // namespace platform::backend
