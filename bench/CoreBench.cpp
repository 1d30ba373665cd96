// Costs of the engine core's hot paths at 1x, 10x and 100x size, each beside a baseline of the
// bare work it wraps. "per_item" is the time per component, routine, object or post: a flat row
// from 1x to 100x means the cost grows linearly.
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/tasks/Event.h"
#include "engine/core/tasks/MainThread.h"
#include "engine/core/Prefs.h"
#include "tests/support/ScratchFolder.h"

namespace {

// The benchmarks come in groups, in which plain C++ work such as virtual calls, coroutine resumes,
// deletes and function calls is timed next to the engine feature that does the like. Engine cases
// create a Bench, fill its scene, usually step once to settle it, and then time further steps.
// Destruction cases rebuild their objects in every iteration and report just the part run through
// Timed. PerItem turns the totals into a cost per element, and several cases check a count
// afterwards so that a run which skipped its work is reported as an error.
struct Trivial : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Overrides no per-frame callback.
struct Idle : engine::Component {
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// Both routines loop forever and differ just in what they await, so the two benchmarks compare the
// scheduler's next-frame path with its timed path at zero delay. As neither returns, the number of
// live routines should stay constant.
struct Waiter : engine::Component {
    engine::Routine NextFrames() {
        for (;;) co_await engine::NextFrame{};
    }
    engine::Routine ZeroSeconds() {
        for (;;) co_await engine::WaitForSeconds(0.f);
    }
};

// The count is static, shared by all instances, so it outlives the destroyed components. Each user
// must set it to zero right before the timed part and compare it right after.
struct Counted : engine::Component {
    static inline int destroyed = 0;
    void OnDestroy() override { ++destroyed; }
};

// The rate flag multiplies the item count by the iterations and divides by the time; the invert
// flag then flips that into seconds per item. For example, 1000 items over 10 iterations in 1 ms
// give 10,000,000 items per second, inverted to 100 ns per item.
void PerItem(benchmark::State& state, int64_t items) {
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["per_item"] = benchmark::Counter(static_cast<double>(items),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

// Owns an engine with two registered scenes: an empty one at build index 0, which is started at
// once, and "Big" at index 1. The "Big" builder captures this, so a Bench must stay at its address
// while the scene can still be loaded.
class Bench {
public:
    Bench() {
        engine::Debug::SetEchoToStderr(false);
        engine::EngineConfig config;
        config.logToFile = false;
        engine_ = std::make_unique<engine::Engine>(config);
        // The order sets the indices that Start takes: 0 is "Bench" and 1 is "Big".
        engine::SceneManager::SetBuildList({"Bench.unity", "Big.unity"});
        engine::SceneManager::Register("Bench", [](engine::Scene&) {});
        engine::SceneManager::Register("Big", [this](engine::Scene& scene) {
            for (int i = 0; i < bigRoots; ++i) scene.CreateObject("r").AddComponent<Counted>();
        });
        engine_->Start(0);
    }
    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    // Read when the "Big" scene is built, so it has to be set before Start(1); a later change
    // affects the next build alone.
    int bigRoots = 0;

private:
    std::unique_ptr<engine::Engine> engine_;
};

// Times fn alone, for benchmarks that set up every iteration.
template <class Fn>
void Timed(benchmark::State& state, Fn&& fn) {
    // SetIterationTime has an effect just for benchmarks registered with UseManualTime, and it
    // must be called once in each iteration. The steady clock cannot jump when the system time is
    // changed.
    auto start = std::chrono::steady_clock::now();
    fn();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// ---- components ------------------------------------------------------------------

struct Base {
    // Needed because the objects are deleted through unique_ptr<Base>; the delete benchmark relies
    // on it too.
    virtual ~Base() = default;
    virtual void Update() = 0;
};
struct Derived : Base {
    int ticks = 0;
    void Update() override { ++ticks; }
};

// Baseline for the component frames: the same increment behind a virtual call, with each object
// allocated on its own.
void BM_VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<Base>> objects;
    for (int64_t i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<Derived>());
    for (auto _ : state)
        for (auto& o : objects) o->Update();
    PerItem(state, state.range(0));
}
// The multiplier of 10 yields three sizes: 1000, 10000 and 100000.
BENCHMARK(BM_VirtualCalls)->RangeMultiplier(10)->Range(1000, 100000);

void BM_FrameWithComponents(benchmark::State& state) {
    Bench e;
    for (int64_t i = 0; i < state.range(0); ++i) engine::CreateGameObject("c").AddComponent<Trivial>();
    // One untimed frame first, so that any first-frame work for the new components stays out of
    // the measurement.
    e->Step();
    for (auto _ : state) e->Step();
    PerItem(state, state.range(0));
}
BENCHMARK(BM_FrameWithComponents)->RangeMultiplier(10)->Range(1000, 100000);

// Shows what a component costs per frame when it has nothing to do in it; compare with the row for
// Trivial.
void BM_FrameWithIdleComponents(benchmark::State& state) {
    Bench e;
    for (int64_t i = 0; i < state.range(0); ++i) engine::CreateGameObject("c").AddComponent<Idle>();
    e->Step();
    for (auto _ : state) e->Step();
    PerItem(state, state.range(0));
}
BENCHMARK(BM_FrameWithIdleComponents)->RangeMultiplier(10)->Range(1000, 100000);

// ---- routines --------------------------------------------------------------------

struct Bare {
    struct promise_type {
        Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // Suspending at the start means that creating the coroutine runs none of its body, so each
        // resume adds exactly one tick.
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    // A plain handle with no destructor: dropping a Bare leaves the coroutine frame alive, and
    // whoever keeps the handle must destroy it.
    std::coroutine_handle<promise_type> handle;
};

// The frame holds a reference to ticks, so the counter must outlive the coroutine.
Bare Loop(int& ticks) {
    for (;;) {
        ++ticks;
        co_await std::suspend_always{};
    }
}

void BM_BareCoroutineResumes(benchmark::State& state) {
    int ticks = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (int64_t i = 0; i < state.range(0); ++i) handles.push_back(Loop(ticks).handle);
    for (auto _ : state)
        for (auto h : handles) h.resume();
    // The loops never finish by themselves, so their frames have to be freed by hand, outside the
    // timed loop.
    for (auto h : handles) h.destroy();
    benchmark::DoNotOptimize(ticks);
    PerItem(state, state.range(0));
}
BENCHMARK(BM_BareCoroutineResumes)->RangeMultiplier(10)->Range(1000, 100000);

// Takes the routine as a member pointer so that both variants share the same setup, with all
// routines started on a single component.
void RoutineFrames(benchmark::State& state, engine::Routine (Waiter::*routine)()) {
    Bench e;
    auto& w = engine::CreateGameObject("w").AddComponent<Waiter>();
    for (int64_t i = 0; i < state.range(0); ++i) w.StartRoutine((w.*routine)());
    e->Step();
    for (auto _ : state) e->Step();
    // If some routines had ended, the later frames would have resumed fewer than reported and the
    // cost per item would look too low. The test for equality also fails if anything else is
    // running a routine.
    if (engine::RoutineScheduler::Count() != static_cast<size_t>(state.range(0))) state.SkipWithError("routines ended");
    PerItem(state, state.range(0));
}

void BM_FrameResumingRoutinesNextFrame(benchmark::State& state) { RoutineFrames(state, &Waiter::NextFrames); }
BENCHMARK(BM_FrameResumingRoutinesNextFrame)->RangeMultiplier(10)->Range(1000, 100000);

void BM_FrameResumingRoutinesZeroSeconds(benchmark::State& state) { RoutineFrames(state, &Waiter::ZeroSeconds); }
BENCHMARK(BM_FrameResumingRoutinesZeroSeconds)->RangeMultiplier(10)->Range(1000, 100000);

// ---- destruction -----------------------------------------------------------------

void BM_DeleteObjects(benchmark::State& state) {
    for (auto _ : state) {
        // The vector is built outside Timed, so allocation is not counted and just the deletes
        // are.
        std::vector<std::unique_ptr<Base>> objects;
        for (int64_t i = 0; i < state.range(0); ++i) objects.push_back(std::make_unique<Derived>());
        Timed(state, [&] { objects.clear(); });
    }
    PerItem(state, state.range(0));
}
BENCHMARK(BM_DeleteObjects)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime();

void BM_DestroyObjects(benchmark::State& state) {
    Bench e;
    for (auto _ : state) {
        std::vector<engine::GameObject*> objects;
        for (int64_t i = 0; i < state.range(0); ++i) {
            objects.push_back(&engine::CreateGameObject("d"));
            objects.back()->AddComponent<Counted>();
        }
        // Lets the new objects live through a frame before the timed part begins.
        e->Step();
        Counted::destroyed = 0;
        Timed(state, [&] {
            // Destroy and the following Step are timed together, and the count is checked after
            // that Step, so the result includes one whole frame.
            for (auto* go : objects) engine::Destroy(go);
            e->Step();
        });
        if (Counted::destroyed != state.range(0)) state.SkipWithError("not every object was destroyed");
    }
    PerItem(state, state.range(0));
}
BENCHMARK(BM_DestroyObjects)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime();

void BM_UnloadScene(benchmark::State& state) {
    Bench e;
    e.bigRoots = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Each iteration starts "Big" again, since the timed part of the previous one left "Bench"
        // loaded.
        e->Start(1);
        e->Step();
        Counted::destroyed = 0;
        Timed(state, [&] {
            // The load request and the Step after it are one measurement; the count below confirms
            // that every root's OnDestroy ran within it.
            engine::SceneManager::LoadScene("Bench");
            e->Step();
        });
        if (Counted::destroyed != state.range(0)) state.SkipWithError("the scene was not unloaded");
    }
    PerItem(state, state.range(0));
}
BENCHMARK(BM_UnloadScene)->RangeMultiplier(10)->Range(1000, 100000)->UseManualTime();

// ---- main-thread posts -------------------------------------------------------------

void BM_CallFunctions(benchmark::State& state) {
    long sum = 0;
    for (auto _ : state) {
        std::vector<std::function<void()>> calls;
        for (int64_t i = 0; i < state.range(0); ++i) calls.emplace_back([&sum, i] { sum += i; });
        for (auto& fn : calls) fn();
    }
    benchmark::DoNotOptimize(sum);
    PerItem(state, state.range(0));
}
BENCHMARK(BM_CallFunctions)->RangeMultiplier(10)->Range(1000, 100000);

void BM_MainThreadPosts(benchmark::State& state) {
    Bench e;
    long sum = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < state.range(0); ++i) engine::MainThread::Post([&sum, i] { sum += i; });
        // The posted closures are left for this Step to run, so an iteration covers both queueing
        // and running them. They refer to the local sum, which therefore has to outlive them.
        e->Step();
    }
    benchmark::DoNotOptimize(sum);
    PerItem(state, state.range(0));
}
BENCHMARK(BM_MainThreadPosts)->RangeMultiplier(10)->Range(1000, 100000);

// ---- events and settings -------------------------------------------------------------

void BM_EventWith100Subscribers(benchmark::State& state) {
    engine::Event<int> ev;
    long sum = 0;
    for (int i = 0; i < 100; ++i) ev.Add([&sum](int v) { sum += v; });
    for (auto _ : state) ev.Invoke(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventWith100Subscribers);

// One key changed and saved durably in a store of N keys: flat in N (the save appends the change).
void BM_SettingsWriteAndSave(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const std::string dir = testing_support::MakeScratchFolder("tavrek-bench");
    engine::Prefs::Open(dir);
    for (int i = 0; i < state.range(0); ++i) engine::Prefs::SetString("Key" + std::to_string(i), "value");
    // The N keys are saved before the loop, so the timed saves have just the counter to write.
    engine::Prefs::Save();
    int n = 0;
    for (auto _ : state) {
        // The value grows each time, so every save has a real change to store.
        engine::Prefs::SetInt("Counter", ++n);
        engine::Prefs::Save();
    }
    // The store is closed before its folder is removed.
    engine::Prefs::Close();
    testing_support::RemoveScratchFolder(dir);
}
BENCHMARK(BM_SettingsWriteAndSave)->Arg(50)->Arg(10000);

}  // namespace
