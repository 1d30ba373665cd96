// The first-clear reward claim on the virtual clock: the popup's icons, each reward's effect in turn
// 0.2 s apart with its particle count, one grant of everything with the record after the last effect, the popup
// closed once the particles have arrived, the record saved, the tutorial steps and the analytics.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/time/Time.h"
#include "platform/cloud/Analytics.h"
#include "tests/game/stages/StageClaimFixture.h"

namespace stageclaim_test {
namespace {

// Drives the claim popup through simulated taps and single frames and records when each thing
// happens, so that the tests can check order and spacing as well as the final balances.
// ClaimAndWatch does the stepping: it taps Claim, fixes time zero, samples the effects, buttons
// and grant calls on each frame, and returns a Timeline once the popup has closed. Each test first
// prepares a finished stage with its rewards, then opens the popup, then claims. Balances and call
// counts are read beforehand, because the checks are on differences.
constexpr const char* kStage = "stage_story_main_001";

class StageClaimCeremony : public StageClaimFixture {
protected:
    // Times are in seconds from the click. A value of -1 means that the moment was not seen, and
    // an effect missing from the map did not play while the popup was open.
    struct Timeline {
        std::map<const engine::ParticleSystem*, double> started;  // first frame seen playing
        double firstGrantCall = -1;
        double closed = -1;
        bool closedWhileEffectsPlayed = false;
        bool buttonsOnDuringClaim = false;
    };
    int GrantCalls() { return Calls(BackendCall::GrantAndUpdateUserData); }
    // Taps Claim and steps frame by frame until the popup closes; time 0 is the frame of the click.
    Timeline ClaimAndWatch() {
        Timeline line;
        // Calls made earlier, while the stage was being prepared, must not count as the grant of
        // this claim.
        const int calls = GrantCalls();
        EXPECT_TRUE(engine::InputSimulator::Tap(stages().claimStoryStageRewardPopupRewardClaimBtn->gameObject()));
        // The first tutorial step marks the frame in which the click was handled. Time zero is
        // taken there, with a limit of ten frames for claims that report no step.
        for (int frame = 0; frame < 10 && tutorialSteps().empty(); ++frame) RunFrames(1);
        const double t0 = engine::Time::timeAsDouble();
        auto note = [&] {
            const double now = engine::Time::timeAsDouble() - t0;
            // Only the first sighting is stored; an effect plays for many frames, and later ones
            // would overwrite its start.
            for (const auto* effect : Effects())
                if (effect->isPlaying() && !line.started.contains(effect)) line.started[effect] = now;
            if (line.firstGrantCall < 0 && GrantCalls() > calls) line.firstGrantCall = now;
            // Either button becoming usable during the claim is recorded, since a second tap could
            // start another claim or close the popup early.
            if (stages().claimStoryStageRewardPopupRewardClaimBtn->interactable ||
                stages().claimStoryStageRewardPopupRewardCloseBtn->interactable)
                line.buttonsOnDuringClaim = true;
        };
        // Sampled once before any stepping, so that an effect started by the click itself gets
        // time 0 and not one frame more.
        note();
        // The limit of 600 frames, ten seconds at 60 frames a second, keeps a popup that does not
        // close from hanging the test.
        for (int frame = 0; frame < 600 && Shown(stages().claimStoryStageRewardPopupContainer); ++frame) {
            RunFrames(1);
            // The frame that closes the popup is left out, because the state of its buttons no
            // longer belongs to the claim.
            if (Shown(stages().claimStoryStageRewardPopupContainer)) note();
        }
        line.closed = engine::Time::timeAsDouble() - t0;
        // Read right at the close, before another frame can pass, to show whether the popup left
        // while particles were still moving.
        line.closedWhileEffectsPlayed = !particles().IsAllGetEffectsStopped();
        return line;
    }
    // Two effects 0.2 s apart, as frame-stepped waits give it (up to one frame more).
    static void ExpectGap(double first, double second) {
        // The wait ends on the first frame at or after 0.2 s, so a gap is never shorter but may be
        // up to 1/60 s longer. The small margin covers rounding in the subtraction.
        EXPECT_GE(second - first, 0.2 - 1e-6);
        EXPECT_LE(second - first, 0.2 + 1.0 / 60 + 1e-6);
    }
    // Lists every effect the tests refer to, including the money one that no reward here should
    // start; an effect missing from this list would go unnoticed by the sampling.
    static std::vector<const engine::ParticleSystem*> Effects() {
        auto& p = particles();
        return {p.getGemParticleEffect.get(), p.getTicketParticleEffect.get(), p.getCoinParticleEffect.get(),
                p.getMoonstoneParticleEffect.get(), p.getMoneyParticleEffect.get(), p.getEXPSParticleEffect.get(),
                p.getEXPMParticleEffect.get(), p.getEXPLParticleEffect.get(), p.getUniMaterialParticleEffect.get(),
                p.getFireMaterialParticleEffect.get(), p.getWaterMaterialParticleEffect.get(),
                p.getEarthMaterialParticleEffect.get(), p.getEnergyDrinkParticleEffect.get()};
    }
};

TEST_F(StageClaimCeremony, ThreeRewardsPlayInTurnThenOneGrantAndThePopupClosesAfterTheParticles) {
    // Three different effects with amounts 10, 2 and 1. The particle counts fit a quarter of the
    // amount, rounded down and at least one: 10 gives 2, while 2 and 1 both give 1.
    FinishedStage(kStage, {{"currency_diamonds", 10}, {"currency_energy", 2}, {"item_exps", 1}});
    const int diamonds = Balance("currency_diamonds"), energy = Balance("currency_energy");
    stages().EnableClaimStoryStageRewardPopup(true, kStage);
    EXPECT_EQ(ShownIcons(stages().claimStoryStageRewardPopupRewardIcon),
              (std::vector<std::string>{"currency_diamonds 10", "currency_energy 2", "item_exps 1"}));
    EXPECT_TRUE(stages().claimStoryStageRewardPopupRewardClaimBtn->interactable);
    EXPECT_TRUE(stages().claimStoryStageRewardPopupRewardCloseBtn->interactable);
    const int calls = GrantCalls();

    const auto line = ClaimAndWatch();
    auto& p = particles();
    // The size is checked before the at() calls below, which throw for an effect that did not
    // start.
    ASSERT_EQ(line.started.size(), 3u) << "one effect per reward, none for anything else";
    EXPECT_EQ(line.started.at(p.getGemParticleEffect.get()), 0) << "on the frame of the click";
    ExpectGap(line.started.at(p.getGemParticleEffect.get()), line.started.at(p.getTicketParticleEffect.get()));
    ExpectGap(line.started.at(p.getTicketParticleEffect.get()), line.started.at(p.getEXPSParticleEffect.get()));
    // Particle counts 2, 1 and 1 (the rate is the count plus one).
    EXPECT_EQ(p.getGemParticleEffect->emission.rateOverTime, 3);
    EXPECT_EQ(p.getTicketParticleEffect->emission.rateOverTime, 2);
    EXPECT_EQ(p.getEXPSParticleEffect->emission.rateOverTime, 2);
    EXPECT_GE(line.firstGrantCall, line.started.at(p.getEXPSParticleEffect.get()))
        << "the grant leaves after the last effect started";
    EXPECT_FALSE(line.buttonsOnDuringClaim);
    EXPECT_FALSE(line.closedWhileEffectsPlayed);
    EXPECT_GT(line.closed, 1.0) << "the particles take their time to arrive";

    // One call for all of it means that rewards and claim record cannot be split by a failure
    // between two requests.
    EXPECT_EQ(GrantCalls() - calls, 1) << "the currencies, the items and the record together";
    EXPECT_EQ(Balance("currency_diamonds"), diamonds + 10);
    EXPECT_EQ(Balance("currency_energy"), energy + 2);
    // The item balance is awaited while the currencies are read at once, so the item may reach the
    // local data some frames later.
    ASSERT_TRUE(RunUntil([this] { return Balance("item_exps") == 1; }));
    EXPECT_TRUE(stages().IsStageFirstTimeRewardClaimed(kStage));
    // The record is already set locally; the backend copy can be read only after the pending
    // writes have gone out.
    WaitForWrites();
    EXPECT_NE(BackendUserData("StagesManager").find(R"("firstTimeRewardClaimedStages":["stage_story_main_001"])"),
              std::string::npos);

    // Step 2 of both tutorials comes before step 3 of either. ClaimAndWatch uses the first of
    // these entries to find the frame of the click.
    EXPECT_EQ(tutorialSteps(), (std::vector<Step>{{"StoryStageReward", 2},
                                                  {"StoryStageReward2", 2},
                                                  {"StoryStageReward", 3},
                                                  {"StoryStageReward2", 3}}));
    const auto events = platform::cloud::Analytics::Instance().Events("StoryRewardClaim");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Parameters.at(0).Name, "level_name");
    EXPECT_EQ(std::get<std::string>(events[0].Parameters.at(0).Value), kStage);
}

TEST_F(StageClaimCeremony, EachRewardIdHasItsEffectAndItsAmountGivesTheParticleCount) {
    // Amounts 3, 4, 7 and 8 give counts 1, 1, 1 and 2; coins have no effect but are granted.
    FinishedStage(kStage, {{"currency_diamonds", 3},   {"currency_energy", 4},       {"currency_shards", 7},
                           {"currency_moonstones", 8}, {"item_exps", 12},            {"item_expm", 1},
                           {"item_expl", 2},           {"item_universalmaterial", 1}, {"item_firematerial", 1},
                           {"item_watermaterial", 1},  {"item_earthmaterial", 1},     {"item_energypotion", 20},
                           {"currency_coins", 500}});
    const int coins = Balance("currency_coins");
    stages().EnableClaimStoryStageRewardPopup(true, kStage);
    // Thirteen rewards share five icon slots; the surplus has no icon but is still played and
    // granted, as the checks below show.
    EXPECT_EQ(ShownIcons(stages().claimStoryStageRewardPopupRewardIcon).size(), 5u) << "every slot used";
    const auto line = ClaimAndWatch();

    auto& p = particles();
    // The effects in reward order, each with its expected rate, which is the count plus one: 12
    // gives 3 and a rate of 4, 20 gives 5 and a rate of 6. Shards use the coin effect, in spite of
    // its name.
    const std::vector<std::pair<const engine::ParticleSystem*, float>> expected = {
        {p.getGemParticleEffect.get(), 2},       {p.getTicketParticleEffect.get(), 2},
        {p.getCoinParticleEffect.get(), 2},      {p.getMoonstoneParticleEffect.get(), 3},
        {p.getEXPSParticleEffect.get(), 4},      {p.getEXPMParticleEffect.get(), 2},
        {p.getEXPLParticleEffect.get(), 2},      {p.getUniMaterialParticleEffect.get(), 2},
        {p.getFireMaterialParticleEffect.get(), 2}, {p.getWaterMaterialParticleEffect.get(), 2},
        {p.getEarthMaterialParticleEffect.get(), 2}, {p.getEnergyDrinkParticleEffect.get(), 6}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(line.started.contains(expected[i].first));
        // Comparing neighbours proves both the order and the spacing; the first reward has no
        // predecessor.
        if (i > 0) ExpectGap(line.started.at(expected[i - 1].first), line.started.at(expected[i].first));
        EXPECT_EQ(expected[i].first->emission.rateOverTime, expected[i].second);
    }
    EXPECT_FALSE(line.started.contains(p.getMoneyParticleEffect.get()));
    // Coins are granted without an effect, so a reward that plays nothing must not be dropped from
    // the grant.
    EXPECT_EQ(Balance("currency_coins"), coins + 500);
    ASSERT_TRUE(RunUntil([this] { return Balance("item_energypotion") == 20; }));
    EXPECT_TRUE(stages().IsStageFirstTimeRewardClaimed(kStage));
}

TEST_F(StageClaimCeremony, ARewardIdListedTwiceIsSummedIntoOneGrantEntry) {
    // The same id twice, with amounts 5 and 7: the balance must rise by 12, which would fail if
    // one entry replaced the other.
    FinishedStage(kStage, {{"currency_diamonds", 5}, {"currency_diamonds", 7}});
    const int diamonds = Balance("currency_diamonds");
    const int calls = GrantCalls();
    stages().EnableClaimStoryStageRewardPopup(true, kStage);
    // The popup shows the two entries separately; they are added up only for the grant.
    EXPECT_EQ(ShownIcons(stages().claimStoryStageRewardPopupRewardIcon),
              (std::vector<std::string>{"currency_diamonds 5", "currency_diamonds 7"}));
    ClaimAndWatch();
    EXPECT_EQ(Balance("currency_diamonds"), diamonds + 12);
    EXPECT_EQ(GrantCalls() - calls, 1);
}

TEST_F(StageClaimCeremony, AStageWithoutItsNodeOnTheMapClosesWithoutGrantOrRecord) {
    // The stage is finished and has a reward, but no node on the map, so the claim ends before any
    // effect or grant.
    FinishedStage(kStage, {{"currency_diamonds", 10}}, /*onMap=*/false);
    const int calls = GrantCalls();
    stages().EnableClaimStoryStageRewardPopup(true, kStage);
    const auto line = ClaimAndWatch();
    EXPECT_TRUE(line.started.empty());
    // With no particles to wait for, the popup closes within a few frames of time zero.
    EXPECT_LT(line.closed, 0.1);
    // A second more, so that a grant sent after the close would still be counted below.
    RunFor(1);
    EXPECT_EQ(GrantCalls(), calls);
    EXPECT_FALSE(stages().IsStageFirstTimeRewardClaimed(kStage));
}

}  // namespace
}  // namespace stageclaim_test
