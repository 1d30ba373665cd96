/*
 * Keeps a raw position and derives from it the stepped value that callers, listeners and the
 * handle see. Changes from code and from drags both pass through Set, which clamps, compares,
 * moves the handle and only then raises the event.
 */
#include "engine/ui/widgets/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

float Scrollbar::value() const {
    float v = value_;
    // With 5 steps the value snaps to quarters: a raw 0.3 gives round(1.2) / 4 = 0.25.
    if (numberOfSteps > 1) v = std::round(v * static_cast<float>(numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    return v;
}

void Scrollbar::Set(float v, bool sendCallback) {
    float old = value();
    value_ = std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
    // Compares stepped values, so a raw change within one step is stored but neither moves the
    // handle nor raises the event.
    if (value() == old) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
    size_ = std::isnan(s) ? 0.f : std::clamp(s, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    // The handle travels only the part of the track it does not fill: size 0.2 and value 0.5 give
    // anchors 0.4 to 0.6.
    float movement = std::clamp(value(), 0.f, 1.f) * (1 - size_);
    Vector2 lo{0, 0}, hi{1, 1};
    auto set = [this](Vector2& v, float x) { v[axis()] = x; };
    if (reversed()) {
        set(lo, 1 - movement - size_);
        set(hi, 1 - movement);
    } else {
        set(lo, movement);
        set(hi, movement + size_);
    }
    handle->SetAnchors(lo, hi);
}

void Scrollbar::OnBeginDrag(PointerEventData&) { dragStartValue_ = value_; }

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsActive() || !IsInteractable()) return;
    auto* rt = RectTransformOf(*this);
    if (!rt) return;
    Rect r = rt->rect();
    float track = (axis() == 0 ? r.width : r.height) * (1 - size_);
    if (track <= 0) return;
    Vector2 now = rt->ScreenPointToLocalPoint(eventData.position);
    Vector2 start = rt->ScreenPointToLocalPoint(eventData.pressPosition);
    float moved = (axis() == 0 ? now.x - start.x : now.y - start.y) / track;
    SetValue(dragStartValue_ + (reversed() ? -moved : moved));
}

}  // namespace engine
