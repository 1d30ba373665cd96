/*
 * Measures and places children in a single row or column. CalcAlongAxis adds up the children's
 * sizes into the group's own totals, and SetChildrenAlongAxis later reads those totals to share
 * out the real size, so for each axis the first must run before the second. Both get child sizes
 * from GetChildSizes, which keeps measuring and placing in agreement. Each handles two cases: the
 * axis the children line up on, and the one across it.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size is not controlled counts with its present size as both minimum and
    // preferred.
    if (!controlSize) {
        min = child.sizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        LayoutSizes sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    }
    // Forced expansion gives even an uncontrolled child a share of spare space; a larger flexible
    // size is kept.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding->horizontal() : padding->vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when measuring across the line: the width of a column or the height of a row.
    bool alongOtherAxis = isVertical != (axis == 1);
    auto kids = rectChildren();
    for (auto* child : kids) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // Across the line the largest child decides, along it sizes add up. Minimums 50 and 70
        // with padding 20 and spacing 10 give 90 across and 150 along.
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap after each child, so the last one comes off. An empty group added none
    // and keeps just its padding.
    if (!alongOtherAxis && !kids.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    Rect r = rect().rect();
    float size = r.size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float axisPadding = static_cast<float>(axis == 0 ? padding->horizontal() : padding->vertical());
    auto kids = rectChildren();
    if (alongOtherAxis) {
        float innerSize = size - axisPadding;
        for (auto* child : kids) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at their preferred size, and none
            // goes below its minimum even if it overflows. With 100 inside, minimum 20 and
            // preferred 60, the result is 60, or 100 if flexible. The inner max keeps the upper
            // bound from falling below the lower, which std::clamp requires.
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required, r.size());
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float own = child->sizeDelta()[axis];
                // The child keeps its own size and is shifted within its slot: 60 in a slot of 100
                // at alignment 0.5 starts 20 in.
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding->left : padding->top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible the whole block is aligned in the spare space. Otherwise the space
        // is split per flexible unit: 100 spare over a total of 2 gives 50 each.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - axisPadding, r.size());
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far children grow from minimum to preferred: totals of 100 and 200 in a size of 150 give
    // 0.5. Below the total minimum it stays 0 and the children overflow. Equal totals skip the
    // division, which would be by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.f, 1.f);
    for (auto* child : kids) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float own = child->sizeDelta()[axis];
            SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the size an uncontrolled child keeps, so the slots still
        // add up to the shared-out space.
        pos += childSize + spacing;
    }
}

}  // namespace engine
