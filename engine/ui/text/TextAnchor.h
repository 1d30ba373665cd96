#pragma once
// Where content sits in a rectangle: text alignment and layout-group child alignment.
namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along an axis: horizontal from the left, vertical from the top.
constexpr float AlignmentOnAxis(TextAnchor anchor, int axis) {
    int i = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

}  // namespace engine
