#pragma once
// A 2D area of an object that presses reach. The input finds the collider under a press with
// TopAt (from a world point, see Camera::ScreenToWorldPoint) and delivers it with Press, which
// raises onMouseDown. A disabled collider, or one on an inactive object, takes no presses.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Event.h"
#include "engine/core/Vector.h"
#include "engine/media/Tracked.h"

namespace engine {

class Collider2D : public Component, public Tracked<Collider2D> {
public:
    Collider2D() : Tracked<Collider2D>(this) {}

    Vector2 offset{};  // of the shape's centre, in the object's local space

    // True when the collider is active and enabled and the world point lies on it.
    bool HitTest(Vector2 worldPoint) const;
    // Delivers a press; false (nothing raised) when the collider is disabled or inactive.
    bool Press();
    Event<> onMouseDown;

    // Live(): every collider alive, oldest first.
    // Of the colliders hit at the point, the one nearest the camera (lowest world z), the newest on
    // a tie; null when none is hit.
    static Collider2D* TopAt(Vector2 worldPoint);

protected:
    // The shape test, in local space relative to offset.
    virtual bool Contains(Vector2 local) const = 0;
};

}  // namespace engine
