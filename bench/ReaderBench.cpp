// The reader's windows on the virtual clock: a frame of the typewriter on a 400-character line
// with rich-text tags (every word's fade, the label rebuilt and laid out at the box's width),
// beside a frame of the same scene with the line shown; and a chapter of 1,000 dialogue rows
// tapped through the real character and narrator windows (complete, then step), rows per second.
#include <benchmark/benchmark.h>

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
#include "game/scenes/story/StoryReaderScene.h"
#include "game/scenes/story/StoryScene.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "game/story/reader/dialogue/UICharDialogWindow.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"
#include "tests/support/ScratchFolder.h"

namespace {

using Tavrek::Story::Plot;
using Tavrek::Story::StoryHandler;
using Tavrek::Story::UI::UICharDialogWindow;
using Tavrek::Story::UI::UINarratorDialogWindow;

// A ReaderRun writes a generated chapter to a scratch content folder and starts an engine with the
// story scene on it. The two frame benchmarks skip the chapter and hand one long line directly to
// the narrator window, once while it is being revealed and once when it is complete. The chapter
// benchmark starts the story instead and drives it by clicking whichever window accepts input,
// until the story reports its end. Access to windows and controllers goes through static
// instances, so a ReaderRun must exist before they are used.
constexpr int kRows = 1000;

// 400 characters: words with bold, colour and size tags among them.
std::string TaggedLine() {
    // The tests are tried in order, so at i = 38, which fits both the bold and the gold rule, bold
    // would win. The tags count towards the length: pieces 0 to 27 are 23 of 12 characters, 3 gold
    // ones of 28 and 2 big ones of 20, which makes exactly 400.
    std::string line;
    for (int i = 0; static_cast<int>(line.size()) < 400; ++i) {
        if (i % 7 == 3) line += "<b>bold</b> ";
        else if (i % 11 == 5) line += "<color=#FFCC00>gold</color> ";
        else if (i % 13 == 8) line += "<size=44>big</size> ";
        else line += "plain words ";
    }
    // With the present pieces this cuts nothing off, so every tag stays closed. Changing a piece's
    // length can make the cut fall inside a tag.
    return line.substr(0, 400);
}

// Even rows go to the narrator and odd ones to Jun, so the two windows take turns.
std::string Chapter() {
    nlohmann::json rows = nlohmann::json::array();
    auto row = [&rows](const char* type, const std::string& actor, const std::string& line) {
        rows.push_back({{"id", 0}, {"Type", type}, {"Expression", ""}, {"Actor", actor}, {"Line", line}});
    };
    for (int i = 0; i < kRows; ++i) {
        if (i % 2) row("dialog", "Jun", "Row " + std::to_string(i) + ": the harbour lights <b>flicker</b> on.");
        else row("dialog", "narrator", "Row " + std::to_string(i) + ": the tide turns under the quay.");
    }
    // This extra row ends the story, which the tapping loop waits for. It comes on top of the
    // kRows dialogue rows and is not counted in the rate.
    row("command", "@story", "ends");
    return rows.dump();
}

// The folder names under the content path have to match the book "Offline1" and chapter 1 that are
// assigned below, since that is the file StartChapter is meant to play.
class ReaderRun {
public:
    ReaderRun() {
        root_ = testing_support::MakeScratchFolder("tavrek-bench");
        engine::FileUtil::CreateDirectory((root_ / "content/resources/Offline1/0").string());
        engine::FileUtil::WriteAllText((root_ / "content/resources/Offline1/0/1.json").string(), Chapter());
        engine::Debug::SetEchoToStderr(false);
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
            game::BuildStoryReader(s);
        });
        engine::SceneManager::SetBuildList({"Assets/Scenes/Story.unity"});
        engine_->Start(0);
        // A first frame runs before the controllers are reached through their static instances.
        engine_->Step();
        SystemController::instance->AssignBookID("Offline1");
        SystemController::instance->AssignChapterID(1);
        SystemController::instance->AssignMaxChapterID(12);
    }
    // Shuts the engine down before removing the content and data it runs on.
    ~ReaderRun() {
        engine_.reset();
        testing_support::RemoveScratchFolder(root_);
    }
    void Step() { engine_->Step(); }
    // The job IDs are read after SetIntoStoryLoadingJobID has run. Both jobs are then set to full
    // progress by hand, and the story is started last.
    void StartChapter() {
        auto* flow = MainGameFlow::instance;
        flow->SetIntoStoryLoadingJobID();
        SceneController::instance->UpdateJobProgress(flow->StoryListJobID, 1.f);
        SceneController::instance->UpdateJobProgress(flow->CurrencyBarJobID, 1.f);
        StoryHandler::Instance()->StartStory("Offline1");
    }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_ReaderTypewriterFrame400Tagged(benchmark::State& state) {
    ReaderRun run;
    auto& window = *UINarratorDialogWindow::Instance();
    Plot plot;
    plot.Type = "dialog";
    plot.Actor = "narrator";
    plot.Line = TaggedLine();
    for (auto _ : state) {
        // Once the line is fully revealed, it is started again with the clock paused. Without
        // this, later iterations would time frames with a finished line, which is what the
        // baseline measures.
        if (window.animFinished() || window.m_reveal.finished()) {
            state.PauseTiming();
            window.OnDialogExecute(plot);
            state.ResumeTiming();
        }
        run.Step();
        // Asking for the layout in each iteration makes its cost part of the frame, in the same
        // way as in the baseline.
        benchmark::DoNotOptimize(window.m_dialogLabel->Layout().height);
    }
}
BENCHMARK(BM_ReaderTypewriterFrame400Tagged)->Unit(benchmark::kMicrosecond);

// Baseline: the same scene and line, shown in full, laid out each frame.
void BM_ReaderBaselineShownLineFrame(benchmark::State& state) {
    ReaderRun run;
    auto& window = *UINarratorDialogWindow::Instance();
    Plot plot;
    plot.Type = "dialog";
    plot.Actor = "narrator";
    plot.Line = TaggedLine();
    window.OnDialogExecute(plot);
    // Completes the reveal before the loop, so no typewriter work is left in the timed frames.
    window.Finish();
    for (auto _ : state) {
        run.Step();
        benchmark::DoNotOptimize(window.m_dialogLabel->Layout().height);
    }
}
BENCHMARK(BM_ReaderBaselineShownLineFrame)->Unit(benchmark::kMicrosecond);

void BM_ReaderChapterOfDialogueRowsTapped(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the teardown can also happen while the clock is paused. Each
        // iteration needs a new run, since the previous one has played its chapter to the end.
        auto owned = std::make_unique<ReaderRun>();
        ReaderRun& run = *owned;
        run.StartChapter();
        state.ResumeTiming();
        engine::RunOnLargeStack([&run] {
            for (int frame = 0; !SystemController::instance->_doneStory; ++frame) {
                // Stops a stuck story from looping forever: the limit is 20 frames per row, or
                // 20,000 frames for 1000 rows.
                if (frame > 20 * kRows) throw std::runtime_error("the chapter did not reach its end");
                run.Step();
                // The window with a line taps twice: the reveal completes, then the story steps.
                auto& character = *UICharDialogWindow::Instance();
                auto& narrator = *UINarratorDialogWindow::Instance();
                // The canvas group's interactable flag tells which window is taking input. At most
                // one window is tapped per frame, and when neither is ready the loop just steps
                // again.
                if (character.m_canvasGroup->interactable) {
                    character.OnClick();
                    character.OnClick();
                } else if (narrator.m_canvasGroup->interactable) {
                    narrator.OnClick();
                    narrator.OnClick();
                }
            }
        });
        state.PauseTiming();
        owned.reset();
        state.ResumeTiming();
    }
    // Rows of all iterations divided by the measured time: 3 iterations make 3000 rows, so 1.5 s
    // would give 2000 rows per second.
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(kRows) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// The count is fixed at three because each iteration plays a whole chapter and needs a costly
// untimed setup.
BENCHMARK(BM_ReaderChapterOfDialogueRowsTapped)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
