#pragma once
// What the screen shows, drawn offscreen with SDL's software renderer at the screen's own size:
// for the screenshot command of either front end and for tests that look at pixels.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ScreenPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom

    // The pixel at a screen point (origin bottom left, like the pointer's), {r, g, b, a}.
    struct Rgba {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    Rgba At(int x, int y) const;
};

class Screenshot {
public:
    static ScreenPixels Capture();
    // False, with the reason in error, when nothing could be drawn or written.
    static bool Write(const std::string& path, std::string& error);
};

}  // namespace engine
