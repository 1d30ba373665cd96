// The road from the title's Start button through the guest login to the player's data: the
// login job's progress, grants and spends, the settings backup, and its restore after the
// local settings were wiped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/text/Text.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/scenes/GameScenes.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/local/LocalBackend.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace titlelogin_test {
namespace {

using engine::Prefs;
using platform::backend::BackendClient;

class TitleLogin : public GameSceneFixture {
protected:
    // Presses Start and records the login job's progress frame by frame until it closes.
    std::vector<float> PressStartAndWatchTheLoginJob() {
        PressStart();
        auto& controller = *SceneController::instance;
        const int job = PlayFabLogInManager::instance->loginJobID;
        std::vector<float> seen;
        EXPECT_GE(job, 0);
        EXPECT_TRUE(RunUntil(
            [&] {
                if (!controller.IsJobExist(job)) return true;
                float progress = controller.ReadJobProgress(job);
                if (seen.empty() || seen.back() != progress) seen.push_back(progress);
                return false;
            },
            20));
        return seen;
    }
    static PlayFabUserDataManager& data() { return *PlayFabUserDataManager::instance; }
    template <class T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
};

TEST_F(TitleLogin, ANewGuestStartsPlaysAndGetsItsSettingsBackAfterAWipe) {
    BootGame();
    BackendClient::Instance().SetLatencyMs(100);
    const std::vector<float> progress = PressStartAndWatchTheLoginJob();
    // 0.7 comes with the flag, which closes the job in the same frame.
    EXPECT_EQ(progress, (std::vector<float>{0.f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}));
    ASSERT_TRUE(PlayFabLogInManager::instance->isLoggedInAndFetchedAllData);
    const std::string playFabId = data().playFabID;
    EXPECT_EQ(Find("TitleCanvas/UserID").GetComponent<engine::Text>()->text, "User ID: " + playFabId);

    ASSERT_TRUE(Await(data().ModifyRewardItem("currency_diamonds", 50, false, "Debug")));
    ASSERT_TRUE(Await(data().ModifyRewardItem("currency_energy", -3, false, "Story")));
    EXPECT_EQ(data().ReadRewardItemAmount("currency_diamonds"), 50);
    EXPECT_EQ(data().ReadRewardItemAmount("currency_energy"), 7);

    data().PlayerPrefsSetInt("FinishChapter1Once", 1);
    data().PlayerPrefsSetFloat("BGMVolume", 3.f);
    data().PlayerPrefsSetString("PlayerName", "42");
    RunFor(15);  // the road into chapter 1 writes keys too; the upload follows the last
    auto* local = BackendClient::Instance().local();
    auto stored = local->GetUserData(playFabId, {}).Data;
    ASSERT_TRUE(stored.contains("PlayerPrefsBackup"));
    auto backup = nlohmann::json::parse(stored.at("PlayerPrefsBackup").Value);
    EXPECT_EQ(backup["PlayerName"], "42");
    EXPECT_EQ(backup["recordedFirstPlayyAnalytics"], 1);  // the Start press, backed up

    // The local settings are wiped but for the device's guest id; the next launch restores.
    const std::string customId = Prefs::GetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey);
    Prefs::DeleteAll();
    Prefs::SetString(PlayFabLogInManager::GuestCustomIdPlayerPrefsKey, customId);
    Prefs::Save();
    BootGame();
    PressStartAndWatchTheLoginJob();
    EXPECT_EQ(data().playFabID, playFabId);
    EXPECT_EQ(Prefs::GetInt("FinishChapter1Once", -1), 1);
    EXPECT_EQ(Prefs::GetFloat("BGMVolume", -1.f), 3.f);
    EXPECT_EQ(Prefs::GetInt("BGMVolume", -1), -1);
    EXPECT_EQ(Prefs::GetString("PlayerName", "?"), "42");
    EXPECT_EQ(Prefs::GetInt("PlayerName", -1), -1);
    EXPECT_EQ(Prefs::GetInt("SelectedLanguage"), 1);
    EXPECT_EQ(data().ReadRewardItemAmount("currency_diamonds"), 50);
}

TEST_F(TitleLogin, StartPressedAfterTheFetchClosesTheLoginJobAtOnce) {
    BootGame();
    ASSERT_TRUE(RunUntil([] { return PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; }, 10));
    const std::vector<float> progress = PressStartAndWatchTheLoginJob();
    EXPECT_LE(progress.size(), 1u);
    // The button is off now; a second press through its handler only plays the click.
    MainGameFlow::instance->ButtonPressToStart();
    RunFrames(3);
    EXPECT_EQ(logs().Count("Set key recordedFirstPlayyAnalytics"), 1);
}

}  // namespace
}  // namespace titlelogin_test
