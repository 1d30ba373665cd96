#pragma once
// A value between a minimum and a maximum (whole numbers optionally). Setting it clamps (and
// rounds), and onValueChanged fires only on a change. The fill and handle rectangles follow; a
// press or drag sets the value from the pointer.
#include "engine/ui/widgets/Selectable.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    Direction direction() const { return direction_; }
    // Each re-applies the value under the new limits (raising the change event if it moves).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    void SetDirection(Direction d);

    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool sendCallback);
    void Reapply();  // the value again under changed limits
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& eventData);
    int axis() const;
    bool reversed() const;

    float min_ = 0.f, max_ = 1.f, value_ = 0.f;
    bool whole_ = false;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace engine
