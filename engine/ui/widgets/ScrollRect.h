#pragma once
// A scroll view: content moved inside a viewport by dragging, with clamped, elastic or free
// movement, inertia, and linked scrollbars. Normalized positions are 0 at the left or bottom,
// 1 at the right or top; their setters move the content and raise onValueChanged at once, and
// only when the content moves. Movement from drags, inertia and layout raises it in LateUpdate.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/UIEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle when not set
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.f;
    Ref<Scrollbar> horizontalScrollbar;  // linked while the scroll view is enabled
    Ref<Scrollbar> verticalScrollbar;
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition();
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float v);

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    RectTransform* viewRect();

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    void SetContentAnchoredPosition(Vector2 position);

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedOnAxis(int axis);
    void SetNormalizedOnAxis(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    void RaiseIfMoved();
    bool SyncNewContent();
    void LinkScrollbars();
    void UnlinkScrollbars();

    Bounds viewBounds_, contentBounds_, prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_;
    Ref<RectTransform> prevContent_;
    Ref<Scrollbar> linked_[2];
    Vector2 velocity_;
    Vector2 pointerStartLocalCursor_;
    Vector2 contentStartPosition_;
    bool dragging_ = false;
};

}  // namespace engine
