// The start-up road of a later launch, from the title to the main screen with the loading
// screen closed, run on the virtual clock as fast as it can go: wall time per road, and the
// process's peak resident memory once the main screen is up.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "bench/BenchTitle.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/ui/events/InputSimulator.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/SceneController.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ScratchFolder.h"

namespace {

constexpr int kFrameLimit = 60 * 120;

class StartUpRoad {
public:
    StartUpRoad() {
        root_ = testing_support::MakeScratchFolder("tavrek-bench");
        engine::Debug::SetEchoToStderr(false);
        // A first launch chooses the language and makes the account; chapter 1 then counts as finished.
        Boot();
        Tap("TitleCanvas/StartButton");
        Tap("MultiLanguageManager/LangSettingCanvas/Window/Panel/Language_0");
        StepUntil([] { return engine::SceneManager::GetActiveScene().buildIndex() == game::StorySceneIndex; });
        engine::Prefs::SetInt("FinishChapter1Once", 1);
        engine_.reset();
    }
    ~StartUpRoad() {
        engine_.reset();
        testing_support::RemoveScratchFolder(root_);
    }

    // One later launch up to the main screen.
    void Run() {
        Boot();
        Tap("TitleCanvas/StartButton");
        StepUntil([] {
            return engine::SceneManager::GetActiveScene().buildIndex() == game::MainScreenIndex &&
                   SceneController::instance && !SceneController::instance->GetLoadingState();
        });
    }
    void ShutDown() { engine_.reset(); }

private:
    void Boot() {
        engine_.reset();
        engine_ = StartTitleEngine(root_);
        engine_->Step();
    }
    void Tap(const std::string& path) {
        engine::GameObject* target = nullptr;
        for (auto* scene : engine::SceneManager::GetLoadedScenes())
            if ((target = scene->Find(path))) break;
        if (!target || !engine::InputSimulator::Tap(*target)) throw std::runtime_error("cannot tap " + path);
        for (int i = 0; i < 3; ++i) engine_->Step();
    }
    template <class F>
    void StepUntil(F done) {
        for (int frames = 0; !done(); ++frames) {
            if (frames > kFrameLimit) throw std::runtime_error("the start-up road did not finish");
            engine_->Step();
        }
    }
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_StartUpRoadToMainScreen(benchmark::State& state) {
    StartUpRoad road;
    for (auto _ : state) {
        road.Run();
        state.PauseTiming();
        road.ShutDown();
        state.ResumeTiming();
    }
    road.Run();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_StartUpRoadToMainScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
