/*
 * Computes a canvas scale from the screen size and the settings, without storing it.
 */
#include "engine/ui/layout/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Sizes of zero or less have no usable ratio or logarithm, so the scale falls back to 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
    float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
            // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5
            // at match 0.5 give 1, where a plain average gives 1.25.
            float logWeighted = std::log2(sx) + (std::log2(sy) - std::log2(sx)) * match;
            return std::exp2(logWeighted);
        }
    }
}

float CanvasScaler::ComputeScaleFactor() const {
    return ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

}  // namespace engine
