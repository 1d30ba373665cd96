// The rating-milestone popup: Claim offered only for a reached, unclaimed milestone, claimed icons
// marked; its claim grants with the source of milestones, records and closes; a milestone without
// rewards records at once, sends no grant and closes once no effect plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cloud/Analytics.h"
#include "tests/game/stages/StageClaimFixture.h"

namespace stageclaim_test {
namespace {

// Takes the rating-milestone popup from opening through claim to closing. Stars() sets the rating
// that decides whether a milestone is reached, the popup is opened by milestone index, and taps on
// its buttons do the rest. The first test walks through the states in which Claim is or is not
// offered, the second follows a paid claim into balances, stored data and analytics, and the third
// claims a milestone whose rewards were removed.
class StageClaimMilestone : public StageClaimFixture {
protected:
    // Sample milestones: 3 stars (50 diamonds, 5000 coins), 6 stars (3 moonstones, 2 medium EXP).
    void Stars(int stars) { stages().SetBattleStageRating("stage_battle_main_normal_001", stars, false); }
    bool PopupShown() { return Shown(stages().claimRatingMilestonePopupContainer); }
    engine::Button& ClaimButton() { return *stages().claimRatingMilestonePopupRewardClaimBtn; }
};

TEST_F(StageClaimMilestone, ClaimIsOfferedOnlyForAReachedUnclaimedMilestone) {
    struct Case {
        const char* name;
        int stars;
        bool claimedBefore;
        int index;
        bool offered;
        std::vector<std::string> icons;
    };
    // Index 1 is the milestone at 6 stars, so 5 stars fall short and 6 reach it. Index 7 has no
    // row, yet the popup still opens, with no icons and no claim.
    const Case cases[] = {
        {"not reached", 5, false, 1, false, {"currency_moonstones 3", "item_expm 2"}},
        {"reached", 6, false, 1, true, {"currency_moonstones 3", "item_expm 2"}},
        {"claimed", 6, true, 1, false, {"currency_moonstones 3+", "item_expm 2+"}},
        {"beyond the rows", 9, false, 7, false, {}},
    };
    // The cases share one player and build on each other: the claimed mark set in the third stays,
    // so the unclaimed case for the same index has to come before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stars(c.stars);
        if (c.claimedBefore) stages().SetRatingMilestoneClaimed(c.index, false);
        stages().OnClick_RatingMilestoneRewardBtn(c.index);
        EXPECT_TRUE(PopupShown());
        EXPECT_EQ(ShownIcons(stages().claimRatingMilestonePopupRewardIcon), c.icons);
        EXPECT_EQ(ClaimButton().interactable, c.offered);
        EXPECT_EQ(ClaimButton().onClick.HasSubscribers(), c.offered) << "Claim is bound only when offered";
        EXPECT_TRUE(stages().claimRatingMilestonePopupRewardCloseBtn->interactable);
        Tap(stages().claimRatingMilestonePopupRewardCloseBtn);
        EXPECT_FALSE(PopupShown());
    }
    // Unlike index 7, which opens an empty popup, a negative index does not open it at all.
    stages().EnableClaimRatingMilestoneRewardPopup(true, -1);
    EXPECT_FALSE(PopupShown()) << "index -1 shows nothing";
}

TEST_F(StageClaimMilestone, TheClaimGrantsItsRewardsRecordsTheMilestoneAndCloses) {
    Stars(3);
    const int diamonds = Balance("currency_diamonds"), coins = Balance("currency_coins");
    stages().OnClick_RatingMilestoneRewardBtn(0);
    Tap(stages().claimRatingMilestonePopupRewardClaimBtn);
    // While the claim runs both buttons are off, so the popup can be neither claimed again nor
    // closed.
    EXPECT_FALSE(ClaimButton().interactable);
    EXPECT_FALSE(stages().claimRatingMilestonePopupRewardCloseBtn->interactable);
    EXPECT_TRUE(particles().getGemParticleEffect->isPlaying());
    // The quotient is 12.5, so 13 shows that it is rounded up; cutting it off would give 12.
    EXPECT_EQ(particles().getGemParticleEffect->emission.rateOverTime, 13);  // 50 / 4 particles
    ASSERT_TRUE(RunUntil([this] { return !PopupShown(); }));
    // Checked right as the popup has closed, which shows that it waited for the particles to
    // finish.
    EXPECT_TRUE(particles().IsAllGetEffectsStopped());
    EXPECT_EQ(Balance("currency_diamonds"), diamonds + 50);
    EXPECT_EQ(Balance("currency_coins"), coins + 5000);
    EXPECT_TRUE(stages().IsRatingMilestoneClaimed(0));
    WaitForWrites();
    // The stored list is indexed by milestone, so claiming index 0 gives a list with a single
    // true.
    EXPECT_NE(BackendUserData("StagesManager").find(R"("ratingMilestoneClaimed":[true])"), std::string::npos);

    const auto events = platform::cloud::Analytics::Instance().Events("TreasureRewardClaim");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Parameters.at(0).Name, "value");
    // The value is the milestone's index, not its stars or rewards. std::get throws if the
    // parameter holds another type than int64_t.
    EXPECT_EQ(std::get<int64_t>(events[0].Parameters.at(0).Value), 0);
    // Gives the body of the first Milestone event, or an empty string while none has reached the
    // backend, so it can be polled.
    auto milestoneEvent = [this] {
        for (const auto& event : backend().local()->ReadPlayerEvents(backend().playFabId()))
            if (event.EventName == "Milestone") return event.Body.dump();
        return std::string();
    };
    ASSERT_TRUE(RunUntil([&] { return !milestoneEvent().empty(); }));
    // Compares the whole dumped body, so an added, renamed or reordered field fails here.
    EXPECT_EQ(milestoneEvent(), R"({"Milestone":0,"RewardTaked":true})");

    // A claimed milestone can still be opened to look at: its icons carry the claimed mark and
    // Claim stays off.
    stages().OnClick_RatingMilestoneRewardBtn(0);
    EXPECT_FALSE(ClaimButton().interactable) << "claimed once";
    EXPECT_EQ(ShownIcons(stages().claimRatingMilestonePopupRewardIcon),
              (std::vector<std::string>{"currency_diamonds 50+", "currency_coins 5000+"}));
}

TEST_F(StageClaimMilestone, WithoutRewardsTheClaimRecordsSendsNoGrantAndClosesOnceNoEffectPlays) {
    // Empties the rewards in the loaded title data before the popup is opened; the row itself
    // stays, so the milestone can still be reached.
    titles().ratingMilestoneSO->ratingMilestoneList.at(0).reward.clear();
    Stars(3);
    // Adds up both kinds of call that could pay a reward, so a grant by either route would change
    // the sum.
    const int grants = Calls(BackendCall::GrantAndUpdateUserData) + Calls(BackendCall::AddUserVirtualCurrency);
    // Started before the claim, this effect lasts about 1.5 s (0.5 s of emission and 1 s of
    // particle life), so it is still playing at the check half a second after the tap.
    particles().ShowGetGemEffect(4);  // another ceremony's particles still flying
    stages().OnClick_RatingMilestoneRewardBtn(0);
    Tap(stages().claimRatingMilestonePopupRewardClaimBtn);
    // Read straight after the tap with no waiting, while the popup is still held open by the
    // effect.
    EXPECT_TRUE(stages().IsRatingMilestoneClaimed(0)) << "nothing to grant: recorded at once";
    RunFor(0.5);
    EXPECT_TRUE(PopupShown());
    ASSERT_TRUE(RunUntil([this] { return !PopupShown(); }));
    EXPECT_TRUE(particles().IsAllGetEffectsStopped());
    WaitForWrites();
    EXPECT_NE(BackendUserData("StagesManager").find(R"("ratingMilestoneClaimed":[true])"), std::string::npos);
    EXPECT_EQ(Calls(BackendCall::GrantAndUpdateUserData) + Calls(BackendCall::AddUserVirtualCurrency), grants);
}

}  // namespace
}  // namespace stageclaim_test
