// A claim's grant and its record go in one backend call: a failed call shows the error popup, grants
// and records nothing and leaves the claim to be made again; a lost answer is asked for again and
// applied once; a claim in flight cannot be started a second time; a claimed reward is not granted again;
// a record that cannot be saved grants nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/backend/local/LocalBackend.h"
#include "tests/game/stages/StageClaimFixture.h"

namespace stageclaim_test {
namespace {

using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;

// Drives the first-clear claim of one story stage through backend calls that fail, wait, stay
// unanswered or are refused. The setup finishes the stage with a reward of 10 diamonds and notes
// the balance, and Claim() opens the popup and taps its button. The tests then compare the number
// of grant calls, the balances, the stored user data and the state of the popup. UnsavableRecord
// damages the stored progress before the StagesManager is created, so the same claim runs on a
// record that cannot be written.
constexpr const char* kStage = "stage_story_main_001";
// Matched as plain text, so the stored JSON must have no spaces and this stage must be the only
// one in the list.
constexpr const char* kRecorded = R"("firstTimeRewardClaimedStages":["stage_story_main_001"])";

class StageClaimMend : public StageClaimFixture {
protected:
    void SetUp() override {
        StageClaimFixture::SetUp();
        FinishedStage(kStage, {{"currency_diamonds", 10}});
        // Expectations are written relative to this balance, so they hold whatever amount the
        // player starts with.
        diamonds_ = Balance("currency_diamonds");
    }
    bool PopupShown() { return Shown(stages().claimStoryStageRewardPopupContainer); }
    // Looks at what the backend stores, not at the manager's memory, so it turns true only after a
    // write has arrived.
    bool Recorded() { return BackendUserData("StagesManager").find(kRecorded) != std::string::npos; }
    // Returns two frames after the tap, when the claim may still be running, so callers wait for
    // the popup or its button before they judge the outcome.
    void Claim() {
        stages().EnableClaimStoryStageRewardPopup(true, kStage);
        Tap(stages().claimStoryStageRewardPopupRewardClaimBtn);
    }
    int diamonds_ = 0;
};

TEST_F(StageClaimMend, AFailedGrantRecordsNothingShowsTheErrorAndTheClaimStaysOpen) {
    // Fails kGrantAttempts calls and no more. A failure left over could hit the second claim
    // below, which has to succeed.
    backend().FailNext(BackendCall::GrantAndUpdateUserData, PlayFabUserDataManager::kGrantAttempts,
                       PlayFabError::Make(PlayFabErrorCode::InternalServerError, "down"));
    Claim();
    // The button coming back on marks the end of the failed claim.
    ASSERT_TRUE(RunUntil([this] { return stages().claimStoryStageRewardPopupRewardClaimBtn->interactable; }, 10));
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(stages().claimStoryStageRewardPopupRewardCloseBtn->interactable);
    EXPECT_TRUE(errorPopupShown());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "First-clear reward of stage_story_main_001 not granted"));
    EXPECT_FALSE(stages().IsStageFirstTimeRewardClaimed(kStage));
    // Gives a late write or payment a second to show before the checks that nothing changed.
    RunFor(1);
    EXPECT_FALSE(Recorded());
    EXPECT_EQ(Balance("currency_diamonds"), diamonds_);
    EXPECT_EQ(tutorialSteps().back(), (Step{"StoryStageReward2", 2})) << "no step for a claim that did not happen";

    // The claim is made again from the popup that stayed open, without opening it anew, which
    // shows that its button is still bound to the stage.
    PopupError::instance->EnableGeneralErrorPopup(false);
    Tap(stages().claimStoryStageRewardPopupRewardClaimBtn);
    ASSERT_TRUE(RunUntil([this] { return !PopupShown(); }));
    EXPECT_EQ(Balance("currency_diamonds"), diamonds_ + 10);
    EXPECT_TRUE(stages().IsStageFirstTimeRewardClaimed(kStage));
    WaitForWrites();
    EXPECT_TRUE(Recorded());

    // A popup still bound to the claimed stage grants nothing more.
    const int calls = Calls(BackendCall::GrantAndUpdateUserData);
    Claim();
    EXPECT_FALSE(PopupShown());
    // Two seconds would let a delayed grant show up in the call count or the balance.
    RunFor(2);
    EXPECT_EQ(Calls(BackendCall::GrantAndUpdateUserData), calls);
    EXPECT_EQ(Balance("currency_diamonds"), diamonds_ + 10);
}

TEST_F(StageClaimMend, AClaimInFlightCannotBeStartedAgain) {
    const int calls = Calls(BackendCall::GrantAndUpdateUserData);
    SetReachable(false);  // the grant waits for the connection
    Claim();
    RunFor(0.1);  // during the effects
    // Calls the handler directly, past the disabled button, so the claim itself has to turn down a
    // second start.
    stages().OnClick_ClaimStoryStageReward(kStage);
    // An effect emits for 0.5 s and its particles live 1 s, so the last is gone after about 1.5 s
    // and only the grant is still open at 3 s.
    RunFor(3);  // the effects are over, the grant waits
    EXPECT_TRUE(PopupShown());
    stages().EnableClaimStoryStageRewardPopup(true, kStage);
    EXPECT_FALSE(stages().claimStoryStageRewardPopupRewardClaimBtn->interactable) << "reopening keeps the claim off";
    EXPECT_FALSE(stages().claimStoryStageRewardPopupRewardCloseBtn->interactable);
    // Both ways in, button and handler, are tried again while the grant waits.
    Tap(stages().claimStoryStageRewardPopupRewardClaimBtn);
    stages().OnClick_ClaimStoryStageReward(kStage);
    EXPECT_FALSE(stages().IsStageFirstTimeRewardClaimed(kStage)) << "not recorded before the grant";

    SetReachable(true);
    // Pressed after the connection is back, so that the waiting grant can go through.
    InternetManager::instance->ButtonRetry();
    ASSERT_TRUE(RunUntil([this] { return !PopupShown(); }, 30));
    RunFor(2);
    // One claim and three more attempts to start it must end in one call, one payment and one
    // tutorial step.
    EXPECT_EQ(Calls(BackendCall::GrantAndUpdateUserData) - calls, 1);
    EXPECT_EQ(Balance("currency_diamonds"), diamonds_ + 10);
    EXPECT_EQ(std::count(tutorialSteps().begin(), tutorialSteps().end(), Step{"StoryStageReward", 2}), 1);
}

TEST_F(StageClaimMend, ALostAnswerIsAskedForAgainAndTheClaimIsPaidOnce) {
    const int calls = Calls(BackendCall::GrantAndUpdateUserData);
    backend().FailNext(BackendCall::GrantAndUpdateUserData, 2,
                       PlayFabError::Make(PlayFabErrorCode::ConnectionError, "no answer"));
    Claim();
    ASSERT_TRUE(RunUntil([this] { return !PopupShown(); }, 10));
    // Two unanswered calls and the one that got through make three.
    EXPECT_EQ(Calls(BackendCall::GrantAndUpdateUserData) - calls, 3);
    EXPECT_EQ(logs().Count("Story grant got no answer; asking again"), 2);
    EXPECT_TRUE(stages().IsStageFirstTimeRewardClaimed(kStage));
    // Checked without waiting for writes: the record travels with the grant, so it is stored by
    // the time the popup closes.
    EXPECT_TRUE(Recorded());
    EXPECT_EQ(Balance("currency_diamonds"), diamonds_ + 10);
    // The backend's own balance is compared too, since a double payment there would not have to
    // show in the local one.
    EXPECT_EQ(BackendBalance("DM"), diamonds_ + 10);
}

TEST_F(StageClaimMend, ARefusedGrantIsNotAskedAgainAndRecordsNothing) {
    const int calls = Calls(BackendCall::GrantAndUpdateUserData);
    // A grant the backend will not take: the balance would pass its largest.
    backend().local()->SetVirtualCurrency(backend().playFabId(), "DM", INT32_MAX - 5);
    // The local balance is set to match the backend's. With room for 5 more, the reward of 10 goes
    // 5 past the largest value.
    data().currencies["DM"] = INT32_MAX - 5;
    Claim();
    ASSERT_TRUE(RunUntil([this] { return stages().claimStoryStageRewardPopupRewardClaimBtn->interactable; }));
    // A refusal is final, unlike a lost answer, so a single call is expected.
    EXPECT_EQ(Calls(BackendCall::GrantAndUpdateUserData) - calls, 1);
    EXPECT_TRUE(errorPopupShown());
    EXPECT_FALSE(stages().IsStageFirstTimeRewardClaimed(kStage));
    EXPECT_FALSE(Recorded());
    EXPECT_EQ(BackendBalance("DM"), INT32_MAX - 5);
}

class UnsavableRecord : public StageClaimMend {
protected:
    void BeforeStagesManager() override {
        // The JSON breaks off inside the array and cannot be parsed.
        backend().local()->UpdateUserData(backend().playFabId(), {.Data = {{"StagesManager", "{\"finishedStages\":[1,"}}});
        // Brings the damaged text into the local user data, from which the StagesManager is
        // created next.
        ASSERT_TRUE(Await(data().FetchUserData()));
    }
};

TEST_F(UnsavableRecord, AClaimWhoseRecordCannotBeSavedGrantsNothing) {
    ASSERT_FALSE(stages().canSave());
    const int calls = Calls(BackendCall::GrantAndUpdateUserData);
    Claim();
    ASSERT_TRUE(RunUntil([this] { return stages().claimStoryStageRewardPopupRewardClaimBtn->interactable; }));
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(errorPopupShown());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "A Story reward is not granted"));
    // The claim is turned down before any grant is sent, so the call count stays the same.
    EXPECT_EQ(Calls(BackendCall::GrantAndUpdateUserData), calls);
    EXPECT_EQ(Balance("currency_diamonds"), diamonds_);
    EXPECT_FALSE(stages().IsStageFirstTimeRewardClaimed(kStage));
    // The damaged text must survive unchanged: progress that could not be read is not overwritten.
    EXPECT_EQ(BackendUserData("StagesManager"), "{\"finishedStages\":[1,");
}

}  // namespace
}  // namespace stageclaim_test
