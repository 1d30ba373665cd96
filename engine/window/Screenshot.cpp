/*
 * Renders the world and UI into an in-memory SDL surface and hands out the pixels, to be sampled
 * by screen point or written as a PNG. A capture that fails comes back with no pixels, which is
 * how the file writer tells failure from a picture.
 */
#include "engine/window/Screenshot.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "engine/ui/layout/Screen.h"
#include "engine/window/PngFile.h"
#include "engine/window/UiRenderer.h"

namespace engine {

ScreenPixels::Rgba ScreenPixels::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // Rows are stored top first while y counts up from the bottom: in a 4 by 3 picture, point (1,
    // 0) lies in row 2 and starts at byte (2 * 4 + 1) * 4 = 36.
    size_t i = (static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

ScreenPixels Screenshot::Capture() {
    ScreenPixels out;
    int w = Screen::width(), h = Screen::height();
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
    if (!surface) return out;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                     &SDL_DestroyRenderer);
    if (!renderer) return out;
    {
        // The inner block ends the UiRenderer, and with it its textures, before the SDL renderer
        // that owns them is destroyed.
        UiRenderer ui(renderer.get());
        ui.Draw(Viewport::Fit(static_cast<float>(w), static_cast<float>(h), static_cast<float>(w),
                              static_cast<float>(h)));
        SDL_RenderPresent(renderer.get());
    }
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    auto* src = static_cast<const uint8_t*>(surface->pixels);
    // Copied row by row, because the surface's pitch may be wider than w * 4 bytes.
    for (int row = 0; row < h; ++row)
        std::memcpy(out.rgba.data() + static_cast<size_t>(row) * static_cast<size_t>(w) * 4,
                    src + static_cast<size_t>(row) * static_cast<size_t>(surface->pitch), static_cast<size_t>(w) * 4);
    return out;
}

bool Screenshot::Write(const std::string& path, std::string& error) {
    ScreenPixels pixels = Capture();
    if (pixels.rgba.empty()) {
        error = std::string("cannot draw the screen: ") + SDL_GetError();
        return false;
    }
    return PngFile::Write(path, pixels.width, pixels.height, pixels.rgba, error);
}

}  // namespace engine
