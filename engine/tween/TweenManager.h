#pragma once
// The tween manager: makes tweens and steps every running one once per frame, after LateUpdate
// (scaled time unless a tween is set to unscaled). It joins the running engine on first use and
// starts afresh with each new engine.
//
//   TweenManager::To<float>([&] { return volume; }, [&](float v) { volume = v; }, 0.f, 0.5f)
//       .OnComplete([&] { source.Stop(); });
//
// A tween made during a frame is first stepped in that frame's tween phase (or the next frame's, when
// made by a tween callback). Its start value is read when its delay has passed. Eases default to
// OutQuad; shakes and punches to Linear.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class T>
concept TweenableValue = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;
template <class T>
concept TweenableVector = std::same_as<T, Vector2> || std::same_as<T, Vector3>;

template <class T>
using TweenGetter = std::type_identity_t<std::function<T()>>;
template <class T>
using TweenSetter = std::type_identity_t<std::function<void(const T&)>>;

class TweenManager {
public:
    // From the getter's value (read at the start) to end over duration seconds.
    template <TweenableValue T>
    static Tween To(TweenGetter<T> getter, TweenSetter<T> setter, const T& end, float duration);

    // Shakes around the start value in the x-y plane: about vibrato moves a second of up to strength
    // (per axis), each turning half a circle give or take randomness degrees, shrinking to nothing when
    // fadeOut; ends on the start value. Directions come from engine::Random, so a seeded run repeats.
    template <TweenableVector T>
    static Tween Shake(TweenGetter<T> getter, TweenSetter<T> setter, float duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
    // Swings towards start + punch and back, about vibrato times a second, the backswing scaled by
    // elasticity (0..1), ending on the start value.
    template <TweenableVector T>
    static Tween Punch(TweenGetter<T> getter, TweenSetter<T> setter, const T& punch, float duration, int vibrato = 10,
                       float elasticity = 1);
    // Moves to end while hopping numJumps times jumpPower high (on y).
    template <TweenableVector T>
    static Tween Jump(TweenGetter<T> getter, TweenSetter<T> setter, const T& end, float jumpPower, int numJumps,
                      float duration);

    // Kills the running tweens and sequences whose target is this object; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const Object& target, bool complete = false) { return Kill(&target, complete); }
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    // Tweens and sequences alive at the top level.
    static int ActiveCount();

    // The frame's step; the engine calls it in the tween phase.
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Adopts a new top-level tween (used by the factories and Sequence::Create).
    static void Add(std::shared_ptr<detail::TweenCore> tween);
};

}  // namespace engine
