/*
 * Runs tweens and sequences on the engine's frame clock and compares values and callback order at
 * chosen moments. Most tests animate one float of the fixture with linear easing, so the expected
 * value is simply the elapsed fraction. Others animate transforms, whose objects may be destroyed
 * while a tween is running. Moments in the middle of a run are compared with a tolerance because
 * frames seldom land exactly on them, while end values are mostly checked exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "engine/core/scene/Transform.h"
#include "engine/core/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenManager;

namespace {

class Tweens : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
    }
    float value = 0;
    std::vector<std::string> events;

    // Reads and writes the fixture's value through callbacks. The getter supplies the start value
    // when the tween starts, not here, so a test may change value before that.
    Tween FloatTo(float end, float seconds) {
        return TweenManager::To<float>([this] { return value; }, [this](float v) { value = v; }, end, seconds)
            .SetEase(Ease::Linear);
    }
    // Adds three callbacks that record the name with start, complete or kill. The name is copied
    // into each of them because they run long after this call has returned.
    Tween Logged(Tween t, const std::string& name) {
        return t.OnStart([this, name] { events.push_back(name + ".start"); })
            .OnComplete([this, name] { events.push_back(name + ".complete"); })
            .OnKill([this, name] { events.push_back(name + ".kill"); });
    }
};

TEST_F(Tweens, KillLeavesTheValueAndSkipsOnCompleteWhileCompleteJumpsToTheEnd) {
    enum class Action { Kill, KillCompleting, Complete };
    struct Case {
        Action action;
        float value;
        std::vector<std::string> events;
    };
    // A plain Kill at half time leaves 0.5 and skips the complete event. Kill(true) and Complete
    // both jump to 1 and raise complete before kill.
    const Case cases[] = {
        {Action::Kill, 0.5f, {"t.start", "t.kill"}},
        {Action::KillCompleting, 1.f, {"t.start", "t.complete", "t.kill"}},
        {Action::Complete, 1.f, {"t.start", "t.complete", "t.kill"}},
    };
    for (const auto& c : cases) {
        value = 0;
        events.clear();
        Tween t = Logged(FloatTo(1, 1), "t");
        RunFor(0.5);
        ASSERT_NEAR(value, 0.5f, 1e-3);
        if (c.action == Action::Complete)
            t.Complete();
        else
            t.Kill(c.action == Action::KillCompleting);
        EXPECT_FALSE(t.IsActive());
        EXPECT_NEAR(value, c.value, 1e-3);
        RunFor(1);
        EXPECT_NEAR(value, c.value, 1e-3) << "a dead tween must not move the value";
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(Tweens, DelayWaitsAndTheStartValueIsReadWhenTheTweenStarts) {
    Tween t = Logged(FloatTo(10, 1).SetDelay(0.5f), "t");
    RunFor(0.25);
    // A tween waiting out its delay already counts as playing, though OnStart has not run.
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_TRUE(events.empty());
    value = 4;  // changed during the delay: the tween starts from here
    RunFor(0.75);
    EXPECT_EQ(events, std::vector<std::string>{"t.start"});
    // 1.0 s have passed, 0.5 s of them as delay, so the tween is half way from 4 to 10, at 7.
    EXPECT_NEAR(value, 4 + (10 - 4) * 0.5f, 1e-2);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(events.back(), "t.kill");
}

TEST_F(Tweens, LoopTypesShapeTheValueAcrossLoops) {
    struct Case {
        LoopType type;
        float at1_25;
        float atEnd;
    };
    // At 1.25 s one loop is done and the second is a quarter through: Restart gives 0.25, Yoyo
    // runs back to 1 - 0.25 = 0.75, Incremental builds on the first loop to 1.25. After three
    // loops Yoyo ends on a forward run at 1 and Incremental has added up to 3.
    const Case cases[] = {
        {LoopType::Restart, 0.25f, 1.f},
        {LoopType::Yoyo, 0.75f, 1.f},
        {LoopType::Incremental, 1.25f, 3.f},
    };
    for (const auto& c : cases) {
        value = 0;
        int completes = 0;
        Tween t = FloatTo(1, 1).SetLoops(3, c.type).OnComplete([&] { ++completes; });
        RunFor(1.25);
        EXPECT_NEAR(value, c.at1_25, 1e-2) << static_cast<int>(c.type);
        EXPECT_EQ(t.CompletedLoops(), 1);
        RunFor(2);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        // OnComplete fires once after the last loop, not after each one.
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(Tweens, EndlessLoopsRunUntilKilledAndCompleteCannotEndThem) {
    Tween t = FloatTo(1, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // 10.25 / 0.5 = 20.5 loops, so the value is half way whichever direction the loop runs.
    RunFor(10.25);
    EXPECT_NEAR(value, 0.5f, 1e-2);
    t.Complete();
    EXPECT_TRUE(t.IsActive());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweens, EasesStartAtZeroEndAtOneAndBendAsNamed) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // InOutQuad joins two parabolas: 2 * 0.25^2 = 0.125 at a quarter, and 1 - 0.125 = 0.875 at
    // three quarters. OutBack passes 1 before it settles, so eased values must not be clamped to
    // the range 0 to 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f}, {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutCirc, 0.5f, 0.86603f},
        {Ease::OutBack, 0.5f, 1.08769f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(engine::Evaluate(c.ease, c.at), c.expected, 1e-4) << static_cast<int>(c.ease);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 0), 0);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 1), 1);
    }
    value = 0;
    // No SetEase here: the default gives 1 - 0.5^2 = 0.75 at half time, where a linear tween would
    // give 0.5.
    TweenManager::To<float>([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f);
    RunFor(0.5);
    EXPECT_NEAR(value, 0.75f, 1e-2) << "OutQuad is the default ease";
}

TEST_F(Tweens, ScaledTweensFreezeAtTimeScaleZeroWhileUnscaledOnesRun) {
    float unscaled = 0;
    FloatTo(1, 1);
    TweenManager::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f)
        .SetEase(Ease::Linear)
        .SetUpdate(true);
    engine::Time::SetTimeScale(0);
    RunFor(0.5);
    EXPECT_EQ(value, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-2);
    engine::Time::SetTimeScale(2);
    // RunFor counts unscaled time, so 0.25 s at double speed move the scaled tween by 0.5. The
    // frozen half second before it added nothing.
    RunFor(0.25);
    EXPECT_NEAR(value, 0.5f, 1e-2);
}

TEST_F(Tweens, PauseHoldsAndPlayResumes) {
    Tween t = FloatTo(1, 1);
    RunFor(0.25);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    RunFor(1);
    // The paused second does not count, so after resuming the value goes on from 0.25 to 0.75.
    EXPECT_NEAR(value, 0.25f, 1e-2);
    t.Play();
    RunFor(0.5);
    EXPECT_NEAR(value, 0.75f, 1e-2);
}

TEST_F(Tweens, ATweenWhoseTargetIsDestroyedDiesQuietlyAlsoInsideASequence) {
    auto& doomed = engine::CreateGameObject("Doomed");
    auto& other = engine::CreateGameObject("Other");
    Tween alone = Logged(engine::TweenMove(doomed.transform(), {5, 0, 0}, 1), "alone");
    auto seq = engine::Sequence::Create();
    // The first half of this sequence loses its target at 0.25 s; the second half belongs to
    // another object and must still play.
    seq.Append(engine::TweenMoveY(doomed.transform(), 3, 0.5f)).Append(engine::TweenMoveX(other.transform(), 2, 0.5f));
    RunFor(0.25);
    engine::Destroy(&doomed);
    RunFor(1);
    EXPECT_FALSE(alone.IsActive());
    EXPECT_EQ(events, std::vector<std::string>{"alone.start"}) << "no callbacks after the target is gone";
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FLOAT_EQ(other.transform().position().x, 2) << "the rest of the sequence plays on";
}

TEST_F(Tweens, AnOnStartThatDestroysTheTargetEndsTheTweenThereAloneOrInASequence) {
    for (bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "in a sequence" : "alone");
        auto& doomed = engine::CreateGameObject("Doomed");
        auto& other = engine::CreateGameObject("Other");
        // The target disappears inside the tween's own start callback, so the tween has to look at
        // it again after the callback and before it writes a position.
        Tween t = engine::TweenMove(doomed.transform(), {5, 0, 0}, 0.5f).OnStart([&doomed] {
            engine::DestroyImmediate(&doomed);
        });
        auto seq = engine::Sequence::Create();
        if (nested) seq.Append(t).Append(engine::TweenMoveX(other.transform(), 2, 0.5f));
        RunFor(1.5);
        EXPECT_FALSE(t.IsActive());
        if (nested) {
            EXPECT_FLOAT_EQ(other.transform().position().x, 2) << "the rest of the sequence plays on";
        }
        // Removed by hand because both passes share one scene.
        engine::DestroyImmediate(&other);
    }
}

TEST_F(Tweens, KillByTargetEndsOnlyThatTargetsTweens) {
    auto& a = engine::CreateGameObject("A");
    auto& b = engine::CreateGameObject("B");
    Tween moveA = engine::TweenMove(a.transform(), {1, 1, 0}, 1);
    Tween scaleA = engine::TweenScale(a.transform(), 2.f, 1);
    Tween moveB = engine::TweenMove(b.transform(), {1, 1, 0}, 1);
    EXPECT_TRUE(TweenManager::IsTweening(&a.transform()));
    // Returns how many tweens it ended, here the move and the scale. The true argument completes
    // them first, which is why the scale reads 2 afterwards.
    EXPECT_EQ(TweenManager::Kill(a.transform(), true), 2);
    EXPECT_FALSE(moveA.IsActive() || scaleA.IsActive());
    EXPECT_EQ(a.transform().localScale, engine::Vector3(2, 2, 2)) << "killed with completion";
    EXPECT_TRUE(moveB.IsActive());
    EXPECT_FALSE(TweenManager::IsTweening(&a.transform()));
}

TEST_F(Tweens, SequencePlacesTweensAndCallbacksOnOneTimeline) {
    float x = 0, y = 0, z = 0;
    // Keeps a reference to v, so the floats must outlive the sequence that drives them.
    auto track = [this](float& v, const std::string& name) {
        return Logged(TweenManager::To<float>([&v] { return v; }, [&v](float n) { v = n; }, 1.f, 1.f), name)
            .SetEase(Ease::Linear);
    };
    auto seq = engine::Sequence::Create();
    // Before the prepend, x and y fill 0 to 1, the interval reaches 1.5, the callback sits at 1.5
    // and z runs from 0.25 to 1.25. PrependInterval then moves them all one second later: x and y
    // start at 1, z at 1.25, and the callback falls on the end at 2.5.
    seq.Append(track(x, "x"))
        .Join(track(y, "y").SetLoops(1))
        .AppendInterval(0.5f)
        .AppendCallback([this] { events.push_back("cb"); })
        .Insert(0.25f, track(z, "z"))
        .PrependInterval(1)
        .OnComplete([this] { events.push_back("seq.complete"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    RunFor(0.9);
    EXPECT_TRUE(events.empty());
    RunFor(0.6);  // 1.5 s
    EXPECT_NEAR(x, 0.5f, 1e-2);
    EXPECT_NEAR(y, 0.5f, 1e-2);
    EXPECT_NEAR(z, 0.25f, 1e-2);
    RunFor(1.1);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(z, 1);
    EXPECT_FALSE(seq.IsActive());
    // The inner tweens complete at their own times but are killed only with the sequence, after
    // its own complete event and in the order they started.
    std::vector<std::string> expected{"x.start", "y.start", "z.start", "x.complete", "y.complete",
                                      "z.complete", "cb", "seq.complete", "x.kill", "y.kill", "z.kill"};
    EXPECT_EQ(events, expected);
}

TEST_F(Tweens, SequenceLoopsRewindOrPlayBackTheirTweensAndPassCallbacksEachTime) {
    struct Case {
        LoopType type;
        float at0_6;  // 0.1 s into the second loop
        int calls;    // a callback at a yoyo's turning point fires once for the turn
    };
    // 0.1 s into a loop of 0.5 s is a fifth: 0.2 going forward, 0.8 coming back. The yoyo meets
    // the callback at its first turn and again at the end of the third loop, hence 2 calls instead
    // of 3.
    for (const auto& c : {Case{LoopType::Restart, 0.2f, 3}, Case{LoopType::Yoyo, 0.8f, 2}}) {
        value = 0;
        int calls = 0;
        auto seq = engine::Sequence::Create();
        seq.Append(FloatTo(1, 0.5f)).AppendCallback([&] { ++calls; }).SetLoops(3, c.type);
        RunFor(0.6);
        EXPECT_NEAR(value, c.at0_6, 1e-2) << static_cast<int>(c.type);
        EXPECT_EQ(calls, 1);
        RunFor(1);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FLOAT_EQ(value, 1);
        EXPECT_FALSE(seq.IsActive());
    }
}

TEST_F(Tweens, NestedTweensAreDrivenByTheirSequence) {
    Tween inner = FloatTo(1, 1);
    auto seq = engine::Sequence::Create();
    seq.Append(inner);
    // A tween that was appended can't be killed through its own handle; the call only logs a
    // warning. It ends together with the sequence.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "controlled by its sequence"));
    seq.Complete();
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(Tweens, ShakeIsSeededStaysWithinStrengthAndEndsWhereItStarted) {
    // Seeds the generator, shakes a new object for 0.5 s and records its position on each of 30
    // frames. The same seed must give the same path even on another object.
    auto run = [this](uint32_t seed) {
        engine::Random::InitState(seed);
        auto& go = engine::CreateGameObject("Cam");
        go.transform().localPosition = {1, 2, -10};
        engine::TweenShakePosition(go.transform(), 0.5f, 0.5f, 10, 90, true);
        std::vector<engine::Vector3> path;
        for (int i = 0; i < 30; ++i) {
            RunFrames(1);
            path.push_back(go.transform().localPosition);
        }
        return path;
    };
    auto first = run(7);
    EXPECT_EQ(first, run(7));
    EXPECT_NE(first, run(8));
    float early = 0, late = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        engine::Vector3 off = first[i] - engine::Vector3{1, 2, -10};
        // Each of x and y may reach the full strength, so the offset can be as long as the
        // diagonal, 0.5 * 1.4142 = 0.707. The factor 1.42 is just above the square root of two.
        EXPECT_LE(off.magnitude(), 0.5f * 1.42f);
        EXPECT_FLOAT_EQ(off.z, 0);
        (i < 10 ? early : late) = std::max(i < 10 ? early : late, off.magnitude());
    }
    EXPECT_LT(late, early) << "fading out";
    // Compared exactly: the last frame has to put back the start position, not merely come close.
    EXPECT_EQ(first.back(), (engine::Vector3{1, 2, -10}));
}

TEST_F(Tweens, PunchReturnsAndJumpHopsToItsEnd) {
    auto& go = engine::CreateGameObject("Icon");
    engine::TweenPunchScale(go.transform(), {0.2f, 0.2f, 0}, 0.5f);
    RunFor(0.1);
    EXPECT_NE(go.transform().localScale, engine::Vector3::one());
    RunFor(0.5);
    EXPECT_EQ(go.transform().localScale, engine::Vector3::one());

    engine::Vector2 anchored{0, 0};
    float highest = 0;
    // Two hops in one second take 30 frames each. Frame index 29 ends the first hop, where the
    // height is back at 0, and the peak of 30 lies in the middle of a hop.
    TweenManager::Jump<engine::Vector2>([&] { return anchored; }, [&](const engine::Vector2& v) { anchored = v; },
                                        {100, 0}, 30, 2, 1)
        .SetEase(Ease::Linear);
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        highest = std::max(highest, anchored.y);
        if (i == 29) {
            EXPECT_NEAR(anchored.y, 0, 1e-2) << "landed between the hops";
        }
    }
    EXPECT_NEAR(highest, 30, 0.5f);
    EXPECT_EQ(anchored, (engine::Vector2{100, 0}));
}

TEST_F(Tweens, FastRotationTakesTheShortWayAndBeyond360TurnsFully) {
    auto& go = engine::CreateGameObject("Wheel");
    go.transform().localEulerAngles = {0, 0, 350};
    engine::TweenLocalRotate(go.transform(), {0, 0, 10}, 1).SetEase(Ease::Linear);
    RunFor(0.5);
    // From 350 to 10 the short way is 20 degrees up through 360. Half way is 360, not the 180 a
    // plain interpolation would give, and the angle is not wrapped back to 0.
    EXPECT_NEAR(go.transform().localEulerAngles.z, 360, 0.5f);
    RunFor(0.5);
    go.transform().localEulerAngles = {0, 0, 0};
    engine::TweenLocalRotate(go.transform(), {0, 0, 360}, 1, engine::RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    RunFor(1.5);
    // One and a half turns of 360 degrees, added up loop after loop without wrapping.
    EXPECT_NEAR(go.transform().localEulerAngles.z, 540, 1);
}

TEST_F(Tweens, ATweenMadeInOnCompleteRunsOnTheFollowingFrames) {
    int runs = 0;
    // Captures itself by reference so that each tween can be handed the same callback; it must
    // stay in scope until the last one has finished. Three tweens of 0.25 s take 0.75 s, which
    // leaves room in the one second run for a frame lost at each handover.
    std::function<void()> arm = [&] {
        if (++runs < 3) FloatTo(runs % 2 ? 0.f : 1.f, 0.25f).OnComplete(arm);
    };
    FloatTo(1, 0.25f).OnComplete(arm);
    RunFor(1);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(Tweens, ANewEngineStartsWithNoTweensAndStillStepsNewOnes) {
    FloatTo(1, 5);
    RunFrames(1);
    EXPECT_EQ(TweenManager::ActiveCount(), 1);
    Restart();
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
    // The old tween moved the value for a frame, so it is reset before the new engine's tween
    // reads its start.
    value = 0;
    FloatTo(1, 0.5f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(value, 1);
}

}  // namespace
