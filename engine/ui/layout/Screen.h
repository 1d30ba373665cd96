#pragma once
// The device screen: size in pixels, density, safe area and orientation. Tests and front ends
// set it; every change raises `changed` and the screen-space canvases follow at once.
#include "engine/core/tasks/Event.h"
#include "engine/core/Vector.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // The part of the screen clear of notches and rounded corners, in pixels.
    static Rect safeArea();
    static bool portrait() { return height() >= width(); }
    // Whether the size differs from the last one recorded in lastWidth/lastHeight; records it.
    static bool SizeChangedSince(float& lastWidth, float& lastHeight) {
        const auto w = static_cast<float>(width());
        const auto h = static_cast<float>(height());
        if (w == lastWidth && h == lastHeight) return false;
        lastWidth = w;
        lastHeight = h;
        return true;
    }

    // A new size also resets the safe area to the whole screen.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);

    static Event<>& changed();

    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 440.f;
};

}  // namespace engine
