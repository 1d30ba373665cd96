#include "engine/tween/TransformTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenShapes.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

TweenGetter<Vector3> WorldGetter(Transform& t) {
    return [&t] { return t.position(); };
}
TweenSetter<Vector3> WorldSetter(Transform& t) {
    return [&t](const Vector3& v) { t.SetPosition(v); };
}
TweenGetter<Vector3> LocalGetter(Transform& t) {
    return [&t] { return t.localPosition; };
}
TweenSetter<Vector3> LocalSetter(Transform& t) {
    return [&t](const Vector3& v) { t.localPosition = v; };
}

// One axis of a vector held by the transform; the other axes are read again at every step.
template <class Get, class Set>
Tween Axis(Transform& t, Get get, Set set, int axis, float to, float duration) {
    auto read = [get, axis] {
        Vector3 v = get();
        return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
    };
    auto write = [get, set, axis](const float& value) {
        Vector3 v = get();
        (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
        set(v);
    };
    return TweenManager::To<float>(read, write, to, duration).SetTarget(t);
}

Tween Rotation(Transform& t, TweenGetter<Vector3> get, TweenSetter<Vector3> set, Vector3 to, float duration,
               RotateMode mode) {
    if (mode == RotateMode::FastBeyond360) return TweenManager::To<Vector3>(get, set, to, duration).SetTarget(t);
    auto core = std::make_shared<detail::Tweener<Vector3>>(get, set, std::make_unique<detail::ShortRotationShape>(to),
                                                           duration);
    TweenManager::Add(core);
    return Tween(std::weak_ptr<detail::TweenCore>(core)).SetTarget(t);
}

float ParentTurn(const Transform& t) {
    auto* p = t.parent();
    return p ? p->worldRotationZ() : 0.f;
}

}  // namespace

Tween TweenMove(Transform& t, Vector3 to, float duration) {
    return TweenManager::To<Vector3>(WorldGetter(t), WorldSetter(t), to, duration).SetTarget(t);
}
Tween TweenMoveX(Transform& t, float x, float duration) { return Axis(t, WorldGetter(t), WorldSetter(t), 0, x, duration); }
Tween TweenMoveY(Transform& t, float y, float duration) { return Axis(t, WorldGetter(t), WorldSetter(t), 1, y, duration); }
Tween TweenLocalMove(Transform& t, Vector3 to, float duration) {
    return TweenManager::To<Vector3>(LocalGetter(t), LocalSetter(t), to, duration).SetTarget(t);
}
Tween TweenLocalMoveX(Transform& t, float x, float duration) {
    return Axis(t, LocalGetter(t), LocalSetter(t), 0, x, duration);
}
Tween TweenLocalMoveY(Transform& t, float y, float duration) {
    return Axis(t, LocalGetter(t), LocalSetter(t), 1, y, duration);
}

Tween TweenScale(Transform& t, Vector3 to, float duration) {
    return TweenManager::To<Vector3>([&t] { return t.localScale; }, [&t](const Vector3& v) { t.localScale = v; }, to,
                                     duration)
        .SetTarget(t);
}
Tween TweenScale(Transform& t, float to, float duration) { return TweenScale(t, Vector3{to, to, to}, duration); }
Tween TweenScaleX(Transform& t, float x, float duration) {
    return Axis(t, [&t] { return t.localScale; }, [&t](const Vector3& v) { t.localScale = v; }, 0, x, duration);
}
Tween TweenScaleY(Transform& t, float y, float duration) {
    return Axis(t, [&t] { return t.localScale; }, [&t](const Vector3& v) { t.localScale = v; }, 1, y, duration);
}

Tween TweenRotate(Transform& t, Vector3 to, float duration, RotateMode mode) {
    auto get = [&t] {
        Vector3 e = t.localEulerAngles;
        e.z += ParentTurn(t);
        return e;
    };
    auto set = [&t](const Vector3& world) {
        t.localEulerAngles = {world.x, world.y, world.z - ParentTurn(t)};
    };
    return Rotation(t, get, set, to, duration, mode);
}
Tween TweenLocalRotate(Transform& t, Vector3 to, float duration, RotateMode mode) {
    return Rotation(
        t, [&t] { return t.localEulerAngles; }, [&t](const Vector3& v) { t.localEulerAngles = v; }, to, duration, mode);
}

Tween TweenPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return TweenManager::Punch<Vector3>(LocalGetter(t), LocalSetter(t), punch, duration, vibrato, elasticity).SetTarget(t);
}
Tween TweenPunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return TweenManager::Punch<Vector3>([&t] { return t.localScale; }, [&t](const Vector3& v) { t.localScale = v; },
                                        punch, duration, vibrato, elasticity)
        .SetTarget(t);
}
Tween TweenPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    return TweenManager::Punch<Vector3>([&t] { return t.localEulerAngles; },
                                        [&t](const Vector3& v) { t.localEulerAngles = v; }, punch, duration, vibrato,
                                        elasticity)
        .SetTarget(t);
}
Tween TweenShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return TweenShakePosition(t, duration, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween TweenShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return TweenManager::Shake<Vector3>(LocalGetter(t), LocalSetter(t), duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(t);
}
Tween TweenJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration) {
    return TweenManager::Jump<Vector3>(WorldGetter(t), WorldSetter(t), to, jumpPower, numJumps, duration).SetTarget(t);
}
Tween TweenLocalJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration) {
    return TweenManager::Jump<Vector3>(LocalGetter(t), LocalSetter(t), to, jumpPower, numJumps, duration).SetTarget(t);
}

}  // namespace engine
