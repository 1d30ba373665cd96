#pragma once
// Base of the layout groups: lays out the active children that do not ignore layout, inside a
// padding, aligned by childAlignment; reports the sizes the children need to its own parent.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/scene/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutProperty.h"
#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/text/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    LayoutProperty<RectOffset> padding;
    LayoutProperty<TextAnchor> childAlignment = TextAnchor::UpperLeft;

    // Collects the children it lays out; subclasses then add their own sizes.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // The children laid out in the last pass, in sibling order.
    std::vector<RectTransform*> rectChildren() const;

protected:
    RectTransform& rect() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    float GetAlignmentOnAxis(int axis) const { return AlignmentOnAxis(childAlignment, axis); }
    // Where content of that size starts, from the left or the top edge.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding, Vector2 ownSize) const;
    // Places a child at pos from the left or top edge (anchored to the upper-left corner),
    // sizing it along the axis when a size is given.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    std::vector<Ref<RectTransform>> children_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
