/*
 * Resizes a rectangle to a width-to-height ratio, either deriving one side from the other or
 * stretching the anchors over the parent and correcting one side through the size delta. A ratio
 * of zero or less leaves the rectangle alone, which also keeps the divisions valid.
 */
#include "engine/ui/layout/RatioFitter.h"

#include "engine/ui/layout/RectTransform.h"

namespace engine {

void AspectRatioFitter::UpdateRect() {
    auto* rt = RectTransformOf(*this);
    if (!rt || aspectRatio <= 0) return;
    switch (aspectMode) {
        case AspectMode::None: return;
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->rect().height * aspectRatio);
            return;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->rect().width / aspectRatio);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            RectTransform* parent = rt->parentRect();
            Vector2 parentSize = parent ? parent->rect().size() : Vector2{};
            // Full stretch makes sizeDelta the difference from the parent's size.
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetAnchoredPosition({0, 0});
            Vector2 sizeDelta{};
            // A 200 x 100 parent with ratio 1 makes this true: fitting takes sizeDelta.x = -100
            // for 100 x 100, enveloping takes sizeDelta.y = 100 for 200 x 200.
            bool widthBound = parentSize.y * aspectRatio < parentSize.x;
            if (widthBound != (aspectMode == AspectMode::FitInParent))
                sizeDelta.y = parentSize.x / aspectRatio - parentSize.y;
            else
                sizeDelta.x = parentSize.y * aspectRatio - parentSize.x;
            rt->SetSizeDelta(sizeDelta);
            return;
        }
    }
}

}  // namespace engine
