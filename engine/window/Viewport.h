#pragma once
// Where the screen sits in a drawing target: the screen's pixels scaled uniformly to fit the
// target and centred, the rest left as bars. Screen points have their origin bottom left; target
// pixels top left.
#include <algorithm>

#include "engine/core/Vector.h"

namespace engine {

struct Viewport {
    float x = 0, y = 0;  // top-left corner of the screen in the target
    float scale = 1;     // target pixels per screen pixel
    float screenWidth = 0, screenHeight = 0;

    static Viewport Fit(float screenWidth, float screenHeight, float targetWidth, float targetHeight) {
        Viewport v;
        v.screenWidth = screenWidth;
        v.screenHeight = screenHeight;
        if (screenWidth <= 0 || screenHeight <= 0) return v;
        v.scale = std::min(targetWidth / screenWidth, targetHeight / screenHeight);
        v.x = (targetWidth - screenWidth * v.scale) / 2;
        v.y = (targetHeight - screenHeight * v.scale) / 2;
        return v;
    }

    Vector2 ToTarget(Vector2 screen) const { return {x + screen.x * scale, y + (screenHeight - screen.y) * scale}; }
    Vector2 ToScreen(Vector2 target) const {
        return {(target.x - x) / scale, screenHeight - (target.y - y) / scale};
    }
    // A screen rectangle as target pixels {left, top, width, height}.
    Rect ToTarget(const Rect& r) const {
        Vector2 topLeft = ToTarget(Vector2{r.x, r.yMax()});
        return {topLeft.x, topLeft.y, r.width * scale, r.height * scale};
    }
};

}  // namespace engine
