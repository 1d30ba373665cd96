#pragma once
// The social platform's SDK: initialisation, app activation, login with a scripted outcome
// (accepted, cancelled or failed), the access token and user id of the login, logout, and app
// events. Calls are recorded in social/facebook.jsonl in the data folder (never the token) and
// in memory. Answers come on a later frame.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/social/SocialRecords.h"

namespace platform::social {

enum class LoginOutcome { Accept, Cancel, Error };

struct AccessToken {
    std::string TokenString{};
    std::string UserId{};
};

struct LoginResult {
    bool Cancelled = false;
    std::optional<std::string> Error{};
    std::optional<AccessToken> Token{};
};

struct FacebookOptions {
    std::filesystem::path file{};  // default: social/facebook.jsonl in the data folder
    int initFrames = 2;            // frames from Init to its completion
    std::string userId{};          // the account a login signs in to; default: made once per service
    LoginOutcome loginOutcome = LoginOutcome::Accept;
};

class Facebook {
public:
    explicit Facebook(FacebookOptions options = {});

    static Facebook& Instance();
    static Facebook& Install(FacebookOptions options);

    bool IsInitialized() const { return initialized_; }
    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity = {});
    void ActivateApp();

    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const LoginResult&)> callback);
    bool IsLoggedIn() const { return token_.has_value(); }
    std::optional<AccessToken> CurrentAccessToken() const { return token_; }
    void LogOut();

    void LogAppEvent(const std::string& name, std::optional<float> valueToSum = std::nullopt,
                     const std::map<std::string, std::string>& parameters = {});

    // Settings for tests.
    void SetLoginOutcome(LoginOutcome outcome) { options_.loginOutcome = outcome; }
    const SocialRecords& records() const { return records_; }
    std::vector<std::string> AppEvents() const { return records_.Names("app_event"); }
    int activations() const { return activations_; }

private:
    FacebookOptions options_;
    SocialRecords records_;
    bool initialized_ = false;
    bool initializing_ = false;
    int activations_ = 0;
    std::optional<AccessToken> token_;
};

}  // namespace platform::social
