// The window front end's drawing with SDL's software renderer at 1080 x 1920, beside the engine's
// frame without drawing: the title screen of the game, and a story-like screen (a background, two
// characters, a dialogue box and a full line of text).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "bench/BenchBox.h"
#include "bench/BenchTitle.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/media/images/Sprite.h"
#include "engine/media/images/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/window/PngFile.h"
#include "engine/window/UiRenderer.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/ScratchFolder.h"

namespace {

// A software renderer on a 1080 x 1920 surface.
struct Target {
    // Members are initialised in the order they are declared, so the surface has to stay above the
    // renderer that is created on it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // The renderer goes first because it draws into the surface; freeing the surface before it
    // would leave it with a dangling target.
    ~Target() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// An opaque picture (a background), or one with a clear margin around its middle (a character).
std::shared_ptr<engine::Sprite> Picture(int w, int h, bool opaque) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 200);
    // The alpha byte is cleared in the outer fifths of the width. For w = 600 those are the
    // columns below 120 and above 480, while columns 120 to 480 keep the fill value.
    if (!opaque)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x < w / 5 || x > w * 4 / 5) rgba[(static_cast<size_t>(y * w + x)) * 4 + 3] = 0;
    auto texture = std::make_shared<engine::Texture2D>();
    // The pixels are encoded as PNG and loaded back, so the texture is filled through its image
    // loading, as from a file.
    texture->LoadImage(engine::PngFile::Encode(w, h, rgba));
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)});
}

// Like StoryScreen it can be built without arguments and offers engine(), which is all the
// benchmark templates ask of a screen, apart from the typing variant.
class TitleScreen {
public:
    TitleScreen() {
        root_ = testing_support::MakeScratchFolder("tavrek-bench");
        engine::Debug::SetEchoToStderr(false);
        engine_ = StartTitleEngine(root_);
        // Thirty untimed frames let the title scene get past its first frames before anything is
        // measured.
        for (int i = 0; i < 30; ++i) engine_->Step();
    }
    ~TitleScreen() {
        // The engine was started on this folder, so it is shut down before the folder is removed.
        engine_.reset();
        testing_support::RemoveScratchFolder(root_);
    }
    engine::Engine& engine() { return *engine_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
};

class StoryScreen {
public:
    // Config() runs before the engine is constructed, so the echo to stderr is already off while
    // the engine comes up.
    StoryScreen() : engine_(Config()) {
        engine::SceneManager::SetBuildList({"Bench.unity"});
        engine::SceneManager::Register("Bench", [](engine::Scene&) {});
        // The build list and the builder must be registered by now. The builder is empty, so the
        // canvas below is added by hand to the scene that becomes active here.
        engine_.Start(0);
        auto& canvas = engine::CreateCanvas(engine_.activeScene(), "Story");
        // Siblings are created from back to front: the background, the characters, then the
        // dialogue box over them.
        Box(canvas, "Background", {0, 0, 1080, 1920}).AddComponent<engine::Image>().sprite = Picture(1080, 1920, true);
        Box(canvas, "Left", {0, 300, 600, 1200}).AddComponent<engine::Image>().sprite = Picture(600, 1200, false);
        // The two characters overlap between x = 480 and 600, but only with their clear margins:
        // the left picture is clear beyond column 480, the right one up to x = 600.
        Box(canvas, "Right", {480, 300, 600, 1200}).AddComponent<engine::Image>().sprite = Picture(600, 1200, false);
        auto& box = Box(canvas, "DialogueBox", {40, 60, 1000, 420});
        // An alpha of 0.7 means that the box has to be blended with the pictures behind it.
        box.AddComponent<engine::Image>().color = {0, 0, 0, 0.7f};
        auto& name = Box(box, "Name", {40, 330, 500, 70}).AddComponent<engine::Text>();
        name.text = std::string("Liora");
        name.fontSize = 48.f;
        line_ = &Box(box, "Line", {40, 40, 920, 280}).AddComponent<engine::Text>();
        line_->text = std::string(kLine);
        line_->fontSize = 44.f;
        engine_.Step();
    }
    engine::Engine& engine() { return engine_; }
    // The typewriter's step: one more character of the line shown (round again at the end).
    void RevealOneMore() {
        // The count runs from 1 to the line's length and then back to 1, so the text is never
        // empty: at the full length the remainder is 0, plus 1. The line is plain ASCII, so
        // cutting it at a byte never splits a character.
        shown_ = shown_ % kLine.size() + 1;
        line_->text = std::string(kLine.substr(0, shown_));
    }

private:
    static engine::EngineConfig Config() {
        engine::Debug::SetEchoToStderr(false);
        engine::EngineConfig config;
        config.logToFile = false;
        return config;
    }
    static constexpr std::string_view kLine =
        "The gate opened without a sound, and the wind that came through it smelled of rain and of a city I had "
        "never seen.";
    engine::Engine engine_;
    engine::Text* line_ = nullptr;
    size_t shown_ = 0;
};

// The engine is not stepped in the loop, so the same unchanged screen is drawn in full each time.
// The order of the locals matters: they are destroyed in reverse, so the UI renderer goes before
// the SDL renderer it was given, and the screen goes last.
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

// Times the engine's step alone with no render target created, to be set beside the drawing times
// of the same screen.
template <class Screen>
void BM_FrameWithoutDrawing(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) screen.engine().Step();
}

// The window's way: only what changed since the last frame is drawn again. A still screen, and the
// story screen while its line is typed out.
template <class Screen, bool typing = false>
void BM_DrawChanged(benchmark::State& state) {
    Screen screen;
    Target target;
    engine::UiRenderer renderer(target.renderer);
    auto vp = engine::Viewport::Fit(1080, 1920, 1080, 1920);
    double redrawn = 0;
    for (auto _ : state) {
        // The branch is resolved at compile time, so a screen without RevealOneMore still compiles
        // when typing is false. The text is changed without stepping the engine, so only the
        // change and its redrawing are timed.
        if constexpr (typing) screen.RevealOneMore();
        renderer.DrawChanged(vp);
        SDL_RenderPresent(target.renderer);
        // The sum includes the first pass, in which the renderer has no earlier frame to build on,
        // so the average over few iterations can lie above that of a settled screen.
        redrawn += static_cast<double>(renderer.pixelsRedrawn());
    }
    state.counters["redrawn_px"] = redrawn / static_cast<double>(state.iterations());
}

BENCHMARK(BM_DrawChanged<TitleScreen>)->Name("BM_DrawChangedTitleScreen")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawChanged<StoryScreen>)->Name("BM_DrawChangedStoryScreen")->Unit(benchmark::kMillisecond);
// Typing can be switched on only for StoryScreen, the one screen that has RevealOneMore.
BENCHMARK(BM_DrawChanged<StoryScreen, true>)->Name("BM_DrawChangedStoryTyping")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<TitleScreen>)->Name("BM_DrawTitleScreen")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithoutDrawing<TitleScreen>)->Name("BM_TitleFrameWithoutDrawing")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Draw<StoryScreen>)->Name("BM_DrawStoryScreen")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithoutDrawing<StoryScreen>)->Name("BM_StoryFrameWithoutDrawing")->Unit(benchmark::kMillisecond);

}  // namespace
