#pragma once
// The guest login to the game backend by a custom id kept on this device, the device-clock
// check against the server's, and the fetch of everything the game needs before the main
// screen: title data, account information, user data (with the settings restore) and
// inventory, reported into the login job as they arrive.
#include <functional>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Event.h"
#include "engine/core/tasks/Task.h"
#include "platform/backend/ClientModels.h"
#include "platform/backend/PlayFabError.h"

// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
class PlayFabLogInManager : public engine::Component {
public:
    static constexpr const char* GuestCustomIdPlayerPrefsKey = "GuestLoginCustomId";
    // Largest difference between the device clock and the server's that still fetches.
    static constexpr double kMaxClockDifferenceSeconds = 10;

    static PlayFabLogInManager* instance;

    // After a login has succeeded, right after the server time was requested.
    engine::Event<> onLoggedIn;
    // Set once every fetch step has succeeded; never cleared.
    bool isLoggedInAndFetchedAllData = false;
    // The login loading job, set by the start-up flow when it opens it (-1: none).
    int loginJobID = -1;

    void Login();
    void LoginAsOldGuest();
    void LoginAsNewGuest();
    void LogoutUser();
    // The fetch sequence; each step is awaited, and a failed one is retried once the device
    // is back online, or reported with the general error popup. True when every step succeeded.
    engine::Task<bool> FetchAllData();
    // The device-clock check: fetches when the clocks agree, else shows the device-time popup.
    void RetrieveServerTime();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoginSuccess(const platform::backend::LoginResult& result);
    void OnFirstTimeLoginSuccess(const platform::backend::LoginResult& result, const std::string& customId);
    void OnLoginFailure(const platform::backend::PlayFabError& error);
    void OnGetTimeSuccess(const platform::backend::GetTimeResult& result);
    void OnGetTimeFailure(const platform::backend::PlayFabError& error);
    // Progress into the login job, only while it is open.
    void ReportProgress(float progress);
    // One step of the fetch sequence until it succeeds; false once reported as an error.
    engine::Task<bool> FetchStep(std::string name, std::function<engine::Task<bool>()> step);

    bool fetching_ = false;
};
