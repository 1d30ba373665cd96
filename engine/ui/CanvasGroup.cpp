#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/UiParts.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 1.f); }

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    for (const GameObject* o = &go; o; o = o->parent()) {
        const UiNode& node = UiParts::Of(*o);
        if (!node.hasCanvasPart) continue;
        bool stop = false;
        for (auto& part : node.parts) {
            CanvasGroup* g = part.canvasGroup;
            if (!g || !g->enabled()) continue;
            if (!g->interactable) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1.f;
    for (const GameObject* o = &go; o; o = o->parent()) {
        const UiNode& node = UiParts::Of(*o);
        if (!node.hasCanvasPart) continue;
        bool stop = false;
        for (auto& part : node.parts) {
            CanvasGroup* g = part.canvasGroup;
            if (!g || !g->enabled()) continue;
            a *= g->alpha();
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) break;
    }
    return a;
}

}  // namespace engine
