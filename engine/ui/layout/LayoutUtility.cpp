/*
 * Asks an object's enabled layout elements for their sizes along one axis and settles the minimum,
 * preferred and flexible size separately, so each may come from a different element. The
 * single-size getters run the whole query and keep one field, so code that needs several sizes
 * saves work with GetSizes. An inactive object, or one without layout elements, gets zeros.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/scene/GameObject.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {

// Keeps the winning offer: a higher priority replaces even a larger value, and at equal priority
// the larger one stays. Offers of 50 at priority 0, then 30 and 40 at priority 1, end at 40.
struct Best {
    float value;
    int priority = INT_MIN;
    void Offer(float v, int p) {
        if (v < 0 || p < priority) return;
        if (p > priority) {
            value = v;
            priority = p;
        } else if (v > value) {
            value = v;
        }
    }
};

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    LayoutSizes out;
    const UiNode& node = UiParts::Of(rect.gameObject());
    if (!node.hasLayoutElement || !rect.gameObject().activeInHierarchy()) return out;
    Best min{0}, preferred{0}, flexible{0};
    for (auto& part : node.parts) {
        const ILayoutElement* e = part.element;
        if (!e || !part.component->enabled()) continue;
        int p = e->layoutPriority();
        min.Offer(axis == 0 ? e->minWidth() : e->minHeight(), p);
        preferred.Offer(axis == 0 ? e->preferredWidth() : e->preferredHeight(), p);
        flexible.Offer(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), p);
    }
    out.min = min.value;
    // The two may come from different elements: a minimum of 80 with a preferred size of 50 gives
    // 80.
    out.preferred = std::max(min.value, preferred.value);
    out.flexible = flexible.value;
    return out;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).min; }
float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).preferred; }
float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return GetSizes(rect, axis).flexible; }

}  // namespace engine
