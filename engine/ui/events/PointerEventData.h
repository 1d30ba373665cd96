#pragma once
// Event data: the base every UI event carries, and a pointer's state through press, drag and
// release (positions in screen pixels, origin bottom-left).
#include <vector>

#include "engine/core/scene/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class GameObject;

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<GameObject> pointerEnter;     // under the pointer
    Ref<GameObject> pointerPress;     // took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // hit when pressed
    Ref<GameObject> pointerClick;     // would take the click
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;      // takes the drag
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.f; }
};

}  // namespace engine
