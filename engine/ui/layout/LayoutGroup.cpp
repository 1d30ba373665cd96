/*
 * Gathers the children a group lays out, stores the totals computed for them, and turns positions
 * measured from the upper-left corner into anchors, size delta and anchored position. The
 * horizontal input step has to run first, since it refills the child list, which then stands until
 * the next horizontal step.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/scene/GameObject.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {

RectTransform& LayoutGroup::rect() const { return *RectTransformOf(*this); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    // Entries whose reference gives null are skipped, so the result can be shorter than children_.
    for (auto& c : children_)
        if (auto* rt = c.get()) out.push_back(rt);
    return out;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (auto& child : gameObject().children()) {
        if (!child->activeSelf() || child->isDestroying()) continue;
        const UiNode& node = UiParts::Of(*child);
        RectTransform* rt = node.rect;
        if (!rt) continue;
        bool ignored = false;
        // One enabled ignorer that says yes is enough to leave the child out; disabled ones have
        // no say.
        for (auto& p : node.parts)
            if (p.ignorer && p.component->enabled() && p.ignorer->ignoreLayout()) ignored = true;
        if (!ignored) children_.emplace_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    return GetStartOffset(axis, requiredSpaceWithoutPadding, rect().rect().size());
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, Vector2 ownSize) const {
    // With a width of 200, padding of 10 on both sides, content of 100 and an alignment of 0.5,
    // the surplus is 80 and the start 10 + 40 = 50. Content that does not fit makes the surplus
    // negative, which moves the start before the padding unless the alignment is 0.
    float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding->horizontal() : padding->vertical());
    float available = ownSize[axis];
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding->left : padding->top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // With both anchors on one point the parent's size drops out and sizeDelta is the size itself.
    // This resets the anchors of both axes, though only one is placed.
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 sd = child.sizeDelta();
    sd[axis] = size;
    child.SetSizeDelta(sd);
    Vector2 ap = child.anchoredPosition();
    // Local y grows upward while pos counts down from the top, hence the signs. A pos of 10, a
    // size of 40 and a pivot of 0.5 give x = 30 or y = -30.
    if (axis == 0)
        ap.x = pos + size * child.pivot().x;
    else
        ap.y = -pos - size * (1 - child.pivot().y);
    child.SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta()[axis]);
}

}  // namespace engine
