/*
 * Logs the player in as a guest, compares the device clock with the server and then loads the
 * player's data. Login uses the saved guest id or makes a new one; both ways lead on success to
 * RetrieveServerTime, and an acceptable clock difference leads on to FetchAllData. That runs its
 * steps one after another through FetchStep, which waits out a lost connection and retries.
 * Replies come back through callbacks, and progress goes to the scene controller's login job from
 * 0.2 after login to 0.7 after the inventory.
 */
#include "game/foundation/player/PlayFabLogInManager.h"

#include <cmath>

#include "engine/core/time/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/Prefs.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/PersistentInstance.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/PopupDeviceTimeInvalid.h"
#include "game/home/PopupError.h"
#include "platform/backend/BackendClient.h"

namespace {

using engine::Debug;
using engine::Prefs;
using platform::backend::BackendClient;

}  // namespace

PlayFabLogInManager* PlayFabLogInManager::instance = nullptr;

void PlayFabLogInManager::Awake() { ClaimPersistentInstance(instance, *this); }

void PlayFabLogInManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

// ---- login ----

void PlayFabLogInManager::Login() {
    if (Prefs::HasKey(GuestCustomIdPlayerPrefsKey)) {
        Debug::Log("AutoLogin: Attempting auto-login as guest.");
        LoginAsOldGuest();
    } else {
        Debug::Log("No CustomId found in PlayerPrefs for auto-login. Login with new guest account.");
        LoginAsNewGuest();
    }
}

void PlayFabLogInManager::LoginAsOldGuest() {
    // Login has already checked this, but the method can also be called directly.
    if (!Prefs::HasKey(GuestCustomIdPlayerPrefsKey)) {
        Debug::Log("No CustomId found in PlayerPrefs for login.");
        return;
    }
    // The reply may come after this object is destroyed, so the callbacks hold a reference they
    // can test instead of a bare this.
    engine::Ref<PlayFabLogInManager> self(this);
    // CreateAccount is false so that a saved id the server does not know is reported as a failure,
    // not turned into a fresh, empty account.
    BackendClient::Instance().LoginWithCustomID(
        {.CustomId = Prefs::GetString(GuestCustomIdPlayerPrefsKey), .CreateAccount = false},
        [self](const auto& result) { if (self) self->OnLoginSuccess(result); },
        [self](const auto& error) { if (self) self->OnLoginFailure(error); });
}

void PlayFabLogInManager::LoginAsNewGuest() {
    // The id travels with the success callback and is saved there. A failed attempt therefore
    // leaves nothing behind, and the next Login starts again as a new guest.
    const std::string customId = engine::NewGuid();
    engine::Ref<PlayFabLogInManager> self(this);
    BackendClient::Instance().LoginWithCustomID(
        {.CustomId = customId, .CreateAccount = true},
        [self, customId](const auto& result) { if (self) self->OnFirstTimeLoginSuccess(result, customId); },
        [self](const auto& error) { if (self) self->OnLoginFailure(error); });
}

void PlayFabLogInManager::LogoutUser() {
    // Without the saved id, the next Login creates a new guest account.
    Prefs::DeleteKey(GuestCustomIdPlayerPrefsKey);
    BackendClient::Instance().ForgetAllCredentials();
}

void PlayFabLogInManager::OnLoginSuccess(const platform::backend::LoginResult& result) {
    Debug::Log("Login successful! PlayFabId: " + result.PlayFabId);
    ReportProgress(0.2f);
    RetrieveServerTime();
    // Listeners run when the login is done but the clock check and the fetch may still be pending;
    // isLoggedInAndFetchedAllData marks the end of those.
    onLoggedIn.Invoke();
}

void PlayFabLogInManager::OnFirstTimeLoginSuccess(const platform::backend::LoginResult& result,
                                                  const std::string& customId) {
    // The new id already belongs to an account, so it must not be saved, or this player would
    // share that account. The credentials are dropped and another id is tried.
    if (!result.NewlyCreated) {
        Debug::Log("Login successful but account already exist! PlayFabId: " + result.PlayFabId +
                   " Try another customID again!");
        LogoutUser();
        LoginAsNewGuest();
        return;
    }
    Debug::Log("Login successful! PlayFabId: " + result.PlayFabId);
    if (!customId.empty()) {
        Debug::Log("OnLoginSuccess: Saving CustomId.");
        Prefs::SetString(GuestCustomIdPlayerPrefsKey, customId);
        Prefs::Save();
    }
    ReportProgress(0.2f);
    RetrieveServerTime();
    onLoggedIn.Invoke();
}

void PlayFabLogInManager::OnLoginFailure(const platform::backend::PlayFabError& error) {
    Debug::LogError("Login failed: " + error.ErrorMessage);
    // No retry reads a data file that cannot be opened: the player is told at once.
    if (!BackendClient::Instance().local() && PopupError::instance)
        PopupError::instance->ShowDataUnreadablePopup(error.ErrorMessage);
}

// ---- clock check ----

void PlayFabLogInManager::RetrieveServerTime() {
    engine::Ref<PlayFabLogInManager> self(this);
    BackendClient::Instance().GetTime(
        {}, [self](const auto& result) { if (self) self->OnGetTimeSuccess(result); },
        [self](const auto& error) { if (self) self->OnGetTimeFailure(error); });
}

void PlayFabLogInManager::OnGetTimeSuccess(const platform::backend::GetTimeResult& result) {
    const engine::DateTime local = engine::DateTime::UtcNow();
    // Positive when the device clock is behind: server 12:02:00 and device 12:00:00 give 120. The
    // limit below applies to both directions.
    const double difference = (result.Time - local).TotalSeconds();
    Debug::Log(engine::Format("Server Time: {0}, Local Time: {1}, Seconds Difference: {2}", result.Time, local,
                              difference));
    ReportProgress(0.3f);
    if (std::abs(difference) <= kMaxClockDifferenceSeconds) {
        FetchAllData();
        return;
    }
    // Nothing is fetched from here while the clock is off, so the progress stays at 0.3 and the
    // player sees the popup instead.
    if (PopupDeviceTimeInvalid::instance) PopupDeviceTimeInvalid::instance->EnableContainer(true);
}

void PlayFabLogInManager::OnGetTimeFailure(const platform::backend::PlayFabError& error) {
    Debug::LogError("Error retrieving server time: " + error.GenerateErrorReport());
}

// ---- fetch sequence ----

void PlayFabLogInManager::ReportProgress(float progress) {
    auto* controller = SceneController::instance;
    // Progress is optional: a negative job id, a finished job or no controller skips the report,
    // and the login goes on regardless.
    if (controller && loginJobID >= 0 && controller->IsJobExist(loginJobID))
        controller->UpdateJobProgress(loginJobID, progress);
}

// Runs one step until it succeeds or fails while online. The name and the step are taken by value
// so that the coroutine owns them across its suspensions.
engine::Task<bool> PlayFabLogInManager::FetchStep(std::string name, std::function<engine::Task<bool>()> step) {
    while (true) {
        if (co_await step()) co_return true;
        auto* internet = InternetManager::instance;
        // Offline, the failure is put down to the network and the step is repeated without an
        // error popup. With a connection, or with no InternetManager to ask, it is final.
        if (internet && !internet->CheckInternetConnection(false)) {
            Debug::LogWarning("Fetching " + name + " failed offline; it is retried once the network is back");
            // The instance is read again on each pass because the manager may be destroyed during
            // the wait; the loop then ends and the step is tried once more.
            while (InternetManager::instance && !InternetManager::instance->internetConnected())
                co_await engine::Yield();
            continue;
        }
        Debug::LogError("Fetching " + name + " failed; the login cannot go on");
        if (PopupError::instance) PopupError::instance->EnableGeneralErrorPopup(true);
        co_return false;
    }
}

engine::Task<bool> PlayFabLogInManager::FetchAllData() {
    if (fetching_) co_return false;  // the device-time popup's button while a sequence runs
    fetching_ = true;
    auto* titleData = PlayFabTitleDataManager::instance;
    auto* userData = PlayFabUserDataManager::instance;
    bool ok = titleData && userData;
    if (!ok) Debug::LogError("Fetching needs the title-data and player-data managers");
    // The && skips the remaining steps after a failure but still lets control reach the reset of
    // fetching_ below. If the inventory fails, for example, progress stays at 0.6 and the result
    // is false.
    ok = ok && co_await FetchStep("title data", [titleData] { return titleData->GetRequiredTitleData(); });
    if (ok) ReportProgress(0.4f);
    ok = ok && co_await FetchStep("account info", [userData] { return userData->FetchAccountInfo(); });
    if (ok) ReportProgress(0.5f);
    ok = ok && co_await FetchStep("user data", [userData] { return userData->FetchUserData(); });
    if (ok) ReportProgress(0.6f);
    ok = ok && co_await FetchStep("inventory", [userData] { return userData->FetchInventory(); });
    if (ok) {
        ReportProgress(0.7f);
        // Set only when all four steps have succeeded, so other code can take it as a sign that
        // the data is complete.
        isLoggedInAndFetchedAllData = true;
    }
    // Cleared after success and failure alike; otherwise a later call would return false at once
    // and the fetch could not be repeated.
    fetching_ = false;
    co_return ok;
}
