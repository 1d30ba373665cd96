#pragma once
// The window tests' set-up: the UI test scene, drawn offscreen, and a window on SDL's offscreen
// video driver (no display needed).
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/window/GameWindow.h"
#include "engine/window/Screenshot.h"
#include "tests/engine/ui/UiTestScene.h"

class WindowTest : public UiTest {
protected:
    using Rgba = engine::ScreenPixels::Rgba;

    static bool Same(Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    static constexpr Rgba kBlack{0, 0, 0, 255};
    static constexpr Rgba kRed{255, 0, 0, 255};
    static constexpr Rgba kGreen{0, 255, 0, 255};

    static engine::Image& Paint(engine::GameObject& go, engine::Color c) {
        auto& image = *go.GetComponent<engine::Image>();
        image.color = c;
        return image;
    }

    // Pixels that are not black inside and outside a screen rectangle.
    static std::pair<int, int> Ink(const engine::ScreenPixels& px, engine::Rect r) {
        int inside = 0, outside = 0;
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x) {
                if (Same(px.At(x, y), kBlack)) continue;
                bool in = x >= r.x && x < r.xMax() && y >= r.y && y < r.yMax();
                (in ? inside : outside)++;
            }
        return {inside, outside};
    }

    std::unique_ptr<engine::GameWindow> OpenWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        std::string error;
        auto window = engine::GameWindow::Open("test", error);
        EXPECT_TRUE(window) << error;
        return window;
    }
};
