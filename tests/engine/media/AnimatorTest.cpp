/*
 * Runs an Animator on a small hand-built controller and reads back which state is playing and how
 * far it has got. The fixture assigns the controller and runs one frame, so the tests begin in
 * "Static". They then call Play or set parameters, let time pass and look at the state info of
 * layer 0. Play, a new controller and enabling are checked at once, whereas a transition is
 * checked after at least one frame, because it is taken while frames run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/media/animation/Animator.h"
#include "engine/media/animation/AnimatorOverrideController.h"
#include "tests/support/EngineFixture.h"

using engine::AnimatorConditionMode;
using engine::AnimatorControllerParameterType;

namespace {

// Looping "Static" (1 s) and "Bounce" (0.5 s); a trigger "Hit" starts a "Hop" (0.5 s, looping), which
// goes back to "Static" at the end of its first loop; "Once" (0.5 s) does not loop.
std::shared_ptr<engine::AnimatorController> CounterController() {
    // No default state is named here. The tests rely on "Static", the first one added, being the
    // state that a fresh, newly assigned or re-enabled controller starts in.
    auto c = std::make_shared<engine::AnimatorController>("Counter");
    c->AddState("Static", 1, true);
    c->AddState("Bounce", 0.5f, true);
    c->AddState("Hop", 0.5f, true);
    c->AddState("Once", 0.5f, false);
    c->AddParameter("Hit", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Level", AnimatorControllerParameterType::Int);
    c->AddParameter("On", AnimatorControllerParameterType::Bool);
    c->AddTransition("Static", "Hop").conditions.push_back({AnimatorConditionMode::If, "Hit", 0});
    auto& back = c->AddTransition("Hop", "Static");
    // Exit time is counted in passes of the playing clip, not in seconds: 1 means 0.5 s for this
    // "Hop", but 2 s once an override gives it a 2 s clip.
    back.hasExitTime = true;
    back.exitTime = 1;
    auto& any = c->AddAnyStateTransition("Once");
    // Both conditions must hold together, and Greater is strict: a "Level" of 3 passes the
    // threshold of 2.
    any.conditions = {{AnimatorConditionMode::Greater, "Level", 2}, {AnimatorConditionMode::If, "On", 0}};
    return c;
}

class Animators : public EngineFixture {
protected:
    engine::Animator* animator = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        animator = &engine::CreateGameObject("Gem").AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = CounterController();
        RunFrames(1);  // started
    }
    // The whole part is the number of finished loops and the fraction the place in the current
    // one: 2.5 is halfway through the third loop.
    float Normalized() { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

TEST_F(Animators, NormalizedTimeCountsLoopsInItsWholePartAndFollowsSpeed) {
    struct Case {
        const char* state;
        float speed;
        double seconds;
        float expected;
    };
    // The expected value is seconds times speed over clip length: "Bounce" at speed 2 for 1.25 s
    // gives 1.25 * 2 / 0.5 = 5, and "Static" at half speed for 1 s gives 1 * 0.5 / 1 = 0.5.
    const Case cases[] = {
        {"Bounce", 1, 0.25, 0.5f},
        {"Bounce", 1, 1.25, 2.5f},
        {"Bounce", 2, 1.25, 5.f},
        {"Once", 1, 1.0, 2.f},  // a clip that does not loop keeps counting past its end
        {"Static", 0.5f, 1.0, 0.5f},
    };
    for (const auto& c : cases) {
        animator->speed = c.speed;
        // Play starts from 0 even when that state is already playing, as between the first two
        // cases, so no case inherits time from the one before.
        animator->Play(c.state);
        EXPECT_EQ(Normalized(), 0);
        RunFor(c.seconds);
        auto info = animator->GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName(c.state));
        // A state answers to its short name and to the name with its layer in front.
        EXPECT_TRUE(info.IsName(std::string("Base Layer.") + c.state));
        EXPECT_NEAR(info.normalizedTime, c.expected, 0.02f) << c.state << " x" << c.speed;
    }
}

TEST_F(Animators, WaitingForTheNextWholeLoopEndsAtTheLoopBoundary) {
    animator->Play("Bounce");
    // 0.6 s into a 0.5 s loop is 1.2, so one loop is finished and the next boundary, 2, lies 0.4 s
    // ahead.
    RunFor(0.6);
    float noted = std::floor(Normalized());
    ASSERT_EQ(noted, 1);
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] {
        // This counts calls of the condition, which stand in for frames: 0.4 s at 60 frames a
        // second makes 24, within the 23 to 27 allowed below.
        ++frames;
        return std::floor(Normalized()) > noted;
    }));
    EXPECT_NEAR(Normalized(), 2, 0.05f);
    EXPECT_NEAR(frames, 25, 2) << "0.4 s to the end of the second loop";
}

TEST_F(Animators, TriggersFireTheirTransitionOnceAndExitTimeReturnsAfterTheLoop) {
    animator->SetTrigger("Hit");
    RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hop"));
    // Slightly more than the 0.5 s loop, so that the exit time has surely been passed when the
    // state is read.
    RunFor(0.55);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Static")) << "exit time 1 of a 0.5 s loop";
    RunFor(0.5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Static")) << "the trigger was used up";

    animator->SetTrigger("Hit");
    // The reset comes before a frame has run, so the transition never sees the trigger set.
    animator->ResetTrigger("Hit");
    RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Static"));
}

TEST_F(Animators, AnyStateTransitionWaitsForAllItsConditions) {
    // 3 meets the "Level" condition, but "On" is still false, so the state must hold.
    animator->SetInteger("Level", 3);
    RunFrames(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Static"));
    animator->SetBool("On", true);
    RunFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Once"));
    // Unlike a trigger, "Level" and "On" keep their values, so the conditions go on holding in
    // these frames while "Once" is already playing.
    RunFrames(5);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Once")) << "no transition into the playing state";
    EXPECT_EQ(animator->GetInteger("Level"), 3);
}

TEST_F(Animators, UnknownNamesWarnAndChangeNothing) {
    animator->SetTrigger("Missing");
    animator->SetFloat("Level", 1);  // an int parameter
    animator->Play("Nowhere");
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Parameter 'Missing' does not exist."));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "has another type"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "State could not be found: Nowhere"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Static"));
    // The controller was built without a second layer; asking for layer 1 must still return an
    // info, one that matches no such name.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(1).IsName("Static"));
}

TEST_F(Animators, AnOverrideControllerSwapsClipsAndAssigningOneStartsOver) {
    animator->Play("Bounce");
    RunFor(0.3);
    // The cast is valid because SetUp assigned a plain AnimatorController. Holding it here also
    // keeps the base alive for the override that is built on it.
    auto base = std::static_pointer_cast<engine::AnimatorController>(animator->runtimeAnimatorController);
    auto over = std::make_shared<engine::AnimatorOverrideController>(base, "cg01");
    (*over)["Hop"] = std::make_shared<engine::AnimationClip>("cg01_hop", 2.f, true);
    animator->runtimeAnimatorController = over;
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Static")) << "a new controller starts at its default";
    animator->SetTrigger("Hit");
    // With the base clip, "Hop" would have left after 0.5 s. With the 2 s clip, exit time 1 falls
    // at 2 s, so 1 s is halfway: 0.5.
    RunFor(1);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Hop")) << "the longer clip holds it past the base clip's exit time";
    EXPECT_FLOAT_EQ(info.length, 2);
    EXPECT_NEAR(info.normalizedTime, 0.5f, 0.02f);
}

TEST_F(Animators, DisablingStopsTimeAndEnablingStartsFromTheDefaultState) {
    animator->Play("Bounce");
    RunFor(0.2);
    animator->SetEnabled(false);
    RunFor(0.2);
    animator->SetEnabled(true);
    // "Bounce" stood at 0.2 / 0.5 = 0.4 when it was disabled. Neither the state nor the place
    // survives, and this is read before another frame can move the time.
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Static"));
    EXPECT_EQ(info.normalizedTime, 0);
}

}  // namespace
