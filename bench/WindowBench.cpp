// The window front end's drawing with SDL's software renderer at 1080 x 1920, beside the engine's
// frame without drawing: the title screen of the game, and a story-like screen (a background, two
// characters, a dialogue box and a full line of text).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchBox.h"
#include "bench/BenchTitle.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/window/PngFile.h"
#include "engine/window/UiRenderer.h"
#include "game/scenes/GameScenes.h"

namespace {

// A software renderer on a 1080 x 1920 surface.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// An opaque picture (a background), or one with a clear margin around its middle (a character).
std::shared_ptr<engine::Sprite> Picture(int w, int h, bool opaque) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 200);
    if (!opaque)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x < w / 5 || x > w * 4 / 5) rgba[(static_cast<size_t>(y * w + x)) * 4 + 3] = 0;
    auto texture = std::make_shared<engine::Texture2D>();
    texture->LoadImage(engine::PngFile::Encode(w, h, rgba));
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)});
}

class TitleScreen {
public:
    TitleScreen() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavrek-bench-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        engine::Debug::SetEchoToStderr(false);
        engine_ = StartTitleEngine(root_);
        for (int i = 0; i < 30; ++i) engine_->Step();
    }
    ~TitleScreen() {
        engine_.reset();
        std::filesystem::remove_all(root_);
    }
    engine::Engine& engine() { return *engine_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

class StoryScreen {
public:
    StoryScreen() : engine_(Config()) {
        engine::SceneManager::SetBuildList({"Bench.unity"});
        engine::SceneManager::Register("Bench", [](engine::Scene&) {});
        engine_.Start(0);
        auto& canvas = engine::CreateCanvas(engine_.activeScene(), "Story");
        Box(canvas, "Background", {0, 0, 1080, 1920}).AddComponent<engine::Image>().sprite = Picture(1080, 1920, true);
        Box(canvas, "Left", {0, 300, 600, 1200}).AddComponent<engine::Image>().sprite = Picture(600, 1200, false);
        Box(canvas, "Right", {480, 300, 600, 1200}).AddComponent<engine::Image>().sprite = Picture(600, 1200, false);
        auto& box = Box(canvas, "DialogueBox", {40, 60, 1000, 420});
        box.AddComponent<engine::Image>().color = {0, 0, 0, 0.7f};
        auto& name = Box(box, "Name", {40, 330, 500, 70}).AddComponent<engine::Text>();
        name.text = std::string("Liora");
        name.fontSize = 48.f;
        auto& line = Box(box, "Line", {40, 40, 920, 280}).AddComponent<engine::Text>();
        line.text = std::string("The gate opened without a sound, and the wind that came through it smelled of rain "
                                "and of a city I had never seen.");
        line.fontSize = 44.f;
        engine_.Step();
    }
    engine::Engine& engine() { return engine_; }

private:
    static engine::EngineConfig Config() {
        engine::Debug::SetEchoToStderr(false);
        engine::EngineConfig config;
        config.logToFile = false;
        return config;
    }
    engine::Engine engine_;
};

template <class Screen>
void BM_Draw(benchmark::State& state) {
    Screen screen;
    Target target;
    engine::UiRenderer renderer(target.renderer);
    auto vp = engine::Viewport::Fit(1080, 1920, 1080, 1920);
    for (auto _ : state) {
        renderer.Draw(vp);
        SDL_RenderPresent(target.renderer);
    }
    state.counters["items"] = renderer.itemsDrawn();
}

template <class Screen>
void BM_FrameWithoutDrawing(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) screen.engine().Step();
}

BENCHMARK(BM_Draw<TitleScreen>)->Name("BM_DrawTitleScreen")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithoutDrawing<TitleScreen>)->Name("BM_TitleFrameWithoutDrawing")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<StoryScreen>)->Name("BM_DrawStoryScreen")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithoutDrawing<StoryScreen>)->Name("BM_StoryFrameWithoutDrawing")->Unit(benchmark::kMillisecond);

}  // namespace
