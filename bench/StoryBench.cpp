// The story interpreter on a generated chapter of 100,000 instant rows (labels, flags, flag
// jumps, lines with choice-variable tokens, holds of 0 s, menus picked at once), on the virtual
// clock and the game loop's large stack. Reported: rows per second from StartStory to the end
// row (loading, registration and play), and of the loading and registration alone; beside them,
// measured in the same run, two baselines: a bare parse and walk of the same script text, and
// as many frames of the idle story scene as the chapter plays.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/tasks/LargeStack.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/io/FileUtil.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/scenes/story/StoryScene.h"
#include "game/story/engine/dispatch/ChoiceVarFunction.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/reader/choices/UIChoiceWindow.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Tavrek::Story::Plot;
using Tavrek::Story::StoryHandler;

constexpr int kRows = 100000;

class InstantNarrator : public Tavrek::Story::UI::UINarratorDialogWindow {
public:
    void OnDialogExecute(Plot& plot) override {
        benchmark::DoNotOptimize(ChoiceVarFunction::ReturnPlotLine(plot.Line, StoryHandler::Instance()->bookId()));
        StoryHandler::Instance()->NextPlot(1);
    }
};

class InstantChoices : public Tavrek::Story::UI::UIChoiceWindow {
public:
    void OnChooseChoice(Plot&) override { instantiatedChoices.back()->buyBtn->onClick.Invoke(); }
};

nlohmann::json Row(const char* type, const std::string& actor, const std::string& line) {
    return {{"id", 0}, {"Type", type}, {"Expression", ""}, {"Actor", actor}, {"Line", line}};
}

// Blocks of 13 rows (20 with a menu); every row is instant but the hold, which waits for the next frame.
std::string GeneratedChapter() {
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(Row("command", "@choice", "createsvar heroa 0 Ann/she"));
    rows.push_back(Row("command", "@choice", "createsvar herob 0 Ben/he"));
    for (int block = 0; static_cast<int>(rows.size()) < kRows - 1; ++block) {
        const std::string b = std::to_string(block);
        rows.push_back(Row("command", "@tag", "block" + b));
        rows.push_back(Row("command", "@flag", "seen" + std::to_string(block % 5)));
        rows.push_back(Row("dialog", "narrator", "{hero_choice01|0} walks on, {hero_choice01|1} says."));
        rows.push_back(Row("command", "@story", "jumps if never" + b + " block0"));
        // A taken jump and a menu every 25 blocks: jumps search their label from row 0.
        if (block % 25 == 0) {
            rows.push_back(Row("command", "@story", "jumps if seen" + std::to_string(block % 5) + " after" + b));
            rows.push_back(Row("dialog", "narrator", "skipped"));
            rows.push_back(Row("command", "@tag", "after" + b));
            rows.push_back(Row("command", "@choice", "creates m" + b + "a 0 Left"));
            rows.push_back(Row("command", "@choice", "creates m" + b + "b 0 Right"));
            rows.push_back(Row("command", "@choice", "show m" + b));
            rows.push_back(Row("command", "@Choice", "m" + b + "a"));
            rows.push_back(Row("command", "@story", "jumps to joined" + b));
            rows.push_back(Row("command", "@Choice", "m" + b + "b"));
            rows.push_back(Row("command", "@tag", "joined" + b));
        }
        rows.push_back(Row("command", "@clearflag", "never" + b));
        rows.push_back(Row("dialog", "narrator", "Line " + b));
        rows.push_back(Row("command", "@tag", "x" + b));
        rows.push_back(Row("command", "@flag", "done"));
        rows.push_back(Row("dialog", "narrator", "{hero_choice01|0}!"));
        rows.push_back(Row("command", "@hold", "0"));
    }
    while (static_cast<int>(rows.size()) < kRows - 1) rows.push_back(Row("command", "@tag", "pad"));
    rows.push_back(Row("command", "@story", "ends"));
    return rows.dump();
}

class StoryRun {
public:
    StoryRun() {
        root_ = testing_support::MakeScratchFolder("tavrek-bench");
        engine::FileUtil::CreateDirectory((root_ / "content/resources/Offline1/0").string());
        engine::FileUtil::WriteAllText((root_ / "content/resources/Offline1/0/1.json").string(), GeneratedChapter());
        engine::Debug::SetEchoToStderr(false);
    }
    ~StoryRun() {
        engine_.reset();
        testing_support::RemoveScratchFolder(root_);
    }

    // Boots the story scene and opens the story jobs.
    void Boot() {
        engine_.reset();
        engine::EngineConfig config;
        config.logToFile = false;
        config.app.dataPath = (root_ / "data").string();
        config.app.contentPath = (root_ / "content").string();
        engine_ = std::make_unique<engine::Engine>(config);
        engine::SceneManager::Register("Story", [](engine::Scene& s) {
            auto& managers = s.CreateObject("Managers");
            managers.AddComponent<SceneController>();
            managers.AddComponent<MainGameFlow>();
            managers.AddComponent<SystemController>();
            game::BuildStoryEngine(s);
            auto& windows = s.CreateObject("Windows");
            windows.AddComponent<InstantNarrator>();
            s.CreateObject("ChoiceWindow").AddComponent<InstantChoices>();
        });
        engine::SceneManager::SetBuildList({"Assets/Scenes/Story.unity"});
        engine_->Start(0);
        engine_->Step();
        SystemController::instance->AssignBookID("Offline1");
        SystemController::instance->AssignChapterID(1);
        SystemController::instance->AssignMaxChapterID(12);
        auto* flow = MainGameFlow::instance;
        flow->SetIntoStoryLoadingJobID();
        SceneController::instance->UpdateJobProgress(flow->StoryListJobID, 1.f);
        SceneController::instance->UpdateJobProgress(flow->CurrencyBarJobID, 1.f);
    }
    // StartStory up to the first row (loading, parsing, registration): seconds.
    double Start() {
        const auto begin = std::chrono::steady_clock::now();
        StoryHandler::Instance()->StartStory("Offline1");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    void PlayToTheEnd() {
        engine::RunOnLargeStack([this] {
            for (framesPlayed_ = 0; !SystemController::instance->_doneStory; ++framesPlayed_) {
                if (framesPlayed_ > kRows) throw std::runtime_error("the chapter did not reach its end");
                engine_->Step();
            }
        });
    }
    int rows() const { return StoryHandler::Instance()->plotCount(); }
    int framesPlayed() const { return framesPlayed_; }
    // The story scene's frames with nothing to play.
    void StepIdle(int frames) {
        engine::RunOnLargeStack([this, frames] {
            for (int i = 0; i < frames; ++i) engine_->Step();
        });
    }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
    int framesPlayed_ = 0;
};

void BM_StoryChapterRowsWithRegistration(benchmark::State& state) {
    StoryRun run;
    double startSeconds = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Boot();
        state.ResumeTiming();
        startSeconds += run.Start();
        run.PlayToTheEnd();
        rows = run.rows();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["rows_per_s"] = benchmark::Counter(rows * iterations, benchmark::Counter::kIsRate);
    state.counters["registration_rows_per_s"] = rows * iterations / startSeconds;
}
BENCHMARK(BM_StoryChapterRowsWithRegistration)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Baseline: the script text parsed and each row's keyword read, nothing registered or played.
void BM_StoryBaselineParseAndWalk(benchmark::State& state) {
    const std::string text = GeneratedChapter();
    size_t rows = 0;
    for (auto _ : state) {
        const auto doc = nlohmann::json::parse(text);
        size_t commands = 0;
        for (const auto& row : doc) commands += row.at("Actor").get_ref<const std::string&>().starts_with('@');
        benchmark::DoNotOptimize(commands);
        rows = doc.size();
    }
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StoryBaselineParseAndWalk)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Baseline: as many frames of the story scene as the chapter took, with no chapter playing.
void BM_StoryBaselineIdleFrames(benchmark::State& state) {
    StoryRun run;
    run.Boot();
    run.Start();
    run.PlayToTheEnd();
    const int frames = run.framesPlayed();
    for (auto _ : state) run.StepIdle(frames);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StoryBaselineIdleFrames)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
