// The guest login, the device-clock check and the fetch sequence against the local backend.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/text/Strings.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

namespace login_test {
namespace {

using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;

// Runs the guest login from the first request to the last fetch against the local backend, with
// clock skew, failing calls and a lost network thrown in. The flow logs in, compares the device
// clock with the server's, then fetches title data, account info, user data and inventory one
// after another before isLoggedInAndFetchedAllData goes up. LogIn is used where the flow should
// finish, StartLogIn where it should stop on the way. How far it got is read from the log order,
// the backend's call counts and the popups.
class GuestLogin : public PlayerDataFixture {
protected:
    // Index of the first log line holding the text, or -1.
    int LineOf(const std::string& text) {
        const auto& entries = logs().Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].message.find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(GuestLogin, NewGuestCreatesAnAccountFetchesInOrderAndReturnsWithTheKeptId) {
    LogIn();
    EXPECT_TRUE(logs().Contains("No CustomId found in PlayerPrefs for auto-login. Login with new guest account."));
    EXPECT_TRUE(logs().Contains("OnLoginSuccess: Saving CustomId."));
    const std::string customId = engine::Prefs::GetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey);
    // The usual text form of a GUID: 36 characters with the first dash at index 8.
    EXPECT_EQ(customId.size(), 36u);
    EXPECT_EQ(customId[8], '-');
    const std::string playFabId = data().playFabID;
    EXPECT_FALSE(playFabId.empty());
    EXPECT_EQ(data().linkedAccountCustomID, customId);

    // Title data, account, user data, inventory: each step after the one before.
    const int steps[] = {LineOf("Login successful! PlayFabId: " + playFabId), LineOf("Server Time: "),
                         LineOf("Title Data for key 'BattleStagesData'"),
                         LineOf("Successfully got account info from PlayFab! PlayFabID: " + playFabId),
                         LineOf("Got user data"), LineOf("Successfully got inventory from PlayFab!")};
    for (size_t i = 0; i < std::size(steps); ++i) {
        // Needed beside the order check: a missing first line would be -1, and whatever came next
        // would still be greater.
        EXPECT_GE(steps[i], 0) << "step " << i;
        if (i > 0) {
            EXPECT_GT(steps[i], steps[i - 1]) << "step " << i;
        }
    }
    EXPECT_EQ(data().ReadRewardItemAmount("currency_energy"), 10);
    EXPECT_TRUE(data().userData.has_value());
    EXPECT_FALSE(data().IsUserDataHasKey("PlayerPrefsBackup"));

    Relaunch();
    // The first login wrote the saving line that must not appear this time.
    logs().Clear();
    LogIn();
    EXPECT_TRUE(logs().Contains("AutoLogin: Attempting auto-login as guest."));
    EXPECT_FALSE(logs().Contains("OnLoginSuccess: Saving CustomId."));
    EXPECT_EQ(data().playFabID, playFabId);
    EXPECT_EQ(engine::Prefs::GetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey), customId);
}

TEST_F(GuestLogin, AFreshIdThatAlreadyHasAnAccountIsDiscardedForAnother) {
    // The seed makes the next GUID predictable. The id drawn here is given an account, and seeding
    // with 7 again makes the login draw that same id.
    engine::Random::InitState(7);
    const std::string taken = engine::NewGuid();
    auto created = backend().LoginWithCustomIDAsync({.CustomId = taken, .CreateAccount = true});
    ASSERT_TRUE(RunUntil([&] { return created.IsCompleted(); }));
    // Drops the session opened by creating that account, so the login under test starts without
    // one.
    backend().ForgetAllCredentials();
    engine::Random::InitState(7);  // the login draws the same id first

    LogIn();
    EXPECT_TRUE(logs().Contains("Login successful but account already exist! PlayFabId: " + created.Result().Result->PlayFabId +
                                " Try another customID again!"));
    const std::string kept = engine::Prefs::GetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey);
    // The stored id must be the one of the new account. Keeping the taken one would put this
    // player into somebody else's account at the next start.
    EXPECT_NE(kept, taken);
    EXPECT_NE(data().playFabID, created.Result().Result->PlayFabId);
    EXPECT_EQ(data().linkedAccountCustomID, kept);
}

TEST_F(GuestLogin, AClockTenSecondsOffStillFetchesElevenShowsTheDeviceTimePopup) {
    // A difference of 10 seconds is still accepted and 11 is not. The second skew is negative, so
    // a server clock behind the device's counts as well.
    backend().SetServerTimeSkew(engine::TimeSpan::FromSeconds(10));
    LogIn();
    EXPECT_FALSE(deviceTimePopupShown());

    Relaunch();
    backend().SetServerTimeSkew(engine::TimeSpan::FromSeconds(-11));
    StartLogIn();
    ASSERT_TRUE(RunUntil([] { return PopupDeviceTimeInvalid::instance->IsContainerShown(); }, 5));
    RunFor(1);
    EXPECT_FALSE(login().isLoggedInAndFetchedAllData);
    // Title data is the first fetch, so no call for it means that nothing was fetched. The count
    // is that of the relaunched game; the first login did fetch it.
    EXPECT_EQ(Calls(BackendCall::GetTitleData), 0);

    // In a player's game the developer button does nothing; the retry checks the clocks again.
    auto& popup = *PopupDeviceTimeInvalid::instance;
    popup.OnClick_Debug_ForceCloseContainerAndStartGame();
    RunFor(1);
    EXPECT_TRUE(deviceTimePopupShown());
    EXPECT_EQ(Calls(BackendCall::GetTitleData), 0);
    // The click hides the popup at once and the answer from the server decides whether it returns,
    // so the wait below doesn't end on the old popup.
    popup.OnClick_RetryTimeCheck();
    ASSERT_TRUE(RunUntil([] { return PopupDeviceTimeInvalid::instance->IsContainerShown(); }, 5))
        << "still off: the popup comes back";
    EXPECT_EQ(Calls(BackendCall::GetTitleData), 0);
    // With the clocks in agreement the same retry button lets the login go on to the end, with no
    // new start.
    backend().SetServerTimeSkew(engine::TimeSpan::FromSeconds(0));
    popup.OnClick_RetryTimeCheck();
    EXPECT_FALSE(deviceTimePopupShown());
    ASSERT_TRUE(RunUntil([] { return PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; }, 10));
}

TEST_F(GuestLogin, TheDeveloperButtonOfADeveloperBuildGoesOnAsIfTheClocksAgreed) {
    backend().SetServerTimeSkew(engine::TimeSpan::FromSeconds(-11));
    // This flag is all that differs from the test above, where the same button did nothing.
    PopupDeviceTimeInvalid::instance->developerBuild = true;
    StartLogIn();
    ASSERT_TRUE(RunUntil([] { return PopupDeviceTimeInvalid::instance->IsContainerShown(); }, 5));
    PopupDeviceTimeInvalid::instance->OnClick_Debug_ForceCloseContainerAndStartGame();
    EXPECT_FALSE(deviceTimePopupShown());
    // The skew is still -11 here, so the fetches went ahead despite it.
    ASSERT_TRUE(RunUntil([] { return PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; }, 10));
}

TEST_F(GuestLogin, LoginAndServerTimeFailuresStopWithTheirLogs) {
    backend().FailNext(BackendCall::LoginWithCustomID, 1, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "down"));
    StartLogIn();
    RunFor(1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Login failed: down"));
    // No id is stored for a login that failed, so the next try begins as a new guest.
    EXPECT_FALSE(engine::Prefs::HasKey(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey));

    // The login itself succeeds this time, and the flow stops one step later, at the server time.
    backend().FailNext(BackendCall::GetTime, 1, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "no time"));
    StartLogIn();
    RunFor(1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Error retrieving server time: no time"));
    EXPECT_FALSE(login().isLoggedInAndFetchedAllData);
    EXPECT_EQ(Calls(BackendCall::GetTitleData), 0);
}

// A step that fails online is reported with the general error popup; the flag stays down and
// the later steps are not run.
TEST_F(GuestLogin, AFailedFetchStepIsReportedAndNeverSkipped) {
    // In the order the login runs them, so everything after the failing index is a step that must
    // not run.
    const BackendCall steps[] = {BackendCall::GetTitleData, BackendCall::GetAccountInfo, BackendCall::GetUserData,
                                 BackendCall::GetUserInventory};
    for (size_t failing = 0; failing < std::size(steps); ++failing) {
        SCOPED_TRACE(failing);
        if (failing > 0) Relaunch();
        // A popup left open by the round before would end the wait below before this round's
        // failure.
        PopupError::instance->EnableGeneralErrorPopup(false);
        // Compared with the counts after the failure, so calls made before this round don't
        // matter.
        const int before[] = {Calls(steps[0]), Calls(steps[1]), Calls(steps[2]), Calls(steps[3])};
        backend().FailNext(steps[failing], 1, PlayFabError::Make(PlayFabErrorCode::InternalServerError, "broken"));
        StartLogIn();
        ASSERT_TRUE(RunUntil([] { return PopupError::instance->isPopupShown(); }, 10));
        // Gives a flow that wrongly carried on the time to make its next call.
        RunFor(1);
        EXPECT_FALSE(login().isLoggedInAndFetchedAllData);
        for (size_t later = failing + 1; later < std::size(steps); ++later)
            EXPECT_EQ(Calls(steps[later]), before[later]) << "step " << later << " ran";
    }
}

TEST_F(GuestLogin, AStepThatFailsOfflineIsRetriedOnceTheNetworkIsBack) {
    // The delay keeps the login from finishing before the listener is added, and the fetch from
    // finishing before the network is cut.
    backend().SetLatencyMs(200);
    StartLogIn();
    bool loggedIn = false;
    login().onLoggedIn.Add([&] { loggedIn = true; });
    ASSERT_TRUE(RunUntil([&] { return loggedIn; }, 5));
    SetReachable(false);  // the network drops as the fetch starts
    RunFor(2);
    EXPECT_TRUE(InternetManager::instance->isPopupShown());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "failed offline; it is retried once the network is back"));
    EXPECT_FALSE(login().isLoggedInAndFetchedAllData);

    SetReachable(true);
    // The network coming back is followed by the player's retry; together they let the waiting
    // step run again and the rest after it.
    InternetManager::instance->ButtonRetry();
    ASSERT_TRUE(RunUntil([] { return PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; }, 10));
    // A step lost to the network shows the connection popup and not the general error one.
    EXPECT_FALSE(errorPopupShown());
}

}  // namespace
}  // namespace login_test
