#pragma once
// A rectangular 2D collider, size in the object's local units around offset.
#include "engine/media/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};

protected:
    bool Contains(Vector2 local) const override {
        return Rect{-size.x / 2, -size.y / 2, size.x, size.y}.Contains(local);
    }
};

}  // namespace engine
