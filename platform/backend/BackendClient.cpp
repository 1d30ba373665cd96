/*
 * Carries each backend call to a local backend in the same process and brings the answer back on a
 * later frame. The callback methods and the awaitable forms all pass through Send, which counts
 * the call, settles failures it can see at once and queues a delivery; the backend runs only when
 * that delivery does. Queued deliveries hold the shared State weakly, so destroying the client
 * drops pending answers. Apart from the login, a call needs an earlier login to have answered,
 * because that answer stores the player id that later calls take with them.
 */
#include "platform/backend/BackendClient.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/io/DataFolder.h"
#include "engine/core/tasks/MainThread.h"
#include "platform/EngineService.h"
#include "platform/backend/local/BackendFailure.h"
#include "platform/backend/local/LocalBackend.h"

namespace platform::backend {

// Once the constructor has finished, either backend or openError is set. Send relies on this: with
// no backend it takes openError as the answer and dereferences it.
struct BackendClient::State {
    std::unique_ptr<LocalBackend> backend;
    std::optional<PlayFabError> openError;
    std::string playFabId;
    std::string sessionTicket;
    int latencyFrames = 1;
    double latencyMs = 0;
    // A failure to hand out for one kind of call. It is active while count is above zero; at zero
    // the error stays stored but is ignored.
    struct Failure {
        int count = 0;
        PlayFabError error;
    };
    // Both arrays are indexed by the numeric value of BackendCall.
    std::array<Failure, kBackendCallKinds> failures{};
    std::array<int, kBackendCallKinds> counts{};
};

BackendClient::BackendClient(BackendClientOptions options) : state_(std::make_shared<State>()) {
    const std::string& dataFolder = engine::Application::persistentDataPath();
    // Only the lack of both paths is an error; an explicit database path works without a data
    // folder.
    if (options.databasePath.empty() && dataFolder.empty()) {
        // Without a data folder the default would be a database in whatever folder the game was started from.
        state_->openError = PlayFabError::Make(
            PlayFabErrorCode::InternalServerError,
            "The local game backend has no data folder: start the game with a data folder (--data DIR) or give "
            "the backend a database path");
        engine::Debug::LogError(state_->openError->ErrorMessage);
        // The client stays usable as an object without a backend, and its calls answer with
        // openError on a later frame.
        return;
    }
    LocalBackendOptions local;
    local.databasePath = options.databasePath.empty()
                             ? engine::DataFolder::File(dataFolder, engine::DataFolder::kBackendDatabase)
                             : options.databasePath;
    local.contentPath =
        options.contentPath.empty() ? std::filesystem::path(engine::Application::contentPath()) : options.contentPath;
    local.clock = std::move(options.clock);
    // A BackendFailure is kept as the answer for later calls instead of leaving the constructor;
    // an exception of another type still does leave it.
    try {
        state_->backend = std::make_unique<LocalBackend>(std::move(local));
    } catch (const BackendFailure& failure) {
        state_->openError = failure.error();
        engine::Debug::LogError("The local game backend could not be opened: " + failure.error().ErrorMessage);
    }
}

BackendClient::~BackendClient() = default;

BackendClient& BackendClient::Instance() {
    return EngineService<BackendClient>::CurrentOrInstall(BackendClientOptions{});
}

BackendClient& BackendClient::Install(BackendClientOptions options) {
    return EngineService<BackendClient>::Install(std::make_shared<BackendClient>(std::move(options)));
}

// The serve argument is a plain function pointer, so the lambdas given to it can capture nothing
// and get the player and request as arguments. Even an error known here goes through the queue, so
// no callback runs inside the call. The call is counted before the checks, so failed calls count
// too.
template <class Result, class Request>
void BackendClient::Send(BackendCall call, Request request,
                         Result (*serve)(LocalBackend&, const std::string&, const Request&),
                         ResultCallback<Result> onSuccess, ErrorCallback onError) {
    State& state = *state_;
    auto kind = static_cast<size_t>(call);
    ++state.counts[kind];
    // What the client knows at once; the backend itself answers when the request arrives.
    std::optional<PlayFabError> early;
    // The order of the checks matters. While offline an injected failure is not used up: after
    // FailNext with count 2, an offline call gets the connection error and the next two online
    // calls get the injected one. Injected failures come before the login check, so they also work
    // when logged out.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        early = PlayFabError::Make(PlayFabErrorCode::ConnectionError, "Cannot reach the game backend: no network");
    } else if (auto& failure = state.failures[kind]; failure.count > 0) {
        // Used up at sending, not at delivery, so two calls sent in the same frame take two
        // failures.
        --failure.count;
        early = failure.error;
    } else if (call != BackendCall::LoginWithCustomID && state.playFabId.empty()) {
        // The login is exempt because it supplies the id. The id is checked at sending, so a call
        // sent right after the first login, before its answer, fails here.
        early = PlayFabError::Make(PlayFabErrorCode::NotAuthenticated, "Must be logged in to call this method");
    }
    // The player id is copied now, so a logout or a login as another player before delivery
    // doesn't change whom the call is for.
    auto deliver = [weak = std::weak_ptr<State>(state_), player = state.playFabId, early, request = std::move(request),
                    serve, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        // An empty lock means the client is gone, and neither callback runs. Otherwise the lock
        // keeps the state alive through the callback, even if that callback destroys the client.
        auto live = weak.lock();
        if (!live) return;
        std::optional<PlayFabError> error = early;
        std::optional<Result> result;
        if (!error && !live->backend) error = live->openError;
        if (!error) {
            // Exceptions from the backend become error answers here and don't reach the main
            // thread's queue.
            try {
                result = serve(*live->backend, player, request);
            } catch (const BackendFailure& failure) {
                error = failure.error();
            } catch (const std::exception& e) {
                error = PlayFabError::Make(PlayFabErrorCode::InternalServerError, e.what());
            }
        }
        // Just one of result and error is set by now. The callbacks run outside the try block, so
        // an exception thrown by a caller's callback isn't taken for a backend failure and
        // answered a second time.
        if (result) {
            if (onSuccess) onSuccess(*result);
        } else if (onError) {
            onError(*error);
        }
    };
    if (state.latencyMs > 0) {
        engine::MainThread::PostAfterMs(state.latencyMs, std::move(deliver));
    } else {
        engine::MainThread::PostAfterFrames(state.latencyFrames, std::move(deliver));
    }
}

// Both callbacks hold a copy of the source and complete it with a response, so a backend failure
// reaches the awaiting code as a value with Error set, not as an exception.
template <class Result, class Request>
engine::Task<BackendResponse<Result>> BackendClient::Await(CallMember<Result, Request> call, Request request) {
    engine::TaskCompletionSource<BackendResponse<Result>> source;
    (this->*call)(
        std::move(request),
        [source](const Result& result) {
            source.TrySetResult(BackendResponse<Result>{result, std::nullopt});
        },
        [source](const PlayFabError& error) {
            source.TrySetResult(BackendResponse<Result>{std::nullopt, error});
        });
    return source.GetTask();
}

// Each call: its kind, how the local backend serves it, and its awaitable form.
#define TAVREK_BACKEND_CALL(Name, Request, Result, serveExpression)                                      \
    static_assert(BackendCall::Name < BackendCall::Count, "a call kind after BackendCall::Count");       \
    void BackendClient::Name(Request request, ResultCallback<Result> onSuccess, ErrorCallback onError) { \
        Send<Result, Request>(                                                                           \
            BackendCall::Name, std::move(request),                                                       \
            [](LocalBackend& backend, [[maybe_unused]] const std::string& player,                        \
               [[maybe_unused]] const Request& request) -> Result { return serveExpression; },           \
            std::move(onSuccess), std::move(onError));                                                   \
    }                                                                                                    \
    engine::Task<BackendResponse<Result>> BackendClient::Name##Async(Request request) {                  \
        return Await<Result, Request>(&BackendClient::Name, std::move(request));                         \
    }

// The last argument is pasted into a lambda where backend, player and request are in scope.
// GetTime ignores the player but still needs a login, since Send exempts only the login call.
// LoginWithCustomID is written by hand below because its success must also store credentials.
TAVREK_BACKEND_CALL(GetTime, GetTimeRequest, GetTimeResult, backend.GetTime())
TAVREK_BACKEND_CALL(GetAccountInfo, GetAccountInfoRequest, GetAccountInfoResult, backend.GetAccountInfo(player))
TAVREK_BACKEND_CALL(UpdateUserTitleDisplayName, UpdateUserTitleDisplayNameRequest, UpdateUserTitleDisplayNameResult,
                    backend.UpdateUserTitleDisplayName(player, request))
TAVREK_BACKEND_CALL(GetTitleData, GetTitleDataRequest, GetTitleDataResult, backend.GetTitleData(request))
TAVREK_BACKEND_CALL(GetUserData, GetUserDataRequest, GetUserDataResult, backend.GetUserData(player, request))
TAVREK_BACKEND_CALL(UpdateUserData, UpdateUserDataRequest, UpdateUserDataResult,
                    backend.UpdateUserData(player, request))
TAVREK_BACKEND_CALL(GetUserInventory, GetUserInventoryRequest, GetUserInventoryResult, backend.GetUserInventory(player))
TAVREK_BACKEND_CALL(AddUserVirtualCurrency, AddUserVirtualCurrencyRequest, ModifyUserVirtualCurrencyResult,
                    backend.AddUserVirtualCurrency(player, request))
TAVREK_BACKEND_CALL(SubtractUserVirtualCurrency, SubtractUserVirtualCurrencyRequest, ModifyUserVirtualCurrencyResult,
                    backend.SubtractUserVirtualCurrency(player, request))
TAVREK_BACKEND_CALL(UpdateUserInventoryItemCustomData, UpdateUserInventoryItemDataRequest,
                    UpdateUserInventoryItemDataResult, backend.UpdateUserInventoryItemCustomData(player, request))
TAVREK_BACKEND_CALL(ExecuteCloudScript, ExecuteCloudScriptRequest, ExecuteCloudScriptResult,
                    backend.ExecuteCloudScript(player, request))
TAVREK_BACKEND_CALL(WritePlayerEvent, WriteClientPlayerEventRequest, WriteEventResponse,
                    backend.WritePlayerEvent(player, request))
TAVREK_BACKEND_CALL(GetRandomResultTables, GetRandomResultTablesRequest, GetRandomResultTablesResult,
                    backend.GetRandomResultTables(request))
TAVREK_BACKEND_CALL(GrantAndUpdateUserData, GrantAndUpdateUserDataRequest, GrantAndUpdateUserDataResult,
                    backend.GrantAndUpdateUserData(player, request))

#undef TAVREK_BACKEND_CALL

void BackendClient::LoginWithCustomID(LoginWithCustomIDRequest request, ResultCallback<LoginResult> onSuccess,
                                      ErrorCallback onError) {
    // Stores the credentials before calling the caller's callback, so that callback can send
    // further calls at once. A failed login leaves earlier credentials as they were.
    auto loggedIn = [weak = std::weak_ptr<State>(state_), onSuccess = std::move(onSuccess)](const LoginResult& result) {
        if (auto live = weak.lock()) {
            live->playFabId = result.PlayFabId;
            live->sessionTicket = result.SessionTicket;
        }
        if (onSuccess) onSuccess(result);
    };
    Send<LoginResult, LoginWithCustomIDRequest>(
        BackendCall::LoginWithCustomID, std::move(request),
        [](LocalBackend& backend, const std::string&, const LoginWithCustomIDRequest& request) {
            return backend.LoginWithCustomID(request);
        },
        std::move(loggedIn), std::move(onError));
}

// Goes through the callback form, so the credentials are stored before the task gets its result.
engine::Task<BackendResponse<LoginResult>> BackendClient::LoginWithCustomIDAsync(LoginWithCustomIDRequest request) {
    return Await<LoginResult, LoginWithCustomIDRequest>(&BackendClient::LoginWithCustomID, std::move(request));
}

// Tests the ticket while Send tests the player id; the two must be set and cleared together to
// agree.
bool BackendClient::IsClientLoggedIn() const { return !state_->sessionTicket.empty(); }

// Calls already queued keep the id they took at sending, and a login still queued sets the
// credentials again when it succeeds.
void BackendClient::ForgetAllCredentials() {
    state_->playFabId.clear();
    state_->sessionTicket.clear();
}

const std::string& BackendClient::playFabId() const { return state_->playFabId; }

// Zero or less becomes 1, so an answer can't come in the same frame. The milliseconds are cleared
// because Send prefers them when positive.
void BackendClient::SetLatencyFrames(int frames) {
    state_->latencyFrames = std::max(frames, 1);
    state_->latencyMs = 0;
}

// Zero or a negative value goes back to the frame count set earlier. Deliveries already queued
// keep their delay.
void BackendClient::SetLatencyMs(double ms) { state_->latencyMs = ms; }

// Replaces what was set before instead of adding to it: 2 and then 1 leaves 1, and 0 cancels.
// BackendCall::Count is out of range, and at() throws.
void BackendClient::FailNext(BackendCall call, int count, PlayFabError error) {
    state_->failures.at(static_cast<size_t>(call)) = {count, std::move(error)};
}

// Does nothing when the backend could not be opened.
void BackendClient::SetServerTimeSkew(engine::TimeSpan skew) {
    if (state_->backend) state_->backend->SetServerTimeSkew(skew);
}

void BackendClient::SetMaxChange(int64_t maxChange) {
    if (state_->backend) state_->backend->SetMaxChange(maxChange);
}

// The credentials are cleared even without a backend. Call counts, latency and injected failures
// are kept.
void BackendClient::ResetBackend() {
    if (state_->backend) state_->backend->Reset();
    ForgetAllCredentials();
}

int BackendClient::CallCount(BackendCall call) const { return state_->counts.at(static_cast<size_t>(call)); }

// The state keeps ownership; the pointer must not be deleted or used after the client is gone.
LocalBackend* BackendClient::local() { return state_->backend.get(); }

}  // namespace platform::backend
