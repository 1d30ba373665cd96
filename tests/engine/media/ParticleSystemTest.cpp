/*
 * Runs a particle system through time and checks how many particles live, when it counts as
 * stopped, and how an attractor collects them. The fixture sets up a single run of 1 s at 10
 * particles a second, each living 0.5 s; the expected counts follow from these numbers. A system
 * has two separate ends: it stops emitting first and reads stopped once the last particle is gone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/UIParticleAttractor.h"
#include "tests/support/EngineFixture.h"

namespace {

class Particles : public EngineFixture {
protected:
    engine::ParticleSystem* ps = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        ps = &engine::CreateGameObject("Gems").AddComponent<engine::ParticleSystem>();
        ps->main.duration = 1;
        ps->main.loop = false;
        ps->main.startLifetime = 0.5f;
        ps->emission.rateOverTime = 10;
        RunFrames(1);
    }
};

TEST_F(Particles, CountFollowsRateDurationAndLifetimeThenTheSystemStops) {
    ps->Play();
    struct Sample {
        double at;  // seconds since Play
        int count;
        bool playing;
    };
    // After 0.25 s about 2.5 particles are out. From 0.5 s on births and deaths balance at 10 *
    // 0.5 = 5. Emission ends at 1 s, so at 1.25 s those born after 0.75 s are left, and by 1.5 s
    // none.
    const Sample samples[] = {{0.25, 2, true}, {0.5, 5, true}, {1.0, 5, true}, {1.25, 2, true}, {1.6, 0, false}};
    double now = 0;
    for (const auto& s : samples) {
        // The samples count from Play, so just the step since the last one is run.
        RunFor(s.at - now);
        now = s.at;
        EXPECT_NEAR(ps->particleCount(), s.count, 1) << "at " << s.at;
        EXPECT_EQ(ps->isPlaying(), s.playing) << "at " << s.at;
    }
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->isEmitting());
}

TEST_F(Particles, AnEndlessRateFillsTheSystemAndStaysANumber) {
    ps->main.loop = true;
    ps->main.maxParticles = 50;
    // Infinity times a frame's length is still infinity, so the number to emit has to be cut to
    // the free places before it becomes an integer.
    ps->emission.rateOverTime = std::numeric_limits<float>::infinity();
    ps->Play();
    RunFrames(3);
    EXPECT_EQ(ps->particleCount(), 50);
    // Two lifetimes long: the first 50 have died by now, and their places must have been filled
    // again.
    RunFor(1);
    EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(Particles, StopEndsEmissionAtOnceAndReadsStoppedWhenTheLastParticleDies) {
    ps->main.loop = true;
    ps->Play();
    RunFor(3);
    EXPECT_GT(ps->particleCount(), 3) << "a looping system keeps emitting";
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped()) << "particles still fly";
    int before = ps->particleCount();
    RunFor(0.25);
    EXPECT_LT(ps->particleCount(), before);
    // Together with the 0.25 s above this makes 0.55 s, just over the lifetime of the last
    // particle emitted.
    RunFor(0.3);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    RunFor(0.3);
    ps->Stop();
    // Clearing leaves nothing to wait for, so the system reads stopped without another frame.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(Particles, AnAttractorDrawsEveryParticleToItselfAndReportsEachArrival) {
    auto& counter = engine::CreateGameObject("Counter");
    // Up and to the right of the system, so a pull towards it shows as positive x and y.
    counter.transform().localPosition = {10, 5, 0};
    auto& attractor = counter.AddComponent<engine::UIParticleAttractor>();
    attractor.particleSystem = ps;
    attractor.delay = 0.1f;
    int events = 0;
    attractor.onAttracted.Add([&] { ++events; });
    // Half a second at 10 a second emits 5 particles, the number of arrivals expected below.
    ps->main.duration = 0.5f;
    ps->Play();
    RunFor(0.45);
    ASSERT_FALSE(ps->particles().empty());
    for (auto& p : ps->particles()) {
        // The pull begins after a delay of 0.1 s; younger particles are skipped because they may
        // hardly have moved yet.
        if (p.age < 0.2f) continue;
        EXPECT_GT(p.position.x, 0) << "drawn towards the counter";
        EXPECT_GT(p.position.y, 0);
    }
    // The controller's rule: a particle arrived when the count fell since the last frame.
    int last = ps->particleCount(), falls = 0;
    while (!ps->isStopped()) {
        RunFrames(1);
        // Two arrivals in one frame make a single fall, so this count may stay below 5 and is
        // checked just for being above 0.
        if (ps->particleCount() < last) ++falls;
        last = ps->particleCount();
    }
    EXPECT_EQ(events, 5);
    EXPECT_EQ(attractor.attractedCount(), 5);
    EXPECT_GT(falls, 0);

    attractor.SetEnabled(false);
    ps->Play();
    RunFor(1.5);
    EXPECT_EQ(attractor.attractedCount(), 5) << "a disabled attractor draws nothing";
}

TEST_F(Particles, AnArrivalHandlerMayDestroyTheAttractor) {
    auto& counter = engine::CreateGameObject("Counter");
    auto& attractor = counter.AddComponent<engine::UIParticleAttractor>();
    attractor.particleSystem = ps;
    // The handler destroys the attractor while the attractor is still raising the event, so it
    // must not touch its own members afterwards. Here too, neither reference is used again after
    // Play.
    attractor.onAttracted.Add([&] { engine::DestroyImmediate(&counter); });
    ps->Play();
    RunFor(2);
    EXPECT_TRUE(ps->isStopped());
}

}  // namespace
