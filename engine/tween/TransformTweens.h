#pragma once
// Tweens of a transform. Each targets the transform: it dies quietly with it, and
// TweenManager::Kill(transform) ends it. Moves take the start value when they start, so a move
// made while another runs carries on from where that one left the transform.
#include "engine/core/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class RotateMode {
    Fast,           // the short way round, at most 180 degrees per axis
    FastBeyond360,  // exactly as far as asked (a turn to 360 from 0 is a full turn)
};

Tween TweenMove(Transform& t, Vector3 to, float duration);  // world position
Tween TweenMoveX(Transform& t, float x, float duration);
Tween TweenMoveY(Transform& t, float y, float duration);
Tween TweenLocalMove(Transform& t, Vector3 to, float duration);
Tween TweenLocalMoveX(Transform& t, float x, float duration);
Tween TweenLocalMoveY(Transform& t, float y, float duration);

Tween TweenScale(Transform& t, Vector3 to, float duration);  // local scale
Tween TweenScale(Transform& t, float to, float duration);
Tween TweenScaleX(Transform& t, float x, float duration);
Tween TweenScaleY(Transform& t, float y, float duration);

// Euler angles in degrees; the world form sets the z turn in the world (x and y stay local).
Tween TweenRotate(Transform& t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotate(Transform& t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);

// See TweenManager::Punch, Shake and Jump. Punches and shakes act on the local values.
Tween TweenPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween TweenShakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
Tween TweenShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
Tween TweenJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration);  // world position
Tween TweenLocalJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration);

}  // namespace engine
