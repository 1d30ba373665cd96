#pragma once
// An orthographic camera looking down +z from its transform's position: orthographicSize is half
// the height of the view in world units, and the width follows the screen's aspect. Screen points
// are pixels from the bottom-left corner.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/Vector.h"
#include "engine/media/Tracked.h"

namespace engine {

class Camera : public Component, public Tracked<Camera> {
public:
    Camera() : Tracked<Camera>(this) {}

    bool orthographic = true;
    float orthographicSize = 5;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // z of the screen point is the distance in front of the camera; it comes back in the world z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // The first camera made that is enabled and active, or null.
    static Camera* main();
};

}  // namespace engine
