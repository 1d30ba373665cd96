/*
 * Scrolls a content rectangle behind a view by dragging, inertia, elastic return and scrollbars.
 * UpdateBounds measures both rectangles in the view's local space, and CalculateOffset compares
 * them to find how far the content has strayed, so bounds must be fresh before offsets are taken.
 * Drag events move the content directly; LateUpdate adds the motion of a released content and
 * tracks the drag's velocity. UpdatePrevData keeps a snapshot against which RaiseIfMoved decides
 * whether to update the scrollbars and raise onValueChanged.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time/Time.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/widgets/Scrollbar.h"

namespace engine {
namespace {


// Turns a drag past the edge into a smaller visible stretch that nears, but does not reach, the
// view's size. With a view of 100, a stretch of 100 shows as 100 * (1 - 1 / 1.55), about 35.5. The
// sign is kept.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0) return 0;
    float s = overStretching < 0 ? -1.f : 1.f;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * s;
}

// One step of a critically damped spring, where e approximates exp(-x). The velocity is read and
// written back, so the caller must carry it from frame to frame; dt must be above 0.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // True when the step reached or passed the target, from either side. It then lands on the
    // target and the velocity becomes 0.
    if ((originalTo - current > 0) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / dt;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransformOf(*this);
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!view) return;
    Rect vr = view->rect();
    viewBounds_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
    if (!c) {
        contentBounds_ = {};
        return;
    }
    view->RefreshChain();
    auto corners = c->GetWorldCorners();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    // All four corners are taken, so a rotated or scaled content is measured by its enclosing box.
    for (auto& w : corners) {
        Vector2 p = view->InverseTransformPoint(w).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector2 size = hi - lo, centre = (lo + hi) / 2;
    // With a view of 0 to 100, a content of 40 to 100 and a pivot of 1, the excess is 40 and the
    // centre moves from 70 to 50. The bounds become 0 to 100: the pivot's edge stays and the other
    // side grows.
    Vector2 excess = viewBounds_.size() - size;
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            centre[a] -= excess[a] * (c->pivot()[a] - 0.5f);
            size[a] = viewBounds_.size()[a];
        }
    }
    contentBounds_ = {centre - size / 2, centre + size / 2};
}

// Gives the correction that closes the gap between view and content edges once the content has
// moved by delta. With a view of 0 to 100 and a content of -20 to 180, a delta of 30 leaves a gap
// of 10 at the low edge, so the offset is -10. Content bounds are at least as large as the view,
// so an axis has a gap at one end at most. Axes that do not scroll stay at 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Vector2 lo = contentBounds_.min + delta, hi = contentBounds_.max + delta;
    if (horizontal) {
        float maxOffset = viewBounds_.max.x - hi.x, minOffset = viewBounds_.min.x - lo.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float maxOffset = viewBounds_.max.y - hi.y, minOffset = viewBounds_.min.y - lo.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// 0 is the left or bottom end and 1 the right or top. A view of 0 to 100 over a content of -50 to
// 250 gives 50 / 200 = 0.25. A stretched content can read outside 0 to 1.
float ScrollRect::NormalizedOnAxis(int axis) {
    UpdateBounds();
    float contentSize = contentBounds_.size()[axis], viewSize = viewBounds_.size()[axis];
    // Nothing is hidden here, and the division below would be by zero or nearly so.
    if (contentSize <= viewSize || std::fabs(contentSize - viewSize) < 1e-4f)
        return viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.f : 0.f;
    return (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
}

bool ScrollRect::SyncNewContent() {
    if (prevContent_.get() == content.get()) return false;
    // A new content is where scrolling starts from, not a move.
    UpdateBounds();
    UpdatePrevData();
    return true;
}

// Values outside 0 to 1 are not clamped and place the content past its edge.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.get();
    if (!c || std::isnan(value)) return;
    SyncNewContent();
    UpdateBounds();
    float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    float contentMin = viewBounds_.min[axis] - value * hidden;
    Vector2 pos = c->anchoredPosition();
    // Moves by the difference between the wanted and the present edge, so the pivot and anchors
    // need not be known. With 200 hidden and a value of 0.25 the edge belongs at -50; if it is at
    // 0, the position drops by 50.
    float target = pos[axis] + contentMin - contentBounds_.min[axis];
    // Tiny differences are ignored, so a value that comes back rounded from a scrollbar does not
    // nudge the content or stop its motion.
    if (std::fabs(pos[axis] - target) > 0.01f) {
        pos[axis] = target;
        c->SetAnchoredPosition(pos);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::normalizedPosition() { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }
float ScrollRect::horizontalNormalizedPosition() { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedOnAxis(v.x, 0);
    SetNormalizedOnAxis(v.y, 1);
    RaiseIfMoved();
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedOnAxis(v, 0);
    RaiseIfMoved();
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedOnAxis(v, 1);
    RaiseIfMoved();
}

void ScrollRect::RaiseIfMoved() {
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    if (SyncNewContent()) return;
    if (viewBounds_ == prevViewBounds_ && contentBounds_ == prevContentBounds_ && c->anchoredPosition() == prevPosition_)
        return;
    UpdateScrollbars(CalculateOffset({}));
    // The snapshot is renewed before the event, so a handler that scrolls again is compared with
    // this state and not with the older one.
    UpdatePrevData();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::UpdatePrevData() {
    prevContent_ = content;
    if (RectTransform* c = content.get()) prevPosition_ = c->anchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

void ScrollRect::LinkScrollbars() {
    // A disabled view must not link again, or the unlinking in OnDisable would be undone.
    if (!isActiveAndEnabled()) return;
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = (a == 0 ? horizontalScrollbar : verticalScrollbar).get();
        // Called every LateUpdate, this picks up a scrollbar assigned or replaced at run time
        // without adding a second listener to one already linked.
        if (linked_[a].get() == bar) continue;
        if (Scrollbar* old = linked_[a].get()) old->onValueChanged.RemoveOwner(this);
        linked_[a] = bar;
        // The listener captures this, so it is registered under this as its owner, which is how
        // RemoveOwner finds it.
        if (bar) bar->onValueChanged.Add([this, a](float v) { a == 0 ? SetHorizontalNormalizedPosition(v) : SetVerticalNormalizedPosition(v); }, this);
    }
}

void ScrollRect::UnlinkScrollbars() {
    for (auto& l : linked_) {
        if (Scrollbar* bar = l.get()) bar->onValueChanged.RemoveOwner(this);
        l = nullptr;
    }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    LinkScrollbars();
    for (int a = 0; a < 2; ++a) {
        Scrollbar* bar = (a == 0 ? horizontalScrollbar : verticalScrollbar).get();
        if (!bar) continue;
        float contentSize = contentBounds_.size()[a];
        // The handle shows the visible share and shrinks while stretched: a view of 100 over a
        // content of 400 gives 0.25, and 20 past the edge gives 80 / 400 = 0.2.
        bar->SetSize(contentSize > 0 ? std::clamp((viewBounds_.size()[a] - std::fabs(offset[a])) / contentSize, 0.f, 1.f)
                                     : 1.f);
        bar->SetValue(NormalizedOnAxis(a));
    }
}

// An axis that does not scroll keeps its present position, whatever the caller asks for.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnEnable() {
    LinkScrollbars();
    UpdateBounds();
    UpdatePrevData();
}

void ScrollRect::OnDisable() {
    UnlinkScrollbars();
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!isActiveAndEnabled() || !view || !c) return;
    UpdateBounds();
    // Pointer and content positions are kept from the start of the drag, and OnDrag works from
    // these, so rounding and edge corrections do not add up over the events.
    pointerStartLocalCursor_ = view->ScreenPointToLocalPoint(eventData.position);
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!dragging_ || !isActiveAndEnabled() || !view || !c) return;
    Vector2 local = view->ScreenPointToLocalPoint(eventData.position);
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The bounds describe the content where it is now, so the offset is asked for the step from
    // there to the wanted position.
    Vector2 offset = CalculateOffset(position - c->anchoredPosition());
    position = position + offset;
    // The offset has put the content back at its edge; elastic movement returns part of the
    // stretch. Its sign is opposite to the stretch, hence the subtraction.
    if (movementType == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    LinkScrollbars();
    RectTransform* c = content.get();
    if (!c) return;
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // With no time passed there is no motion to add, and the velocity below would divide by zero.
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
            Vector2 position = c->anchoredPosition();
            for (int a = 0; a < 2; ++a) {
                if (movementType == MovementType::Elastic && offset[a] != 0) {
                    float speed = velocity_[a];
                    position[a] = SmoothDamp(c->anchoredPosition()[a], c->anchoredPosition()[a] + offset[a],
                                                 speed, elasticity, dt);
                    // Speeds under 1 unit per second are dropped, so the motion comes to rest
                    // instead of creeping on.
                    if (std::fabs(speed) < 1) speed = 0;
                    velocity_[a] = speed;
                } else if (inertia) {
                    // The rate is the share of velocity left after one second, and the power makes
                    // it independent of the frame rate: a rate of 0.25 keeps half after 0.5 s.
                    velocity_[a] *= std::pow(decelerationRate, dt);
                    if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                    position[a] += velocity_[a] * dt;
                } else {
                    velocity_[a] = 0;
                }
            }
            // Inertia may have carried the content past an edge in this step; clamped movement
            // takes that back before the position is applied.
            if (movementType == MovementType::Clamped) {
                offset = CalculateOffset(position - c->anchoredPosition());
                position = position + offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            // prevPosition_ still holds the last snapshot here, so this must come before
            // RaiseIfMoved renews it.
            Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
            // Blends towards the newest speed to smooth uneven pointer steps: a frame of 0.02 s
            // takes 20% of the difference, one of 0.1 s or longer all of it.
            velocity_ = velocity_ + (newVelocity - velocity_) * std::min(dt * 10, 1.f);
        }
    }
    RaiseIfMoved();
}

}  // namespace engine
