#include "engine/window/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/layout/Screen.h"

namespace engine {

std::unique_ptr<GameWindow> GameWindow::Open(const std::string& title, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GameWindow> w(new GameWindow);
    // Nine tenths of the display's height, or half the reference size without one.
    int height = static_cast<int>(kReferenceHeight / 2);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) height = usable.h * 9 / 10;
    int width = static_cast<int>(std::lround(static_cast<float>(height) * kReferenceWidth / kReferenceHeight));
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE);
    // The offscreen driver (tests, CI) draws into memory: the software renderer, without a GPU
    // context behind the window's surface.
    bool offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, offscreen ? SDL_RENDERER_SOFTWARE : 0);
    if (!w->renderer_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;  // the destructor closes what was opened
    }
    w->ui_ = std::make_unique<UiRenderer>(w->renderer_);
    w->SyncScreen();
    return w;
}

GameWindow::~GameWindow() {
    ui_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The game loop runs on a thread of its own, whose SDL thread-local data is not freed at exit.
    SDL_TLSCleanup();
}

void GameWindow::SyncScreen() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    float fw = static_cast<float>(std::max(w, 1)), fh = static_cast<float>(std::max(h, 1));
    float scale = std::min(fw / kReferenceWidth, fh / kReferenceHeight);
    int sw = std::max(1, static_cast<int>(std::lround(kReferenceWidth * scale)));
    int sh = std::max(1, static_cast<int>(std::lround(kReferenceHeight * scale)));
    if (sw != Screen::width() || sh != Screen::height()) Screen::SetResolution(sw, sh);
    viewport_ = Viewport::Fit(static_cast<float>(sw), static_cast<float>(sh), fw, fh);
}

bool GameWindow::Poll() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreen();
        else input_.Handle(e, viewport_);
    }
    input_.Flush();
    return open;
}

void GameWindow::Draw() {
    ui_->DrawChanged(viewport_);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
