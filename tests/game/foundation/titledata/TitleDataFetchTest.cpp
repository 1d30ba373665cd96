/*
 * Fetches the title data through the local backend client and checks that the tables arrive, that
 * a repeated fetch doesn't add rows, and that a failed request leaves the card table empty. The
 * fixture boots a scene with the manager in it, runs one frame and completes a login before a test
 * starts. Fetch then starts the request and runs frames until its task completes.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "platform/backend/BackendClient.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::backend::BackendClient;

class TitleDataFetch : public EngineFixture {
protected:
    // Points to a component that the scene owns; it is set while Boot builds the "Title" scene.
    PlayFabTitleDataManager* manager = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title", [this](engine::Scene& s) {
                   manager = &s.CreateObject("Managers").CreateChild("TitleData").AddComponent<PlayFabTitleDataManager>();
               }}});
        RunFrames(1);  // Start empties the lists
        auto login = BackendClient::Instance().LoginWithCustomIDAsync({.CustomId = "guest-1", .CreateAccount = true});
        ASSERT_TRUE(RunUntil([&] { return login.IsCompleted(); }, 5));
        ASSERT_TRUE(login.Result().ok());
    }
    // Returns the task's own result. Frames must run in between, because nothing completes the
    // task while the test merely waits.
    bool Fetch() {
        auto task = manager->GetRequiredTitleData();
        EXPECT_FALSE(task.IsCompleted());  // the reply comes on a later frame
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5));
        return task.Result();
    }
};

TEST_F(TitleDataFetch, AllSixteenTablesArriveFromTheLocalBackendAndASecondFetchMatches) {
    ASSERT_TRUE(Fetch());
    // Sixteen tables fill these fifteen lists: the zone names have no list of their own and are
    // written into the arranged zones, which is why a name is checked separately below.
    const size_t counts[] = {
        manager->battleStagesSO->battleStagesDataList.size(),
        manager->cardLevelSO->cardLevelList.size(),
        manager->cardInfoSO->cardDataList.size(),
        manager->cardSkillSO->skillDataList.size(),
        manager->characterStatusSO->characterStatuseList.size(),
        manager->currencySO->currencyDataList.size(),
        manager->itemSO->itemDataList.size(),
        manager->monsterInfoSO->monsterDataList.size(),
        manager->monthDailyRewardSO->monthDailyRewardDataList.size(),
        manager->starRatingRequirementsSO->starRatingRequirementsDataList.size(),
        manager->storyStagesSO->storyStagesDataList.size(),
        manager->stageMapArrangementSO->stageMapArrangementList.size(),
        manager->ratingMilestoneSO->ratingMilestoneList.size(),
        manager->messageSO->MessageDataList.size(),
        manager->eventSideStoriesListSO->storyList.size(),
    };
    for (size_t i = 0; i < std::size(counts); ++i) EXPECT_GT(counts[i], 0u) << "list " << i;
    // The backend answers in request order, so the names reach zones already arranged.
    ASSERT_NE(manager->ReadStageMapArrangementData("zone_main_001"), nullptr);
    EXPECT_NE(manager->ReadStageMapArrangementData("zone_main_001")->name, "");
    EXPECT_GT(manager->CalculateCardPower("card_001", 1, 0), 0);
    EXPECT_TRUE(logs().Contains("Title Data for key 'BattleStagesData': "));
    // Loading appends rows, so equal sizes after the second fetch show that the first fetch's rows
    // weren't doubled.
    size_t cards = manager->cardInfoSO->cardDataList.size();
    size_t stages = manager->battleStagesSO->battleStagesDataList.size();
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(manager->cardInfoSO->cardDataList.size(), cards);
    EXPECT_EQ(manager->battleStagesSO->battleStagesDataList.size(), stages);
}

TEST_F(TitleDataFetch, ARequestFailureLeavesTheTablesAndWarns) {
    // The backend is cut off only after SetUp has logged in, so the failure falls on the
    // title-data request and not on the login.
    SetReachable(false);
    EXPECT_FALSE(Fetch());
    EXPECT_TRUE(manager->cardInfoSO->cardDataList.empty());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Got error retrieving title data:"));
}

}  // namespace
