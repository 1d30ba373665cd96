// A battle in the game's own scenes on the local backend, entered as the stage map enters it: an
// auto battle won on "stage_battle_main_normal_001" pays its rewards with the energy cost in one
// grant and records the stage; a failed grant pays and records nothing until its retry; a
// defeat changes nothing; a missing map picture does not hold the loading screen.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/stages/StagesManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/local/LocalBackend.h"
#include "tests/game/scenes/GameSceneFixture.h"

namespace battleroad_test {
namespace {

using engine::Prefs;
using platform::backend::BackendCall;
using platform::backend::BackendClient;
using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;

constexpr const char* kStage = "stage_battle_main_normal_001";
// The list has to cover each reward ID the won stage pays. The tests add pendingReward into a copy
// of this map with operator[], so an ID left out here would become a new key in the expected map
// and the comparison with Balances() would fail.
const char* const kBalances[] = {"currency_energy", "currency_diamonds", "currency_coins", "item_exps",
                                 "item_universalmaterial"};

// Each test calls LaunchWithTeam, takes its snapshots, then calls EnterBattle and UntilEnd. The
// order matters because the managers and the battle are reached through instance pointers that
// need the launch and the scene load first. Both helpers use ASSERT, which returns only from the
// helper itself, so the tests wrap them in ASSERT_NO_FATAL_FAILURE to stop as well.
class BattleRoad : public GameSceneFixture {
protected:
    static int ActiveScene() { return engine::SceneManager::GetActiveScene().buildIndex(); }
    static bool Loading() { return SceneController::instance->GetLoadingState(); }
    static BackendClient& backend() { return BackendClient::Instance(); }
    static int Amount(const std::string& id) { return PlayFabUserDataManager::instance->ReadRewardItemAmount(id); }
    static std::map<std::string, int> Balances() {
        std::map<std::string, int> out;
        for (const char* id : kBalances) out[id] = Amount(id);
        return out;
    }
    // Reads the local backend's store directly, past the game's managers, so a test sees what was
    // saved and not what the client believes. A missing key gives an empty string, in which a
    // search for a stage ID finds nothing.
    static std::string BackendUserData(const std::string& key) {
        auto& client = backend();
        auto data = client.local()->GetUserData(client.playFabId(), {}).Data;
        auto it = data.find(key);
        return it == data.end() ? std::string() : it->second.Value;
    }
    // A later launch on the main screen, with cards 001 to 005 owned and in the team.
    void LaunchWithTeam(int cards = 5) {
        // Two boots are needed: the first ends in the story scene, where the progress marks, cards
        // and team are set up, and the second is expected to land on the main screen.
        BootGame();
        PressStart();
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::StorySceneIndex && !Loading(); }, 30));
        Prefs::SetInt("FinishChapter1Once", 1);
        Prefs::SetInt("EnterBattleTutorialComplete", 1);
        StagesManager::instance->SetStageFinished("stage_story_main_001", false);
        StagesManager::instance->SetStageFinished("stage_story_main_002", true);
        PlayFabUserDataManager::RewardAmounts owned;
        // The ID is the prefix card_00 plus the number, so the three-digit form holds only while
        // cards is 9 or less.
        for (int i = 1; i <= cards; ++i) owned.insert("card_00" + std::to_string(i), 1);
        owned.insert("currency_energy", 20);
        auto grant = PlayFabUserDataManager::instance->ModifyRewardItem(owned, false, "Debug");
        ASSERT_TRUE(RunUntil([&] { return grant.IsCompleted(); }, 10));
        ASSERT_TRUE(grant.Result());
        // Slots count from 0 and card numbers from 1, so slot 0 takes card_001. All five slots are
        // written even for a smaller team.
        for (int i = 0; i < 5; ++i)
            Prefs::SetString("TeamSlot_" + std::to_string(i), i < cards ? "card_00" + std::to_string(i + 1) : "");
        RunFrames(5);
        BootGame();
        PressStart();
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == game::MainScreenIndex && !Loading(); }, 30));
        // A win takes 6 energy, so the launch must leave at least that much.
        ASSERT_GE(Amount("currency_energy"), 6);
    }
    // What the enter-battle page's Start does: the stage, the battle's loading job, the scene.
    void EnterBattle(const std::string& stage) {
        // The stage ID and the open loading job are set before the scene load. AutoMode comes
        // after the wait, which guarantees that BattleManager::instance is not null.
        Prefs::SetString("BattleStage_ID", stage);
        MainGameFlow::instance->BattleDownloadAssetsJobID = SceneController::instance->StartNewLoadingJob();
        SceneController::instance->LoadScene("BattleScene", -1);
        ASSERT_TRUE(RunUntil([] { return BattleManager::instance && !Loading(); }, 30)) << "the loading screen closes";
        BattleManager::instance->AutoMode(true);
    }
    static BattleManager& battle() { return *BattleManager::instance; }
    // Ends on victory and defeat alike; the tests then assert which of the two it was.
    bool UntilEnd() {
        return RunUntil([] { return battle().result != BattleManager::Result::None; }, 900);
    }
};

TEST_F(BattleRoad, AnAutoVictoryPaysOnceWithTheEnergyCostAndRecordsTheStage) {
    ASSERT_NO_FATAL_FAILURE(LaunchWithTeam());
    // Seeded after the launch, so random draws made while booting do not shift those of the
    // battle.
    engine::Random::InitState(5);
    const auto before = Balances();
    // Counted after the launch, so that calls made while setting up the account are left out.
    const int grantsBefore = backend().CallCount(BackendCall::GrantAndUpdateUserData);
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kStage));
    ASSERT_TRUE(UntilEnd());
    ASSERT_EQ(battle().result, BattleManager::Result::Victory);
    // One star for clearing, one for no card lost, one for a win within 5 turns.
    const int living = static_cast<int>(battle().battleCardDataList.size());
    // With five of five cards alive on turn 4 this gives 1 + 1 + 1 = 3; with one card lost and a
    // win on turn 7 it gives 1.
    const int stars = 1 + (living >= battle().playerStartCardCount ? 1 : 0) + (battle().nowTurn <= 5 ? 1 : 0);
    EXPECT_EQ(battle().victoryStar, stars);
    ASSERT_TRUE(RunUntil([] { return battle().getReward; }, 10));
    // The extra time lets a second, unwanted grant show up before the calls are counted.
    RunFor(2);

    EXPECT_EQ(backend().CallCount(BackendCall::GrantAndUpdateUserData), grantsBefore + 1) << "one grant";
    std::map<std::string, int> expected = before;
    expected["currency_energy"] -= 6;
    // Entries can share an ID, so amounts are summed: first-clear 30 and star reward 10 make 40
    // diamonds. The energy cost is not among the entries and is taken off separately.
    for (const auto& r : battle().pendingReward) expected[r.rewardID] += r.maxAmont;
    EXPECT_EQ(Balances(), expected);
    // First clear (30 diamonds, 4 potions, 8000 coins) and the star rewards are in the list.
    int diamonds = 0;
    for (const auto& r : battle().pendingReward)
        if (r.rewardID == "currency_diamonds") diamonds += r.maxAmont;
    // The 10 extra diamonds come only with three stars, so a two-star win expects 30.
    EXPECT_EQ(diamonds, 30 + (stars == 3 ? 10 : 0));
    auto& stages = *StagesManager::instance;
    EXPECT_TRUE(stages.IsStageFinished(kStage));
    EXPECT_EQ(stages.GetStageRating(kStage), stars);
    EXPECT_TRUE(stages.IsStageFirstTimeRewardClaimed(kStage));
    const std::string saved = BackendUserData("StagesManager");
    // The search text looks like "stage_battle_main_normal_001":3, so it depends on the saved JSON
    // having no space after the colon.
    EXPECT_NE(saved.find(std::string("\"") + kStage + "\":" + std::to_string(stars)), std::string::npos) << saved;
    EXPECT_FALSE(battle().timeOutPanel->activeSelf());
}

TEST_F(BattleRoad, AFailedGrantPaysAndRecordsNothingUntilItsRetryPaysOnce) {
    ASSERT_NO_FATAL_FAILURE(LaunchWithTeam());
    const auto before = Balances();
    // Armed after the launch, whose own grant must succeed. The count equals kGrantAttempts, so
    // the automatic attempts are used up and the player has to ask for the retry.
    backend().FailNext(BackendCall::GrantAndUpdateUserData, PlayFabUserDataManager::kGrantAttempts,
                       PlayFabError::Make(PlayFabErrorCode::InternalServerError, "down"));
    ASSERT_NO_FATAL_FAILURE(EnterBattle(kStage));
    ASSERT_TRUE(UntilEnd());
    ASSERT_EQ(battle().result, BattleManager::Result::Victory);
    ASSERT_TRUE(RunUntil([] { return battle().timeOutPanel->activeSelf(); }, 20)) << "the retry is offered";
    EXPECT_FALSE(battle().getReward);
    // The energy is untouched too, because the cost travels in the same grant as the rewards.
    EXPECT_EQ(Balances(), before);
    EXPECT_FALSE(StagesManager::instance->IsStageFinished(kStage));
    EXPECT_EQ(BackendUserData("StagesManager").find(kStage), std::string::npos);

    Tap("BattlePopupCanvas/RewardTimeOut/Window/Panel/RetryButton");
    ASSERT_TRUE(RunUntil([] { return battle().getReward; }, 10));
    battle().OnClick_RetryReward();  // granted: nothing more is asked
    RunFor(2);
    std::map<std::string, int> expected = before;
    // A second payment would show here as 12 energy gone and the rewards doubled.
    expected["currency_energy"] -= 6;
    for (const auto& r : battle().pendingReward) expected[r.rewardID] += r.maxAmont;
    EXPECT_EQ(Balances(), expected);
    EXPECT_TRUE(StagesManager::instance->IsStageFinished(kStage));
    EXPECT_FALSE(battle().timeOutPanel->activeSelf());
}

TEST_F(BattleRoad, ADefeatChangesNothingAndAMissingMapDoesNotHoldTheLoadingScreen) {
    ASSERT_NO_FATAL_FAILURE(LaunchWithTeam(1));
    // Changed in the loaded title data after the launch and before the battle is entered, so the
    // battle meets a map name that has no picture.
    PlayFabTitleDataManager::instance->ReadBattleStagesData("stage_battle_main_hard_005")->map = "map_missing";
    const auto before = Balances();
    const std::string saved = BackendUserData("StagesManager");
    const int grantsBefore = backend().CallCount(BackendCall::GrantAndUpdateUserData);
    // This call is itself the check on the loading screen: it fails if loading has not ended
    // within its limit.
    ASSERT_NO_FATAL_FAILURE(EnterBattle("stage_battle_main_hard_005"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Failed to load sprite for map map_missing"));
    ASSERT_TRUE(UntilEnd());
    ASSERT_EQ(battle().result, BattleManager::Result::Defeat);
    RunFor(3);
    EXPECT_EQ(Balances(), before);
    EXPECT_EQ(BackendUserData("StagesManager"), saved);
    // Catches a grant whose amounts cancel out, which the balances alone would not reveal.
    EXPECT_EQ(backend().CallCount(BackendCall::GrantAndUpdateUserData), grantsBefore);
    EXPECT_FALSE(StagesManager::instance->IsStageFinished("stage_battle_main_hard_005"));
}

}  // namespace
}  // namespace battleroad_test
