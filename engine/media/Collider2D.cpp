#include "engine/media/Collider2D.h"

#include "engine/core/scene/Transform.h"

namespace engine {

bool Collider2D::HitTest(Vector2 worldPoint) const {
    if (!isActiveAndEnabled() || isDestroying()) return false;
    Vector3 local = transform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    return Contains(local.xy() - offset);
}

bool Collider2D::Press() {
    if (!isActiveAndEnabled() || isDestroying()) return false;
    onMouseDown.Invoke();
    return true;
}

Collider2D* Collider2D::TopAt(Vector2 worldPoint) {
    Collider2D* top = nullptr;
    float topZ = 0;
    for (auto* c : Live()) {
        if (!c->HitTest(worldPoint)) continue;
        float z = c->transform().position().z;
        if (!top || z <= topZ) {
            top = c;
            topZ = z;
        }
    }
    return top;
}

}  // namespace engine
