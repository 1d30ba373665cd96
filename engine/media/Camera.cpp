#include "engine/media/Camera.h"

#include <algorithm>

#include "engine/core/scene/Transform.h"
#include "engine/ui/layout/Screen.h"

namespace engine {

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
    int h = pixelHeight();
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.f;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    float w = static_cast<float>(std::max(1, pixelWidth())), h = static_cast<float>(std::max(1, pixelHeight()));
    Vector3 eye = transform().position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {eye.x + (screen.x / w * 2 - 1) * halfW, eye.y + (screen.y / h * 2 - 1) * halfH, eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    Vector3 eye = transform().position();
    float halfH = orthographicSize, halfW = orthographicSize * aspect();
    float nx = halfW != 0 ? (world.x - eye.x) / halfW : 0, ny = halfH != 0 ? (world.y - eye.y) / halfH : 0;
    return {(nx + 1) / 2 * w, (ny + 1) / 2 * h, world.z - eye.z};
}

Camera* Camera::main() {
    for (auto* c : Live())
        if (c->isActiveAndEnabled() && !c->isDestroying()) return c;
    return nullptr;
}

}  // namespace engine
