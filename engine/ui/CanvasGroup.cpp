#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene/GameObject.h"
#include "engine/ui/UiParts.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 1.f); }

namespace {
// Visits the enabled groups on the object and above, up to a group that ignores its parents; the
// visitor returns false to stop.
template <class Visit>
void ForEachGroup(const GameObject& go, Visit visit) {
    for (const GameObject* o = &go; o; o = o->parent()) {
        const UiNode& node = UiParts::Of(*o);
        if (!node.hasCanvasPart) continue;
        bool stop = false;
        for (auto& part : node.parts) {
            CanvasGroup* g = part.canvasGroup;
            if (!g || !g->enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    bool allowed = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1.f;
    ForEachGroup(go, [&](const CanvasGroup& g) {
        a *= g.alpha();
        return true;
    });
    return a;
}

}  // namespace engine
