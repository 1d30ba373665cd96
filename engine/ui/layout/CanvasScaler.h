#pragma once
// Sets the scale factor of its root canvas: a constant one, or one that fits a reference
// resolution to the screen, matching its width, its height or a blend of the two.
#include "engine/core/scene/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.f;  // for ConstantPixelSize
    Vector2 referenceResolution{1080.f, 1920.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;  // 0 width, 1 height
    float referencePixelsPerUnit = 100.f;

    float ComputeScaleFactor(Vector2 screenSize) const;
    float ComputeScaleFactor() const;
};

}  // namespace engine
