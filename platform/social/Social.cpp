/*
 * Stands in for two social services by changing a little state in memory and appending a record of
 * each action. Facebook's Init and login finish in callbacks posted to the main thread, so their
 * state changes on a later frame, while logout, activation and app events take effect at once.
 * AppsFlyer does all its work directly and adds the current user id to each event. Both write
 * through SocialRecords, each to its own file.
 */
#include "engine/core/Application.h"
#include "engine/core/tasks/MainThread.h"
#include "platform/EngineService.h"
#include "platform/RandomId.h"
#include "platform/social/AppsFlyer.h"
#include "platform/social/Facebook.h"

namespace platform::social {

namespace {

// A path given by the caller is used as it is; the data folder serves only as the default.
std::filesystem::path DataFile(const std::filesystem::path& given, const char* name) {
    if (!given.empty()) return given;
    return std::filesystem::path(engine::Application::persistentDataPath()) / "social" / name;
}

}  // namespace

// The records are built from options_.file after the options have been moved in, which relies on
// options_ being declared before records_.
Facebook::Facebook(FacebookOptions options)
    : options_(std::move(options)), records_(DataFile(options_.file, "facebook.jsonl")) {
    // Made once here, so repeated logins on this instance sign in to the same user.
    if (options_.userId.empty()) options_.userId = RandomHexId(16);
}

Facebook& Facebook::Instance() { return EngineService<Facebook>::CurrentOrInstall(); }

Facebook& Facebook::Install(FacebookOptions options) {
    return EngineService<Facebook>::Install(std::make_shared<Facebook>(std::move(options)));
}

void Facebook::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
    (void)onHideUnity;
    if (initialized_ || initializing_) {
        if (onInitComplete) engine::MainThread::Post(std::move(onInitComplete));
        return;
    }
    initializing_ = true;
    engine::MainThread::PostAfterFrames(options_.initFrames, [this, onInitComplete = std::move(onInitComplete)] {
        // The flags and the record are set before the callback, so a callback that asks
        // IsInitialized gets true.
        initialized_ = true;
        initializing_ = false;
        records_.Append({.Kind = "init"});
        if (onInitComplete) onInitComplete();
    });
}

void Facebook::ActivateApp() {
    ++activations_;
    records_.Append({.Kind = "activate"});
}

void Facebook::LogInWithReadPermissions(std::vector<std::string> permissions,
                                        std::function<void(const LoginResult&)> callback) {
    (void)permissions;
    // The outcome is read when this task runs, so a SetLoginOutcome made after the call but before
    // that frame still applies.
    engine::MainThread::Post([this, callback = std::move(callback)] {
        LoginResult result;
        switch (options_.loginOutcome) {
        case LoginOutcome::Accept:
            // Each accepted login gets a new token for the same user. A cancelled or failed one
            // leaves an earlier token in place.
            token_ = AccessToken{RandomHexId(40), options_.userId};
            result.Token = token_;
            records_.Append({.Kind = "login", .Name = "accepted", .UserId = options_.userId});
            break;
        case LoginOutcome::Cancel:
            result.Cancelled = true;
            records_.Append({.Kind = "login", .Name = "cancelled"});
            break;
        case LoginOutcome::Error:
            result.Error = "Login failed: the service could not be reached";
            records_.Append({.Kind = "login", .Name = "error"});
            break;
        }
        if (callback) callback(result);
    });
}

void Facebook::LogOut() {
    token_.reset();
    records_.Append({.Kind = "logout"});
}

void Facebook::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const std::map<std::string, std::string>& parameters) {
    // A missing value is recorded as 0, so the record does not tell it from a real 0.
    records_.Append({.Kind = "app_event", .Name = name, .Value = valueToSum.value_or(0), .Values = parameters});
}

AppsFlyer::AppsFlyer(std::filesystem::path file) : records_(DataFile(file, "appsflyer.jsonl")) {}

AppsFlyer& AppsFlyer::Instance() { return EngineService<AppsFlyer>::CurrentOrInstall(); }

void AppsFlyer::setCustomerUserId(const std::string& userId) {
    userId_ = userId;
    records_.Append({.Kind = "user_id", .UserId = userId});
}

void AppsFlyer::sendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    // Events sent before setCustomerUserId carry an empty id, which the written line leaves out.
    records_.Append({.Kind = "event", .Name = name, .Values = values, .UserId = userId_});
}

}  // namespace platform::social
