#pragma once
// A scroll position in [0, 1] with a handle whose size is the visible share; onValueChanged
// fires only on a change. Dragging the handle moves the value.
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    int numberOfSteps = 0;  // 0: continuous
    UIEvent<float> onValueChanged;

    float value() const;
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float s);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float value_ = 0.f;
    float size_ = 0.2f;
    float dragStartValue_ = 0.f;
};

}  // namespace engine
