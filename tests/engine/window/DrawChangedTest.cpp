// Redrawing only what changed must leave the same picture as drawing everything.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>

#include "engine/core/scene/GameObject.h"
#include "engine/ui/text/Text.h"
#include "engine/window/UiRenderer.h"
#include "tests/engine/window/WindowTestScene.h"

namespace {

// A software renderer drawing into memory.
struct Target {
    // Half the canvas size on both axes, so the viewport scale is 0.5 and a box of 200 by 200
    // units covers 100 by 100 pixels.
    static constexpr int kW = 540, kH = 960;
    // The surface must be declared before the renderer: members are initialised in that order, and
    // the renderer is created on the surface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    ~Target() {
        // The renderer goes first because it draws into the surface. The Target owns both.
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    bool SameAs(const Target& o) const {
        // Rows are compared one at a time, since the pitch may be larger than the 4 * kW bytes of
        // pixels and the padding has no defined content.
        for (int y = 0; y < kH; ++y)
            if (std::memcmp(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                            static_cast<uint8_t*>(o.surface->pixels) + y * o.surface->pitch, kW * 4) != 0)
                return false;
        return true;
    }
};

class DrawChangedTest : public WindowTest {
protected:
    const engine::Viewport vp = engine::Viewport::Fit(1080, 1920, Target::kW, Target::kH);
    // This picture lives through the whole test, as incremental drawing builds on what is already
    // there. It must be declared before the renderer that uses it.
    Target kept;
    engine::UiRenderer incremental{kept.sdl};

    // Draws the change and checks the picture against a full drawing; the pixels redrawn.
    long DrawAndCompare() {
        incremental.DrawChanged(vp);
        // Presenting flushes queued drawing into the surface, whose pixels are then read directly.
        SDL_RenderPresent(kept.sdl);
        Target full;
        {
            // A new renderer has no earlier picture to rely on, so its drawing serves as the
            // reference.
            engine::UiRenderer renderer(full.sdl);
            renderer.Draw(vp);
        }
        EXPECT_TRUE(kept.SameAs(full));
        return incremental.pixelsRedrawn();
    }
};

TEST_F(DrawChangedTest, OnlyTheOldAndNewPlacesOfAChangeAreRedrawnAndThePictureStaysRight) {
    const long screen = static_cast<long>(Target::kW) * Target::kH;
    auto& backdrop = Box(*canvas, "Backdrop", {0, 0, 1080, 1920});
    Paint(backdrop, {0.2f, 0.2f, 0.6f, 1});
    auto& a = Box(*canvas, "A", {100, 100, 200, 200});
    Paint(a, {1, 0, 0, 1});
    auto& b = Box(*canvas, "B", {600, 1200, 200, 200});
    // Being half transparent, this box shows errors that an opaque one would hide: painting it
    // again over its own old pixels, without the backdrop first, would give a different colour.
    Paint(b, {1, 1, 1, 0.5f});
    auto& label = Box(*canvas, "Line", {100, 600, 880, 200}, false);
    auto& text = label.AddComponent<engine::Text>();
    text.fontSize = 50.f;
    text.text = std::string("Once upon");
    EXPECT_EQ(DrawAndCompare(), screen) << "the first picture is drawn whole";
    EXPECT_EQ(DrawAndCompare(), 0) << "nothing changed";

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps build on each other, each starting from the picture the last one left, so "shown
    // again" needs "hidden" before it.
    const std::vector<Step> steps = {
        {"colour", [&] { Paint(a, {0, 1, 0, 1}); }},
        {"move", [&] { RT(b).SetAnchoredPosition({650, 1100}); }},
        {"typewriter", [&] { text.text = std::string("Once upon a time"); }},
        {"rich text", [&] { text.text = std::string("Once <color=#FF0000>upon</color> a time"); }},
        {"reordered", [&] { label.transform().SetAsFirstSibling(); }},
        {"hidden", [&] { a.SetActive(false); }},
        {"shown again", [&] { a.SetActive(true); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const long redrawn = DrawAndCompare();
        EXPECT_GT(redrawn, 0);
        // A quarter of the screen is 129600 pixels. Moving a box touches its old and new place,
        // about 20000, and the whole label is 440 by 100, or 44000.
        EXPECT_LT(redrawn, screen / 4);
    }
    // Typing on the last line of a wrapped text redraws that line, not the block.
    text.text = std::string("One line of text, and another line of text, and a third one, and a fourth line of text");
    // Draws the long text first, so that the next count covers only the added full stop.
    DrawAndCompare();
    ASSERT_GE(text.Layout().lines.size(), 3u);
    text.text = std::string("One line of text, and another line of text, and a third one, and a fourth line of text.");
    const float lineHeight = text.Layout().lines.back().height * vp.scale;
    // The limit is two lines over the label's full width of 440 pixels. Redrawing the whole block,
    // at least three lines, would go beyond it.
    EXPECT_LT(DrawAndCompare(), static_cast<long>(2 * lineHeight * 880 * vp.scale));

    // Covering the screen and uncovering it redraws it.
    Paint(backdrop, {0.6f, 0.2f, 0.2f, 1});
    EXPECT_EQ(DrawAndCompare(), screen);
}

}  // namespace
