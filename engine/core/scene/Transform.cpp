/*
 * Converts points, scale and z rotation between a game object's local space and the world by
 * recursing up the parent chain. Nothing is cached, so a world-space query reflects the local
 * fields as they stand at the call. The z angle alone takes part; x and y angles are ignored. Tree
 * operations are forwarded to the game object, which holds the hierarchy.
 */
#include "engine/core/scene/Transform.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
// Positive degrees turn counter-clockwise with y up: (1, 0) by 90 gives (0, 1). z passes through.
Vector3 Rotate(Vector3 v, float degrees) {
    if (degrees == 0.f) return v;
    double r = degrees * std::numbers::pi / 180.0;
    float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform* Transform::parent() const {
    auto* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 scaled{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    // Scale, then rotate, then move: (1, 0) with scale 2, angle 90 and position (5, 0) becomes (5,
    // 2).
    Vector3 inParent = Rotate(scaled, localEulerAngles.z) + localPosition;
    auto* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    auto* p = parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    // Undoes TransformPoint in reverse order, so the two must change together.
    Vector3 v = Rotate(inParent - localPosition, -localEulerAngles.z);
    // An axis scaled to zero has no inverse; it yields 0 instead of infinity or NaN.
    auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {div(v.x, localScale.x), div(v.y, localScale.y), div(v.z, localScale.z)};
}

Vector3 Transform::position() const {
    auto* p = parent();
    // An object's own rotation and scale do not move its origin, so the parent maps localPosition
    // directly.
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
    auto* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::lossyScale() const {
    auto* p = parent();
    Vector3 s = p ? p->lossyScale() : Vector3::one();
    return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

float Transform::worldRotationZ() const {
    auto* p = parent();
    // A plain sum, not wrapped: 270 under 180 gives 450.
    return (p ? p->worldRotationZ() : 0.f) + localEulerAngles.z;
}

int Transform::childCount() const { return gameObject().childCount(); }
Transform* Transform::GetChild(int index) const {
    auto* c = gameObject().GetChild(index);
    return c ? &c->transform() : nullptr;
}
Transform* Transform::Find(const std::string& path) const {
    auto* c = gameObject().Find(path);
    return c ? &c->transform() : nullptr;
}
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    gameObject().SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}
int Transform::GetSiblingIndex() const { return gameObject().GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject().SetSiblingIndex(index); }
void Transform::SetAsFirstSibling() { gameObject().SetAsFirstSibling(); }
void Transform::SetAsLastSibling() { gameObject().SetAsLastSibling(); }

void Transform::CopyFrom(const Transform& other) {
    localPosition = other.localPosition;
    localEulerAngles = other.localEulerAngles;
    localScale = other.localScale;
}

}  // namespace engine
