/*
 * Takes the target's world rectangle, brings its corners into the parent's local space, and sets
 * this object's size and position there from centred anchors.
 */
#include "engine/ui/widgets/SoftMask.h"

#include "engine/ui/layout/RectTransform.h"

namespace engine {

void SoftMask::Fit() {
    auto* self = RectTransformOf(*this);
    RectTransform* t = target.get();
    if (!self || !t || t == self) return;
    Rect world = t->worldRect();
    RectTransform* parent = self->parentRect();
    Vector2 lo = world.center() - world.size() / 2, hi = world.center() + world.size() / 2;
    if (parent) {
        parent->RefreshChain();
        lo = parent->InverseTransformPoint(Vector3{lo}).xy();
        hi = parent->InverseTransformPoint(Vector3{hi}).xy();
    }
    Vector2 size = hi - lo;
    self->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    self->SetSizeDelta(size);
    Vector2 centre = (lo + hi) / 2;
    Rect pr = parent ? parent->rect() : Rect{};
    Vector2 parentCentre{pr.x + pr.width / 2, pr.y + pr.height / 2};
    // The anchored position places the pivot, not the centre, so an off-centre pivot is added
    // back: pivot x 0 with width 100 shifts by -50.
    Vector2 pivotOffset{(self->pivot().x - 0.5f) * size.x, (self->pivot().y - 0.5f) * size.y};
    self->SetAnchoredPosition(centre - parentCentre + pivotOffset);
}

}  // namespace engine
