#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class Prop>
float LayoutProperty(const RectTransform& rect, Prop prop, float fallback) {
    float best = fallback;
    int bestPriority = INT_MIN;
    for (auto& c : rect.gameObject().components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        int priority = e->layoutPriority();
        if (priority < bestPriority) continue;
        float v = prop(*e);
        if (v < 0) continue;
        if (priority > bestPriority) {
            best = v;
            bestPriority = priority;
        } else if (v > best) {
            best = v;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.f)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.f)
                                : LayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.f)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.f);
}

}  // namespace engine
