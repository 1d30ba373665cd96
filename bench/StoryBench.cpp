// The story interpreter on a generated chapter of 10,000, 30,000 and 100,000 rows: narration with
// a choice-variable token, flags and flag jumps, a label every 1,000 rows and a two-option menu
// every 50 (picked at once, so each pick makes the durable save the game makes), played in the
// story scene on the virtual clock with windows that go on at once. With --with-userdata the
// game's user-data manager is in the scene, as in the game, and the story's settings writes go
// through it. Reported per size: rows played per second of stepping alone (the first row to the
// end row) and of loading alone (StartStory: reading, parsing and registration), the stepping
// time spent in durable saves, the time per row, and beside them, in the same run, a bare parse
// and walk of the same script text. bench/inkjs/ plays the same shape in inkjs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bench/StoryBenchOptions.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/io/FileUtil.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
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

// Blocks of 50 rows: narration (one line in three with a token), flags set and cleared, a flag
// jump not taken after every flag, a menu of two options whose branches join at a label; every
// 20th block opens with a taken flag jump to its chapter label. bench/inkjs/story-shape.js
// writes the same shape in ink.
std::string GeneratedChapter(int rowCount) {
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(Row("command", "@choice", "createsvar heroa 0 Ann/she"));
    rows.push_back(Row("command", "@choice", "createsvar herob 0 Ben/he"));
    rows.push_back(Row("command", "@flag", "on"));
    auto narration = [&rows](int n) {
        const std::string text = n % 3 == 0 ? "{hero_choice01|0} walks on, {hero_choice01|1} says." : "Line " + std::to_string(n);
        rows.push_back(Row("dialog", "narrator", text));
    };
    int line = 0;
    for (int block = 0; static_cast<int>(rows.size()) + 50 <= rowCount - 1; ++block) {
        const std::string b = std::to_string(block);
        const size_t start = rows.size();
        if (block % 20 == 0) {
            rows.push_back(Row("command", "@story", "jumps if on chapter" + b));
            rows.push_back(Row("command", "@tag", "chapter" + b));
        }
        for (int i = 0; i < 4; ++i) {
            const std::string flag = "f" + std::to_string(i);
            narration(line++);
            rows.push_back(Row("command", "@flag", flag));
            rows.push_back(Row("command", "@story", "jumps if never chapter0"));
            narration(line++);
            rows.push_back(Row("command", "@clearflag", flag));
            rows.push_back(Row("command", "@story", "jumps if " + flag + " chapter0"));
            narration(line++);
            narration(line++);
        }
        rows.push_back(Row("command", "@choice", "creates m" + b + "a 0 Left"));
        rows.push_back(Row("command", "@choice", "creates m" + b + "b 0 Right"));
        rows.push_back(Row("command", "@choice", "show m" + b));
        rows.push_back(Row("command", "@Choice", "m" + b + "a"));
        rows.push_back(Row("dialog", "narrator", "Left"));
        rows.push_back(Row("command", "@story", "jumps to joined" + b));
        rows.push_back(Row("command", "@Choice", "m" + b + "b"));
        rows.push_back(Row("dialog", "narrator", "Right"));
        rows.push_back(Row("command", "@tag", "joined" + b));
        while (rows.size() < start + 50) narration(line++);
    }
    while (static_cast<int>(rows.size()) < rowCount - 1) narration(line++);
    rows.push_back(Row("command", "@story", "ends"));
    return rows.dump();
}

class StoryRun {
public:
    explicit StoryRun(int rowCount) {
        root_ = testing_support::MakeScratchFolder("tavrek-bench");
        engine::FileUtil::CreateDirectory((root_ / "content/resources/Offline1/0").string());
        engine::FileUtil::WriteAllText((root_ / "content/resources/Offline1/0/1.json").string(),
                                       GeneratedChapter(rowCount));
        engine::Debug::SetEchoToStderr(false);
    }
    ~StoryRun() {
        engine_.reset();
        testing_support::RemoveScratchFolder(root_);
    }

    // Boots the story scene on a fresh data folder and opens the story jobs.
    void Boot() {
        engine_.reset();
        engine::FileUtil::DeleteDirectory((root_ / "data").string());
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
            if (bench::withUserData) managers.AddComponent<PlayFabUserDataManager>();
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
        played_ = 0;
        StoryHandler::Instance()->onPlotExecute.Add([this](Plot&) { ++played_; });
    }
    // StartStory up to the first row (loading, parsing, registration): seconds.
    double Start() {
        const auto begin = std::chrono::steady_clock::now();
        StoryHandler::Instance()->StartStory("Offline1");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    // Frames up to the chapter's end: seconds, and the part of them spent in durable saves.
    std::pair<double, double> PlayToTheEnd() {
        const double saving = engine::Prefs::SavingSeconds();
        const auto begin = std::chrono::steady_clock::now();
        for (int frames = 0; !SystemController::instance->_doneStory; ++frames) {
            if (frames > 1000) throw std::runtime_error("the chapter did not reach its end");
            engine_->Step();
        }
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(),
                engine::Prefs::SavingSeconds() - saving};
    }
    long played() const { return played_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
    long played_ = 0;
};

void BM_StoryChapter(benchmark::State& state) {
    StoryRun run(static_cast<int>(state.range(0)));
    double loading = 0, stepping = 0, saving = 0;
    long played = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.Boot();
        state.ResumeTiming();
        loading += run.Start();
        const auto [seconds, inSaves] = run.PlayToTheEnd();
        stepping += seconds;
        saving += inSaves;
        played += run.played();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["rows_played"] = static_cast<double>(played) / iterations;
    state.counters["stepping_rows_per_s"] = static_cast<double>(played) / stepping;
    state.counters["loading_rows_per_s"] = static_cast<double>(state.range(0)) * iterations / loading;
    state.counters["us_per_row"] = stepping * 1e6 / static_cast<double>(played);
    state.counters["rows_per_s_besides_saves"] = static_cast<double>(played) / (stepping - saving);
    state.counters["saving_ms"] = saving * 1e3 / iterations;
    state.SetLabel(bench::withUserData ? "with the user-data manager" : "settings store alone");
}
BENCHMARK(BM_StoryChapter)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Baseline: the script text parsed and each row's keyword read, nothing registered or played.
void BM_StoryBaselineParseAndWalk(benchmark::State& state) {
    const std::string text = GeneratedChapter(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_StoryBaselineParseAndWalk)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
