/*
 * Holds a value between two limits and turns pointer positions into it. Value changes end in Set,
 * which clamps, moves the fill and handle, then raises the event. Pointer input arrives there as a
 * fraction of this object's rectangle, and a changed limit sends the stored value through the same
 * path again.
 */
#include "engine/ui/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

float Slider::Clamp(float v) const {
    if (std::isnan(v)) v = min_;
    // The limits may be in either order, while std::clamp needs the lower one first.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool sendCallback) {
    float clamped = Clamp(v);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Slider::Reapply() {
    Set(value_, true);
    // Set returns early when the value stands, yet its fraction may have changed: 5 goes from half
    // to a quarter when the maximum goes from 10 to 20.
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Reapply();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Reapply();
}
void Slider::SetWholeNumbers(bool v) {
    whole_ = v;
    Reapply();
}
void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

// Equal limits would divide by zero, so they count as the start of the range.
float Slider::normalizedValue() const { return min_ == max_ ? 0.f : (value_ - min_) / (max_ - min_); }
void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * std::clamp(v, 0.f, 1.f)); }

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
    float n = std::clamp(normalizedValue(), 0.f, 1.f);
    int a = axis();
    auto set = [a](Vector2& v, float x) { v[a] = x; };
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Reversed, the fill grows from the far end: n = 0.3 covers 0.7 to 1.
        if (reversed())
            set(lo, 1 - n);
        else
            set(hi, n);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors take this one position along the axis, so the handle is pinned to a point
        // there and keeps the full span across it.
        float at = reversed() ? 1 - n : n;
        set(lo, at);
        set(hi, at);
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(PointerEventData& eventData) {
    auto* rt = RectTransformOf(*this);
    if (!rt) return;
    Vector2 local = rt->ScreenPointToLocalPoint(eventData.position);
    Rect r = rt->rect();
    int a = axis();
    float size = r.size()[a];
    if (size <= 0) return;
    // Measured from the rectangle's own edge, since its local origin need not be there: an edge at
    // -50, a width of 200 and a local x of 0 give 0.25.
    float n = ((a == 0 ? local.x - r.x : local.y - r.y)) / size;
    n = std::clamp(n, 0.f, 1.f);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActive() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
