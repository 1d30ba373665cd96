#pragma once
// The window front end: a resizable portrait window that shows the screen scaled to fit it with
// bars beside or above it, and takes the mouse and keyboard as the player's input. The engine's
// screen is the largest rectangle of the reference shape (1080 x 1920) that fits the window, in
// window pixels, so a resize changes the screen size (raising Screen::changed) and the canvas
// scalers keep every layout's anchors.
#include <memory>
#include <string>

#include "engine/window/UiRenderer.h"
#include "engine/window/Viewport.h"
#include "engine/window/WindowInput.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class GameWindow {
public:
    // Null, with the reason in error, when no window can be opened (no display).
    static std::unique_ptr<GameWindow> Open(const std::string& title, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Takes the window's events: input is queued for the next frame and a new size applied.
    // False once the player has closed the window.
    bool Poll();
    // Gives the running engine's screen the window's size (after a new engine starts).
    void SyncScreen();
    // Draws the screen and shows it.
    void Draw();

    SDL_Window* window() const { return window_; }
    const Viewport& viewport() const { return viewport_; }
    UiRenderer& renderer() { return *ui_; }

    static constexpr float kReferenceWidth = 1080.f;
    static constexpr float kReferenceHeight = 1920.f;

private:
    GameWindow() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<UiRenderer> ui_;
    WindowInput input_;
    Viewport viewport_;
};

}  // namespace engine
