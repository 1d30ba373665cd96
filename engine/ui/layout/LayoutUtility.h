#pragma once
// The layout sizes of an object: for each property, the value of its enabled layout elements of
// the highest priority that have one (the largest among equals), else the default.
namespace engine {

class RectTransform;

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;  // preferred is at least min
};

class LayoutUtility {
public:
    // All three sizes along an axis (0 horizontal, 1 vertical) at once.
    static LayoutSizes GetSizes(const RectTransform& rect, int axis);

    static float GetMinSize(const RectTransform& rect, int axis);
    // At least the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
};

}  // namespace engine
