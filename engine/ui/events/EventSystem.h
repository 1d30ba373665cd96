#pragma once
// The event system: finds the top-most raycast target under a pointer and turns each frame's
// touches into pointer enter, exit, down, up and click events and the drag sequence
// (potential drag, begin, drag, end, drop), each sent to the nearest object that handles it.
// It keeps the selected object, which receives an update event every frame. A press that hits no
// UI goes on to the world: the top 2D collider under it, through the main camera, is pressed.
#include <map>
#include <vector>

#include "engine/core/scene/Object.h"
#include "engine/core/Vector.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class GameObject;
struct Touch;

class EventSystem {
public:
    // The running engine's event system.
    static EventSystem& current();

    // Pixels a pointer moves before a drag begins.
    int pixelDragThreshold = 10;

    // Every raycast target under the point, top-most first: higher sorting layer, then higher
    // sorting order, then later in drawing order. A target is an enabled graphic with
    // raycastTarget set, active in the hierarchy, on an enabled canvas with an enabled
    // raycaster, not under a canvas group that lets raycasts through nor outside a mask.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    GameObject* Raycast(Vector2 screenPoint);

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    // A pointer is over a raycast target.
    bool IsPointerOverGameObject(int pointerId = 0) const;
    const PointerEventData* pointer(int pointerId) const;

    // The frame hook's: this frame's input.
    void Process();

private:
    void ProcessTouch(const Touch& touch);
    void ProcessPress(PointerEventData& ev, bool pressed, bool released);
    void ProcessDrag(PointerEventData& ev);
    void HandlePointerExitAndEnter(PointerEventData& ev, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOver);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
