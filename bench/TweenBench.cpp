// Cost of a frame with 1,000 tweens running at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

// Each benchmark starts an engine on an empty scene, fills the tween manager with endlessly
// looping tweens, takes one untimed step and then times Step alone. The build list and the scene's
// builder must be set before Start(0), and the engine is started before a tween is created. The
// float tweens write into a vector owned by the benchmark function, while the transform tweens
// move objects in the engine's scene.
std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Debug::SetEchoToStderr(false);
    engine::EngineConfig config;
    config.logToFile = false;
    auto e = std::make_unique<engine::Engine>(config);
    engine::SceneManager::SetBuildList({"TweenBench.unity"});
    engine::SceneManager::Register("TweenBench", [](engine::Scene&) {});
    e->Start(0);
    return e;
}

void BM_FrameWith1000FloatTweens(benchmark::State& state) {
    auto e = MakeEngine();
    std::vector<float> values(1000, 0.f);
    // The lambdas keep references to the elements, so the vector gets its full size first and must
    // not grow while the tweens run. The loop count of -1 keeps them going, however many frames
    // the library chooses to time; after a finite count the later frames would have less to do.
    for (auto& v : values)
        engine::TweenManager::To<float>([&v] { return v; }, [&v](const float& n) { v = n; }, 1.f, 2.f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    e->Step();
    for (auto _ : state) e->Step();
    benchmark::DoNotOptimize(values.data());
    state.counters["tweens"] = engine::TweenManager::ActiveCount();
}
BENCHMARK(BM_FrameWith1000FloatTweens);

void BM_FrameWith1000TransformMoves(benchmark::State& state) {
    auto e = MakeEngine();
    for (int i = 0; i < 1000; ++i) {
        auto& go = engine::CreateGameObject("t");
        engine::TweenMove(go.transform(), {1, 1, 0}, 2).SetLoops(-1, engine::LoopType::Yoyo);
    }
    e->Step();
    for (auto _ : state) e->Step();
    state.counters["tweens"] = engine::TweenManager::ActiveCount();
}
BENCHMARK(BM_FrameWith1000TransformMoves);

void BM_FrameWith100SequencesOf10(benchmark::State& state) {
    auto e = MakeEngine();
    std::vector<float> values(1000, 0.f);
    for (int s = 0; s < 100; ++s) {
        auto seq = engine::Sequence::Create();
        for (int i = 0; i < 10; ++i) {
            // Each tween gets a float of its own: sequence 3, tween 4 uses values[34], and the
            // last one uses values[999].
            float& v = values[static_cast<size_t>(s * 10 + i)];
            seq.Append(engine::TweenManager::To<float>([&v] { return v; }, [&v](const float& n) { v = n; }, 1.f, 0.2f));
        }
        // The loop is set on the sequence and not on its ten tweens, whose 0.2 s each add up to
        // the 2 s of a single tween in the float benchmark.
        seq.SetLoops(-1, engine::LoopType::Yoyo);
    }
    e->Step();
    for (auto _ : state) e->Step();
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_FrameWith100SequencesOf10);

}  // namespace
