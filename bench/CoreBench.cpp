// Costs of the engine core's hot paths.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Prefs.h"

namespace {

struct Trivial : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct Waiter : engine::Component {
    engine::Routine Loop() {
        for (;;) co_await engine::NextFrame{};
    }
};

std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Debug::SetEchoToStderr(false);
    engine::EngineConfig config;
    config.logToFile = false;
    auto e = std::make_unique<engine::Engine>(config);
    engine::SceneManager::SetBuildList({"Bench.unity"});
    engine::SceneManager::Register("Bench", [](engine::Scene&) {});
    e->Start(0);
    return e;
}

void BM_FrameWith1000Updates(benchmark::State& state) {
    auto e = MakeEngine();
    for (int i = 0; i < 1000; ++i) engine::CreateGameObject("c").AddComponent<Trivial>();
    e->Step();
    for (auto _ : state) e->Step();
}
BENCHMARK(BM_FrameWith1000Updates);

void BM_FrameResuming1000Routines(benchmark::State& state) {
    auto e = MakeEngine();
    auto& w = engine::CreateGameObject("w").AddComponent<Waiter>();
    for (int i = 0; i < 1000; ++i) w.StartRoutine(w.Loop());
    e->Step();
    for (auto _ : state) e->Step();
}
BENCHMARK(BM_FrameResuming1000Routines);

void BM_EventWith100Subscribers(benchmark::State& state) {
    engine::Event<int> ev;
    long sum = 0;
    for (int i = 0; i < 100; ++i) ev.Add([&sum](int v) { sum += v; });
    for (auto _ : state) ev.Invoke(1);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventWith100Subscribers);

}  // namespace

namespace {
void BM_SettingsWriteAndSave(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    auto dir = std::filesystem::temp_directory_path() / "tavrek-bench-prefs";
    std::filesystem::create_directories(dir);
    engine::Prefs::Open(dir.string());
    for (int i = 0; i < 50; ++i) engine::Prefs::SetString("Key" + std::to_string(i), "value");
    int n = 0;
    for (auto _ : state) {
        engine::Prefs::SetInt("Counter", ++n);
        engine::Prefs::Save();
    }
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SettingsWriteAndSave);
}  // namespace
