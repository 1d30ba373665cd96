// The headless front end's text view of a full screen.
#include <benchmark/benchmark.h>

#include "bench/BenchBox.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/headless/ScreenView.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"

namespace {

// A page of 20 rows of a label and two buttons each, under a popup with a message and a button.
void BM_ScreenTextOfAFullScreen(benchmark::State& state) {
    // Echo and file logging are turned off so that log output does not disturb the timing.
    engine::Debug::SetEchoToStderr(false);
    engine::EngineConfig config;
    config.logToFile = false;
    engine::Engine e(config);
    engine::SceneManager::SetBuildList({"Bench.unity"});
    engine::SceneManager::Register("Bench", [](engine::Scene&) {});
    e.Start(0);
    auto& canvas = engine::CreateCanvas(e.activeScene(), "Page");
    for (int row = 0; row < 20; ++row) {
        // Rows run downwards from y = 1800 in steps of 90, which puts row 19 at y = 90. With boxes
        // 80 high, a gap of 10 remains between rows.
        float y = 1800.f - static_cast<float>(row) * 90.f;
        Box(canvas, "Label", {20, y, 400, 80}).AddComponent<engine::Text>().text = "Row " + std::to_string(row);
        for (int b = 0; b < 2; ++b) {
            // The two buttons start at x = 460 and 760 and are 280 wide, so they sit 20 apart and
            // clear of the label, which ends at 420.
            auto& button = Box(canvas, "Button", {460.f + static_cast<float>(b) * 300.f, y, 280, 80});
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>();
            Box(button, "Text", {0, 0, 280, 80}).AddComponent<engine::Text>().text = b ? "Sell" : "Buy";
        }
    }
    auto& popup = engine::CreateCanvas(e.activeScene(), "Popup", 10);
    Box(popup, "Message", {0, 1000, 1080, 100}).AddComponent<engine::Text>().text = "Not enough diamonds";
    auto& ok = Box(popup, "Ok", {340, 300, 400, 120});
    ok.AddComponent<engine::Image>();
    ok.AddComponent<engine::Button>();
    // One frame runs after the screen is built and before it is described. No further frame is
    // stepped, so every iteration describes the same unchanged screen and the time is that of
    // Describe alone.
    e.Step();
    for (auto _ : state) benchmark::DoNotOptimize(engine::ScreenView::Describe());
}
BENCHMARK(BM_ScreenTextOfAFullScreen);

}  // namespace
