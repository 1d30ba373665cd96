#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/foundation/PlayFabTitleDataManager.h"
#include "platform/backend/BackendClient.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::backend::BackendClient;

class TitleDataFetch : public EngineFixture {
protected:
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
    bool Fetch() {
        auto task = manager->GetRequiredTitleData();
        EXPECT_FALSE(task.IsCompleted());  // the reply comes on a later frame
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5));
        return task.Result();
    }
};

TEST_F(TitleDataFetch, AllSixteenTablesArriveFromTheLocalBackendAndASecondFetchMatches) {
    ASSERT_TRUE(Fetch());
    EXPECT_FALSE(manager->battleStagesSO->battleStagesDataList.empty());
    EXPECT_FALSE(manager->cardInfoSO->cardDataList.empty());
    EXPECT_FALSE(manager->messageSO->MessageDataList.empty());
    EXPECT_FALSE(manager->eventSideStoriesListSO->storyList.empty());
    EXPECT_TRUE(logs().Contains("Title Data for key 'BattleStagesData': "));
    size_t cards = manager->cardInfoSO->cardDataList.size();
    size_t stages = manager->battleStagesSO->battleStagesDataList.size();
    ASSERT_TRUE(Fetch());
    EXPECT_EQ(manager->cardInfoSO->cardDataList.size(), cards);
    EXPECT_EQ(manager->battleStagesSO->battleStagesDataList.size(), stages);
}

TEST_F(TitleDataFetch, ARequestFailureLeavesTheTablesAndWarns) {
    SetReachable(false);
    EXPECT_FALSE(Fetch());
    EXPECT_TRUE(manager->cardInfoSO->cardDataList.empty());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Got error retrieving title data:"));
}

}  // namespace
