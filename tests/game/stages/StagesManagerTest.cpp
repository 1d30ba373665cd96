// Stage progress: the saved record's exact form through the local backend and a relaunch, the
// records it refuses to write over, the unlock rules, main-story numbering and milestones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/stages/StagesManager.h"
#include "game/stages/TutorialManager.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

namespace stages_test {
namespace {

using engine::Prefs;

// Tests the progress record against the local backend, without any nodes. A test usually logs in,
// creates a manager, changes the record through its setters, and then checks the stored text, the
// number of write calls or the manager's answers. The order matters: a manager reads its record
// when it is created, so LogIn has to come first, and a stored text is seen only after a relaunch
// and a new login. The title data is shared, and tests replace its lists with small ones of their
// own.
class StageProgress : public PlayerDataFixture {
protected:
    // A manager created now, as the main screen creates it once the user data is fetched.
    static StagesManager& CreateManager() {
        // The tutorial manager goes on the same object because finishing certain stages marks
        // features as available there.
        auto& object = engine::CreateGameObject("StagesManager");
        object.AddComponent<TutorialManager>();
        return object.AddComponent<StagesManager>();
    }
    static StagesManager& stages() { return *StagesManager::instance; }
    static PlayFabTitleDataManager& titles() { return *PlayFabTitleDataManager::instance; }
    // Waits until no user data write is under way. The ASSERT leaves only this helper, so after a
    // timeout the test is marked failed but its remaining lines still run.
    void WaitForWrites() {
        ASSERT_TRUE(RunUntil([] { return !PlayFabUserDataManager::instance->settingUserData(); }));
    }
    // Writes straight to the local backend, past the manager, so a test can store text that the
    // manager would never produce.
    void StoreRecord(const std::string& text) {
        backend().local()->UpdateUserData(backend().playFabId(), {.Data = {{"StagesManager", text}}});
    }
    // Replaces the whole list with one row, so a stage set by an earlier call has no row any more.
    static void StoryRow(const std::string& id, const std::string& requirement) {
        StoryStagesScriptableObject::StoryStagesData row;
        row.stageID = id;
        row.unlockRequirement = requirement;
        titles().storyStagesSO->storyStagesDataList = {row};
    }
};

// Compared character by character, so the order of the keys and the lack of spaces are part of the
// format. It serves both as expected output and as a stored record to read.
constexpr const char* kSavedText =
    R"({"finishedStages":["stage_story_main_001","stage_battle_main_normal_001"],"ratings":{"stage_battle_main_normal_001":3},)"
    R"("firstTimeRewardClaimedStages":["stage_story_main_001","stage_battle_main_normal_001"],"affectionRewardClaimedStages":[],)"
    R"("ratingMilestoneClaimed":[true]})";

TEST_F(StageProgress, TheRecordIsSavedWholeInItsExactFormAndReadBackAfterARelaunch) {
    LogIn();
    auto& manager = CreateManager();
    ASSERT_TRUE(manager.canSave());
    manager.SaveUserData();
    WaitForWrites();
    EXPECT_EQ(BackendUserData("StagesManager"),
              R"({"finishedStages":[],"ratings":{},"firstTimeRewardClaimedStages":[],"affectionRewardClaimedStages":[],"ratingMilestoneClaimed":[]})")
        << "a new player's first save writes the five keys empty";

    // The setters with false change only the record in memory. The last one passes true, and its
    // single write carries all the changes.
    manager.SetStageFinished("stage_story_main_001", false);
    manager.SetStageFirstTimeRewardClaimed("stage_story_main_001", false);
    manager.SetStageFinished("stage_battle_main_normal_001", false);
    manager.SetBattleStageRating("stage_battle_main_normal_001", 3, false);
    manager.SetStageFirstTimeRewardClaimed("stage_battle_main_normal_001", false);
    manager.SetRatingMilestoneClaimed(0, true);
    WaitForWrites();
    EXPECT_EQ(BackendUserData("StagesManager"), kSavedText);

    // The relaunch drops the manager in memory, so what the new one knows can only come from the
    // backend.
    Relaunch();
    LogIn();
    auto& again = CreateManager();
    // Reading the text and writing it again gives the same characters, so a relaunch alone does
    // not change the record.
    EXPECT_EQ(again.stagesSave.ToJson(), kSavedText);
    EXPECT_TRUE(again.IsStageFinished("stage_battle_main_normal_001"));
    EXPECT_EQ(again.GetStageRating("stage_battle_main_normal_001"), 3);
    EXPECT_TRUE(again.IsRatingMilestoneClaimed(0));
}

TEST_F(StageProgress, AManagerCreatedBeforeTheFetchNeverWritesOverTheBackendCopy) {
    LogIn();
    StoreRecord(kSavedText);
    Relaunch();
    // With no data to read, this manager starts from an empty record, and a save would replace the
    // player's progress with it.
    auto& early = CreateManager();  // before any user data was fetched
    EXPECT_FALSE(early.canSave());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "StagesManager created before the user data was fetched"));
    // The later login does not make the manager able to save, because its record was never read
    // from the fetched data.
    LogIn();
    early.SetStageFinished("stage_story_main_002", true);
    // A fixed run instead of WaitForWrites: no write is expected, and a wrong one gets a second to
    // show up.
    RunFor(1);
    EXPECT_EQ(BackendUserData("StagesManager"), kSavedText);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "StagesManager record not saved"));
}

TEST_F(StageProgress, AMalformedRecordIsLoggedAndLeftUntouched) {
    // Three ways to be malformed: text cut off in the middle, a rating that is a string instead of
    // a number, and valid JSON whose root is an array.
    for (const std::string& stored : {std::string("{\"finishedStages\":[1,"), std::string(R"({"ratings":{"x":"three"}})"),
                                      std::string(R"(["not","an","object"])")}) {
        SCOPED_TRACE(stored);
        LogIn();
        StoreRecord(stored);
        Relaunch();
        LogIn();
        auto& manager = CreateManager();
        EXPECT_FALSE(manager.canSave());
        // The change is accepted in memory, but the save it asks for must not reach the backend.
        manager.SetStageFinished("stage_story_main_002", true);
        RunFor(1);
        EXPECT_EQ(BackendUserData("StagesManager"), stored);
        EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "StagesManager record is malformed"));
        EXPECT_FALSE(manager.IsStageFinished("stage_story_main_001"));
        // Each text gets a fresh start, and the log is cleared so that the error of one pass
        // cannot satisfy the check of the next.
        ShutDown();
        logs().Clear();
        BootPlayerScene();
    }
}

TEST_F(StageProgress, KeysOfOtherNamesAreNotReadAndAreSavedBackAsTheyWere) {
    LogIn();
    // Holds one unknown key, leaves out three known ones and lists the ratings as b before a, so
    // one save shows how each of these is treated.
    StoreRecord(R"({"finishedStages":["stage_story_main_001"],"stars":{"zone_main_001":9},"ratings":{"b":1,"a":2}})");
    Relaunch();
    LogIn();
    auto& manager = CreateManager();
    ASSERT_TRUE(manager.canSave());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "keys this build does not read (unknown key \"stars\")"));
    manager.SetStageFinished("stage_story_main_002", true);
    WaitForWrites();
    // Known keys come first in their fixed order, with the absent ones written empty, and the
    // unknown key follows with its value unchanged.
    EXPECT_EQ(BackendUserData("StagesManager"),
              R"({"finishedStages":["stage_story_main_001","stage_story_main_002"],"ratings":{"b":1,"a":2},)"
              R"("firstTimeRewardClaimedStages":[],"affectionRewardClaimedStages":[],"ratingMilestoneClaimed":[],)"
              R"("stars":{"zone_main_001":9}})")
        << "the ratings keep their stored order";
}

TEST_F(StageProgress, WritersMoveForwardOnlyAndAFirstFinishUnlocksOnce) {
    LogIn();
    auto& manager = CreateManager();
    // Counted from here, so that any writes made while logging in do not matter.
    const int writes = Calls(BackendCall::UpdateUserData);

    // An empty ID is ignored even though a save is asked for. The ratings below cause no write
    // either: the first passes false, and the other two do not beat the stored 2.
    manager.SetStageFinished("", true);
    manager.SetBattleStageRating("stage_battle_main_normal_001", 2, false);
    manager.SetBattleStageRating("stage_battle_main_normal_001", 2, true);  // not better: no save
    manager.SetBattleStageRating("stage_battle_main_normal_001", 1, true);
    RunFor(0.5);
    EXPECT_EQ(Calls(BackendCall::UpdateUserData), writes);
    EXPECT_EQ(manager.GetStageRating("stage_battle_main_normal_001"), 2);

    EXPECT_FALSE(Prefs::HasKey("AIChatAvailable"));
    manager.SetStageFinished("stage_story_main_005", true);
    EXPECT_EQ(Prefs::GetInt("AIChatAvailable"), 1) << "set before the save leaves";
    EXPECT_TRUE(TutorialManager::instance->available.contains("AIChat"));
    // Emptied so that a second unlock would put the entry back and be noticed.
    TutorialManager::instance->available.clear();
    manager.SetStageFinished("stage_story_main_005", true);  // saved again, nothing unlocked again
    WaitForWrites();
    EXPECT_TRUE(TutorialManager::instance->available.empty());
    // One write for each of the two finishes: the repeated call still saves, but the stage is
    // listed only once.
    EXPECT_EQ(Calls(BackendCall::UpdateUserData), writes + 2);
    EXPECT_EQ(manager.stagesSave.finishedStages, std::vector<std::string>{"stage_story_main_005"});

    // Claiming index 3 in an empty list grows it to four entries, with false for the ones skipped.
    manager.SetRatingMilestoneClaimed(3, false);
    EXPECT_EQ(manager.stagesSave.ratingMilestoneClaimed, (std::vector<bool>{false, false, false, true}));
    // Index 5 lies past the end of the list and reads as not claimed.
    EXPECT_FALSE(manager.IsRatingMilestoneClaimed(5));
    EXPECT_FALSE(manager.IsRatingMilestoneClaimed(1));
}

TEST_F(StageProgress, UnlockRulesFollowTheStageIdParts) {
    LogIn();
    auto& manager = CreateManager();
    // This list is what makes stage 030 an ending, whose requirement is a list of items and not a
    // single stage.
    manager.endingStagesID = {"stage_story_main_030"};
    BattleStagesScriptableObject::BattleStagesData battle;
    battle.stageID = "stage_battle_main_normal_002";
    battle.unlockRequirement = "stage_story_main_002";
    // The only battle row. Hard battle 007 opens below without one, since its rule looks only at
    // the rating of the normal battle with the same number.
    titles().battleStagesSO->battleStagesDataList = {battle};

    // A hard battle needs three stars on its normal twin.
    manager.SetBattleStageRating("stage_battle_main_normal_007", 2, false);
    EXPECT_FALSE(manager.IsStageUnlocked("stage_battle_main_hard_007"));
    manager.SetBattleStageRating("stage_battle_main_normal_007", 3, false);
    EXPECT_TRUE(manager.IsStageUnlocked("stage_battle_main_hard_007"));

    EXPECT_FALSE(manager.IsStageUnlocked("stage_battle_main_normal_002"));
    manager.SetStageFinished("stage_story_main_002", false);
    EXPECT_TRUE(manager.IsStageUnlocked("stage_battle_main_normal_002"));
    EXPECT_FALSE(manager.IsStageUnlocked("stage_battle_main_normal_404")) << "no title-data row";
    EXPECT_FALSE(manager.IsStageUnlocked("zone_main_001")) << "neither story nor battle";

    StoryRow("stage_story_main_003", "stage_battle_main_normal_002");
    EXPECT_FALSE(manager.IsStageUnlocked("stage_story_main_003"));
    // New means unlocked and not finished: the battle's requirement, story 002, is met, and the
    // battle itself has not been won.
    EXPECT_TRUE(manager.IsStageNew("stage_battle_main_normal_002"));
    manager.SetStageFinished("stage_battle_main_normal_002", false);
    // Finishing the battle meets the requirement of story 003, so the new mark passes from one to
    // the other.
    EXPECT_TRUE(manager.IsStageNew("stage_story_main_003"));
    EXPECT_FALSE(manager.IsStageNew("stage_battle_main_normal_002")) << "finished";
    // A stage only moves forward: finished without its requirement (read from the book tile), it
    // stays unlocked, and its node and first-clear reward show.
    StoryRow("stage_story_main_004", "stage_battle_main_normal_003");
    EXPECT_FALSE(manager.IsStageUnlocked("stage_story_main_004"));
    manager.SetStageFinished("stage_story_main_004", false);
    EXPECT_TRUE(manager.IsStageUnlocked("stage_story_main_004"));
    EXPECT_FALSE(manager.IsStageNew("stage_story_main_004"));

    // An ending needs its stages and every character's affection; other items are ignored.
    struct Case {
        const char* requirement;
        bool unlockedBefore, unlockedAfter;
    };
    // Affection is summed over the chapters: 40 before and 40 + 60 = 100 after. So 100 for all and
    // 50 for Jun are reached, the name matching in any case, while 101 is not, even with stage 029
    // finished. An empty requirement is open from the start, and so is one whose items are unknown
    // or lack an amount.
    for (const auto& [requirement, before, after] : std::vector<Case>{
             {"stage_story_main_029,affection_all_100", false, true},
             {"affection_Jun_50", false, true},
             {"stage_story_main_029,affection_aizen_101", false, false},
             {"", true, true},
             {"unknown_item,affection_jun", true, true},
         }) {
        SCOPED_TRACE(requirement);
        // Emptied directly, because the setters only add and stage 029 is still finished from the
        // previous pass.
        manager.stagesSave.finishedStages.clear();
        for (const char* name : {"ronin", "jun", "aizen"}) Prefs::SetInt(std::string("ch1_affection_") + name, 40);
        StoryRow("stage_story_main_030", requirement);
        EXPECT_EQ(manager.IsStageUnlocked("stage_story_main_030"), before);
        manager.SetStageFinished("stage_story_main_029", false);
        for (const char* name : {"ronin", "jun", "aizen"}) Prefs::SetInt(std::string("ch2_affection_") + name, 60);
        EXPECT_EQ(manager.IsStageUnlocked("stage_story_main_030"), after);
        // Removes the second chapter's 60 so that the next case starts from 40 again.
        for (const char* name : {"ronin", "jun", "aizen"}) Prefs::DeleteKey(std::string("ch2_affection_") + name);
    }
}

TEST_F(StageProgress, NumbersSkipUnnumberedStagesAndMilestonesCountMainStars) {
    LogIn();
    auto& manager = CreateManager();
    titles().stageMapArrangementSO->stageMapArrangementList = {
        {"zone_a", "A", {"s1", "s2", "x", "s3"}}, {"zone_b", "B", {"s4", "s5"}}, {"zone_q", "Q", {"q1"}}};
    manager.mainStoryZones = {"zone_a", "zone_b"};
    manager.noNumberStagesID = {"x"};
    std::vector<int> numbers;
    for (const char* id : {"s1", "s2", "x", "s3", "s4", "s5", "q1"}) numbers.push_back(manager.GetMainStoryStageOrder(id));
    // The unnumbered x gets 3, the number the next stage then takes, so s3 is 3 as well. The quest
    // stage q1 is in no main zone and gets 5, the count of all numbered stages.
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 3, 4, 5, 5}));
    // Four stages but three numbers, since x takes none; zone_b goes on from 4.
    EXPECT_EQ(manager.GetMainStoryZoneStageRange("zone_a"), (std::array<int, 2>{1, 3}));
    EXPECT_EQ(manager.GetMainStoryZoneStageRange("zone_b"), (std::array<int, 2>{4, 5}));

    // Milestones at 3 and 6 stars. The main battle gives 3, the quest battle adds nothing, and the
    // hard battle brings the total to 6. Index 2 is past the end of the list and is not available.
    titles().ratingMilestoneSO->ratingMilestoneList = {{3, {}}, {6, {}}};
    manager.SetBattleStageRating("stage_battle_main_normal_001", 3, false);
    manager.SetBattleStageRating("stage_battle_universalmaterial_001", 3, false);
    EXPECT_TRUE(manager.IsRatingMilestoneAvailable(0));
    EXPECT_FALSE(manager.IsRatingMilestoneAvailable(1)) << "quest battles do not count";
    manager.SetBattleStageRating("stage_battle_main_hard_001", 3, false);
    EXPECT_TRUE(manager.IsRatingMilestoneAvailable(1));
    EXPECT_FALSE(manager.IsRatingMilestoneAvailable(2));
}

TEST_F(StageProgress, TheMapArtListsEachMainZoneItsStoryPicturesAndTheMonsterIconsOnce) {
    LogIn();
    auto& manager = CreateManager();
    // One stage of each kind: the story stage brings a picture, while the battle and the ending
    // bring none.
    titles().stageMapArrangementSO->stageMapArrangementList = {
        {"zone_a", "A", {"stage_story_main_001", "stage_battle_main_normal_001", "stage_story_main_030"}}};
    // The first and third monsters share an icon, which is listed once; the second is left without
    // one and adds nothing.
    titles().monsterInfoSO->monsterDataList.assign(3, {});
    titles().monsterInfoSO->monsterDataList[0].icon = "monster_001_Icon";
    titles().monsterInfoSO->monsterDataList[2].icon = "monster_001_Icon";
    // zone_none has no row in the arrangement, yet its button and background pictures are still
    // listed.
    manager.mainStoryZones = {"zone_a", "zone_none"};
    manager.endingStagesID = {"stage_story_main_030"};
    EXPECT_EQ(manager.MapArtKeys(), (std::vector<std::string>{"zone_a_btnImg", "zone_a_mapBG", "stage_story_main_001_StageImg",
                                                              "zone_none_btnImg", "zone_none_mapBG", "monster_001_Icon"}));
}

}  // namespace
}  // namespace stages_test
