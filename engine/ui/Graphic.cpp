#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransformOf(*this); }

Canvas* Graphic::canvas() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (auto& p : UiParts::Of(*o).parts)
            if (p.canvas && p.canvas->enabled()) return p.canvas;
    return nullptr;
}

void Graphic::SetCanvasRendererAlpha(float alpha) { rendererAlpha_ = std::clamp(alpha, 0.f, 1.f); }

float Graphic::VisibleAlpha() const { return color.a * rendererAlpha_ * CanvasGroup::EffectiveAlpha(gameObject()); }

}  // namespace engine
