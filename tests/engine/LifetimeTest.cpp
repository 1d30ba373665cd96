// Callbacks, routines and task continuations that outlive what they belong to.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/tasks/Task.h"
#include "tests/support/EngineFixture.h"

namespace {

class Lifetime : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
    }
};

enum class Where { Awake, OnEnable, Start };
enum class What { Component, Object };

// Destroys itself (or its object) at once from inside one of its own creation callbacks.
struct SelfDestroyer : engine::Component {
    Where where;
    What what;
    // The reference is taken here: AddComponent's result is gone once the component is.
    SelfDestroyer(Where w, What t, engine::Ref<SelfDestroyer>& self) : where(w), what(t) { self = this; }
    void Go(Where now) {
        if (now != where) return;
        if (what == What::Component)
            engine::DestroyImmediate(this);
        else
            engine::DestroyImmediate(&gameObject());
    }
    void Awake() override { Go(Where::Awake); }
    void OnEnable() override { Go(Where::OnEnable); }
    void Start() override { Go(Where::Start); }
};

TEST_F(Lifetime, ComponentDestroyedAtOnceInsideItsOwnCreationCallbacks) {
    for (Where where : {Where::Awake, Where::OnEnable, Where::Start}) {
        for (What what : {What::Component, What::Object}) {
            auto& go = engine::CreateGameObject("Self");
            engine::Ref<engine::GameObject> ref(go);
            engine::Ref<SelfDestroyer> self;
            go.AddComponent<SelfDestroyer>(where, what, self);
            RunFrames(2);
            EXPECT_FALSE(self) << static_cast<int>(where) << "/" << static_cast<int>(what);
            EXPECT_EQ(static_cast<bool>(ref), what == What::Component);
        }
    }
}

// Starts a routine from the callbacks of its own destruction; it must not run on after.
struct LateStarter : engine::Component {
    int* ticks;
    explicit LateStarter(int* t) : ticks(t) {}
    engine::Routine Tick() {
        for (;;) {
            ++*ticks;
            co_await engine::NextFrame{};
            ++*ticks;  // the component must still exist here
        }
    }
    void OnDisable() override { StartRoutine(Tick()); }
    void OnDestroy() override { StartRoutine(Tick()); }
};

TEST_F(Lifetime, RoutineStartedWhileItsComponentIsDestroyedNeverResumes) {
    int ticks = 0;
    auto& go = engine::CreateGameObject("Late");
    go.AddComponent<LateStarter>(&ticks);
    RunFrames(1);
    engine::Destroy(&go);
    RunFrames(1);
    int after = ticks;
    RunFrames(3);
    EXPECT_EQ(ticks, after);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

struct Nester : engine::Component {
    int childSteps = 0;
    engine::Routine Child() {
        for (;;) {
            ++childSteps;
            co_await engine::NextFrame{};
        }
    }
    // Deactivates its own object, then awaits a nested routine.
    engine::Routine Parent() {
        gameObject().SetActive(false);
        co_await Child();
    }
};

TEST_F(Lifetime, NestedRoutineOfAStoppedRoutineIsNotStarted) {
    auto& go = engine::CreateGameObject("Nest");
    auto& n = go.AddComponent<Nester>();
    RunFrames(1);
    n.StartRoutine(n.Parent());
    RunFrames(2);
    EXPECT_EQ(n.childSteps, 0);
    engine::Destroy(&go);
    RunFrames(2);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

engine::Task<> AwaitForever(engine::TaskCompletionSource<int> source, int* got) {
    *got = co_await source.GetTask();
}

TEST_F(Lifetime, SourceCompletedAfterTheEngineEndedResumesNoDroppedFrame) {
    engine::TaskCompletionSource<int> source;  // outlives the engine
    int got = 0;
    AwaitForever(source, &got).Forget();
    RunFrames(1);
    ShutDown();  // the waiting frame is dropped with the engine
    source.SetResult(5);
    BootEmpty();
    RunFrames(2);
    EXPECT_EQ(got, 0);
}

// A member task whose frame holds a local that hands something back to the component when it goes.
struct Busy : engine::Component {
    int busy = 0;
    engine::TaskCompletionSource<> never;
    engine::Task<> Work() {
        struct Release {
            Busy* owner;
            ~Release() { --owner->busy; }
        } release{this};
        ++busy;
        co_await never.GetTask();
    }
};

TEST_F(Lifetime, EngineShutDownDropsWaitingTaskFramesWhileTheirComponentsStillExist) {
    auto& b = engine::CreateGameObject("Busy").AddComponent<Busy>();
    b.Work().Forget();
    RunFrames(1);
    EXPECT_EQ(b.busy, 1);
    ShutDown();
}

}  // namespace
