/*
 * Keeps a rectangle's anchored position and local position in step. Setters change the stored
 * fields, mark the layouts and refresh the local positions that depend on them, here or down the
 * tree. The last refresh's result stays in written_, so a differing local position means outside
 * code moved the object, and the anchored position is then derived from it. Sizes are not cached:
 * rect() climbs the parents on each call, which the variants taking a parent rectangle avoid.
 */
#include "engine/ui/layout/RectTransform.h"

#include <algorithm>

#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/ui/UiChanges.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {
constexpr Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* p = parent();
    return p ? p->AsRectTransform() : nullptr;
}

// A parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of -20 give a width of 400 * 0.5 -
// 20 = 180; a pivot of 0.5 then puts the left edge at -90.
Rect RectTransform::RectWithin(const Rect& parentRect) const {
    Vector2 size = Mul(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    const RectTransform* p = parentRect();
    return RectWithin(p ? p->rect() : Rect{});
}

// The point that the anchored position is measured from, in the parent's local space: the pivot's
// share of the way between the anchors. For a parent spanning -200 to 200, anchors 0 and 1 and a
// pivot of 0.25, x is -200 + 100 = -100.
Vector2 RectTransform::AnchorReferenceWithin(const Rect& pr) const {
    Vector2 anchorPoint = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return Vector2{pr.x, pr.y} + Mul(pr.size(), anchorPoint);
}

Vector2 RectTransform::AnchorReference(const RectTransform* parent) const {
    return parent ? AnchorReferenceWithin(parent->rect()) : Vector2{};
}

bool RectTransform::ParentIsReference(const RectTransform* parent) const {
    return (parent ? parent->GetInstanceID() : 0) == refParentId_;
}

Vector2 RectTransform::anchoredPosition() const {
    if (localPosition.x == written_.x && localPosition.y == written_.y) return anchored_;
    // Moved from outside since the last refresh: the local position holds.
    const RectTransform* p = parentRect();
    // Under the same parent the reference of the last refresh is used, since the parent may have
    // changed size since then and a new reference would distort the move. With anchorRef_ at 50
    // and a local x moved from 60 to 75, the anchored x goes from 10 to 25.
    Vector2 ref = ParentIsReference(p) ? anchorRef_ : AnchorReference(p);
    return localPosition.xy() - ref;
}

void RectTransform::Refresh() {
    const RectTransform* p = parentRect();
    RefreshWithin(p ? p->rect() : Rect{});
}

void RectTransform::RefreshWithin(const Rect& parentRect) {
    // Has to come before refParentId_ and anchorRef_ are replaced: anchoredPosition() reads both
    // to take in an outside move.
    anchored_ = anchoredPosition();
    const RectTransform* p = this->parentRect();
    refParentId_ = p ? p->GetInstanceID() : 0;
    anchorRef_ = AnchorReferenceWithin(parentRect);
    localPosition.x = anchorRef_.x + anchored_.x;
    localPosition.y = anchorRef_.y + anchored_.y;
    written_ = localPosition.xy();
}

void RectTransform::RefreshChain() {
    if (RectTransform* p = parentRect()) p->RefreshChain();
    Refresh();
}

void RectTransform::RefreshChildren() {
    // A child without a rectangle is skipped with everything below it; a rectangle under a plain
    // transform has no parent rectangle to follow.
    for (auto& child : gameObject().children())
        if (auto* rt = UiParts::Of(*child).rect) rt->RefreshTree();
}

void RectTransform::RefreshTree() {
    Refresh();
    RefreshChildren();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchored_ = anchoredPosition();
    anchorMin_ = min;
    // sizeDelta_ is not adjusted, so a new distance between the anchors resizes the rectangle, and
    // the descendants have to follow.
    anchorMax_ = max;
    UiChanges::MarkLayout();
    RefreshTree();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    anchored_ = anchoredPosition();
    pivot_ = v;
    UiChanges::MarkLayout();
    RefreshTree();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    UiChanges::MarkLayout();
    // The object's own local position depends on its anchors, pivot and parent but not on its
    // size, so only the children need a refresh.
    RefreshChildren();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Unchanged and not moved from outside: the last refresh still holds.
    if (v == anchored_ && localPosition.x == written_.x && localPosition.y == written_.y &&
        ParentIsReference(parentRect()))
        return;
    anchored_ = v;
    UiChanges::MarkLayout();
    // The current local position counts as ours, so Refresh keeps the new anchored position.
    written_ = localPosition.xy();
    // The children need none: their references come from this rectangle's size and pivot, not from
    // its position.
    Refresh();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The opposite corner stays put. With sizeDelta 100, pivot 0.5 and anchored position 0, moving
    // offsetMin from -50 to -30 gives an offset of 20, anchored position 10 and sizeDelta 80, and
    // offsetMax is still 50. The offset is read before sizeDelta_ changes, because offsetMin()
    // depends on it.
    Vector2 offset = v - offsetMin();
    Vector2 anchored = anchoredPosition() + Mul(offset, Vector2::one() - pivot_);
    sizeDelta_ = sizeDelta_ - offset;
    UiChanges::MarkLayout();
    SetAnchoredPosition(anchored);
    // SetAnchoredPosition refreshes this object at most, and returns early when the position is
    // unchanged, as with a pivot of 1.
    RefreshChildren();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    // The weight is the pivot itself here: with a pivot of 0 the anchored position stays and only
    // the size grows.
    Vector2 anchored = anchoredPosition() + Mul(offset, pivot_);
    sizeDelta_ = sizeDelta_ + offset;
    UiChanges::MarkLayout();
    SetAnchoredPosition(anchored);
    RefreshChildren();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin()}, Vector3{r.xMin(), r.yMax()}, Vector3{r.xMax(), r.yMax()},
            Vector3{r.xMax(), r.yMin()}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    // Brings this object and its rectangle ancestors in step first, so the corners are not
    // converted with outdated positions.
    RefreshChain();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

Rect RectTransform::worldRect() {
    auto c = GetWorldCorners();
    // Starts from a real corner, since starting at zero would stretch the bounds to the origin.
    // Under rotation any corner can be the extreme one, so all are compared.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    const RectTransform* p = parentRect();
    Vector2 parentSize = p ? p->rect().size() : Vector2{};
    Vector2 sd = sizeDelta_;
    // RectWithin solved for sizeDelta: a size of 300 in a parent 400 wide with anchors 0 and 1
    // needs 300 - 400 = -100.
    sd[a] = size - parentSize[a] * (anchorMax_[a] - anchorMin_[a]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = end ? 1.f : 0.f;
    Vector2 min = anchorMin_, max = anchorMax_;
    min[axis] = anchorValue;
    max[axis] = anchorValue;
    // Both anchors go onto the chosen edge, so sizeDelta below is the size itself; the other axis
    // keeps its anchors.
    SetAnchors(min, max);
    Vector2 sd = sizeDelta_;
    sd[axis] = size;
    SetSizeDelta(sd);
    Vector2 pos = anchoredPosition();
    float p = pivot_[axis];
    // An inset of 10, a size of 100 and a pivot of 0.5 give 60 from the left or bottom edge and
    // -60 from the right or top edge.
    pos[axis] = end ? -inset - size * (1 - p) : inset + size * p;
    SetAnchoredPosition(pos);
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) {
    RefreshChain();
    return InverseTransformPoint(Vector3{screenPoint}).xy();
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) {
    Vector2 local = ScreenPointToLocalPoint(screenPoint);
    return rect().Contains(local);
}

RectTransform::~RectTransform() { UiChanges::MarkStructure(); }

void RectTransform::OnHierarchyChanged() {
    // Makes uiNode() look at the components again on its next call, while the structure mark has
    // the layout roots gathered again.
    uiNodeChecked_ = false;
    UiChanges::MarkStructure();
}

void RectTransform::CopyFrom(const Transform& other) {
    Transform::CopyFrom(other);
    UiChanges::MarkStructure();
    if (auto* rt = const_cast<Transform&>(other).AsRectTransform()) {
        anchorMin_ = rt->anchorMin_;
        anchorMax_ = rt->anchorMax_;
        pivot_ = rt->pivot_;
        sizeDelta_ = rt->sizeDelta_;
        anchored_ = rt->anchoredPosition();
        // Matching the local position makes anchoredPosition() return the copied value instead of
        // deriving one.
        written_ = localPosition.xy();
        refParentId_ = rt->refParentId_;
        anchorRef_ = rt->anchorRef_;
        return;
    }
    // A plain transform keeps its place: its local position becomes the anchored position's source.
    written_ = {localPosition.x + 1.f, localPosition.y};  // differs, so the local position is taken in
    // Replaces the stored parent id, so the reference is worked out from the present parent and
    // anchors instead of taken from anchorRef_.
    refParentId_ = -1;
    anchored_ = anchoredPosition();
    Refresh();
}

GameObject& CreateUIObject(GameObject& parent, const std::string& name) {
    GameObject& go = parent.CreateChild(name);
    // Puts the pivot on the anchor reference, whatever position the replaced transform leaves.
    go.ReplaceTransform<RectTransform>().SetAnchoredPosition({0, 0});
    return go;
}

GameObject& CreateUIObject(Scene& scene, const std::string& name) {
    GameObject& go = scene.CreateObject(name);
    // A root has no parent rectangle and measures from zero, so its anchored and local positions
    // are the same.
    go.ReplaceTransform<RectTransform>();
    return go;
}

}  // namespace engine
