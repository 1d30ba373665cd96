/*
 * Runs a real SDL window against the engine: events are pushed into SDL's queue, Poll() hands them
 * to the engine, a frame acts on them and Draw() shows the result. Pushed events have no effect
 * before the next Poll(), so the order of poll, frame and draw matters. Each test has to open the
 * window before it uses the mouse or frame helpers.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/core/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/events/Input.h"
#include "engine/ui/layout/Screen.h"
#include "tests/engine/window/WindowTestScene.h"

namespace {

class GameWindowTest : public WindowTest {
protected:
    void Mouse(Uint32 type, engine::Vector2 screenPoint) {
        // Points are given in screen coordinates, with y pointing up, and are converted to the
        // window's own pixels as SDL would report them.
        engine::Vector2 at = window->viewport().ToTarget(screenPoint);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(at.x);
        e.button.y = static_cast<int>(at.y);
        // Marks the event as belonging to this window.
        e.button.windowID = SDL_GetWindowID(window->window());
        SDL_PushEvent(&e);
    }
    // A press and a release at a point of an object's rectangle (0 to 1 across it), each followed
    // by a frame.
    void Click(engine::GameObject& go, engine::Vector2 where) {
        engine::Rect r = RT(go).worldRect();
        engine::Vector2 at{r.x + r.width * where.x, r.y + r.height * where.y};
        // Press and release go through separate frames, so the engine sees the button held before
        // it is let go.
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Frame();
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frame();
        RunFrames(2);
    }
    // One poll and a frame, as the host runs them.
    void Frame() {
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(window->Poll());
        RunFrames(1);
        window->Draw();
    }
    std::unique_ptr<engine::GameWindow> window;
};

TEST_F(GameWindowTest, MousePressReachesTheTopButtonOnly) {
    window = OpenWindow();
    ASSERT_TRUE(window);
    int under = 0, over = 0;
    auto& back = Box(*canvas, "Under", {300, 800, 480, 300});
    back.AddComponent<engine::Button>().onClick.Add([&] { ++under; });
    auto& front = Box(*canvas, "Over", {400, 850, 200, 200});
    front.AddComponent<engine::Button>().onClick.Add([&] { ++over; });
    RunFrames(1);
    // The centre, (500, 950), lies within both buttons, and the one created later is on top.
    Click(front, {0.5f, 0.5f});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    // Beside the top button, the one under it is pressed.
    Click(back, {0.1f, 0.1f});
    // The click lands at 300 + 48 = 348 and 800 + 30 = 830, left of and below the top button.
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 1);
}

TEST_F(GameWindowTest, EscapeIsTheBackButton) {
    window = OpenWindow();
    ASSERT_TRUE(window);
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    bool seen = false;
    ASSERT_TRUE(window->Poll());
    // A key press is reported as new only briefly, so it is looked for after each frame and not
    // just at the end.
    for (int i = 0; i < 3 && !seen; ++i) {
        RunFrames(1);
        seen = engine::Input::GetKeyDown(engine::KeyCode::Escape);
    }
    EXPECT_TRUE(seen);
}

TEST_F(GameWindowTest, ResizeChangesTheScreenAndKeepsAnchors) {
    window = OpenWindow();
    ASSERT_TRUE(window);
    int changes = 0;
    engine::Screen::changed().Add([&] { ++changes; });
    auto& corner = engine::CreateUIObject(*canvas, "Corner");
    auto& rt = RT(corner);
    rt.SetAnchors({1, 1}, {1, 1});
    rt.SetPivot({1, 1});
    rt.SetSizeDelta({100, 100});
    rt.SetAnchoredPosition({0, 0});
    corner.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    SDL_SetWindowSize(window->window(), 900, 900);
    Frame();
    // A square window holds a portrait screen with bars beside it.
    EXPECT_EQ(engine::Screen::height(), 900);
    // The screen keeps the 1080 to 1920 shape: 900 * 1080 / 1920 = 506.25, cut to 506.
    EXPECT_EQ(engine::Screen::width(), 506);
    EXPECT_GE(changes, 1);
    RunFrames(1);
    engine::Rect r = rt.worldRect();
    EXPECT_NEAR(r.xMax(), 506, 0.5);
    EXPECT_NEAR(r.yMax(), 900, 0.5);
    auto px = engine::Screenshot::Capture();
    // Captured points are screen coordinates without the bars, y upwards. The square's 100 units
    // shrink to about 47 pixels, so it spans roughly 459 to 506 across and 853 to 900 up; the next
    // point lies outside it.
    EXPECT_TRUE(Same(px.At(500, 895), kRed));
    EXPECT_TRUE(Same(px.At(400, 700), kBlack));
}

}  // namespace
