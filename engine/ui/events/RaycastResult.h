#pragma once
// What a raycast found under a screen point, and how it sorts among the other hits.
#include "engine/core/scene/Object.h"
#include "engine/core/Vector.h"

namespace engine {

class GameObject;
class Graphic;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw order: later draws on top
    Vector2 screenPosition;

    bool isValid() const { return gameObject.get() != nullptr; }
};

}  // namespace engine
