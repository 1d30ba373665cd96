/*
 * Keeps the fill amount in range and derives the image's sizes from its sprite, with a preferred
 * size of 0 when there is none.
 */
#include "engine/ui/widgets/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/media/images/Sprite.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

// NaN is tested apart because clamp would pass it through.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f); }

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!sprite || !rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sprite->width(), sprite->height()});
}

float Image::preferredWidth() const { return sprite ? sprite->width() : 0.f; }
float Image::preferredHeight() const { return sprite ? sprite->height() : 0.f; }

}  // namespace engine
