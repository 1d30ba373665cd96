#include "engine/tween/TweenManager.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/time/Time.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

struct State {
    std::vector<std::shared_ptr<detail::TweenCore>> tweens;
};

// The running engine's tweens: a per-run service, stepped after LateUpdate.
struct EngineTweens : State {
    Engine& engine;
    int system;
    explicit EngineTweens(Engine& e)
        : engine(e), system(e.AddSystem(FramePhase::AfterLateUpdate, [] {
              TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());
          })) {}
    ~EngineTweens() { engine.RemoveSystem(system); }
};

// The running engine's tweens, joined on first use; a set of their own while no engine runs,
// dropped when an engine starts.
State& S() {
    static State idle;
    Engine* e = Engine::Current();
    if (!e) return idle;
    if (auto* tweens = e->FindService<EngineTweens>()) return *tweens;
    idle.tweens.clear();
    return e->services().Install(std::make_shared<EngineTweens>(*e));
}

bool Live(const detail::TweenCore& t) { return !t.killed && !t.parent; }

template <class T>
Tween Make(TweenGetter<T> getter, TweenSetter<T> setter, std::unique_ptr<detail::TweenShape<T>> shape, float duration) {
    auto core = std::make_shared<detail::Tweener<T>>(std::move(getter), std::move(setter), std::move(shape), duration);
    TweenManager::Add(core);
    return Tween(std::weak_ptr<detail::TweenCore>(core));
}

}  // namespace

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    S().tweens.push_back(std::move(tween));
}

template <TweenableValue T>
Tween TweenManager::To(TweenGetter<T> getter, TweenSetter<T> setter, const T& end, float duration) {
    return Make<T>(std::move(getter), std::move(setter), std::make_unique<detail::LineShape<T>>(end), duration);
}

template <TweenableVector T>
Tween TweenManager::Shake(TweenGetter<T> getter, TweenSetter<T> setter, float duration, Vector3 strength, int vibrato,
                          float randomness, bool fadeOut) {
    return Make<T>(std::move(getter), std::move(setter),
                   std::make_unique<detail::ShakeShape<T>>(duration, strength, vibrato, randomness, fadeOut), duration)
        .SetEase(Ease::Linear);
}

template <TweenableVector T>
Tween TweenManager::Punch(TweenGetter<T> getter, TweenSetter<T> setter, const T& punch, float duration, int vibrato,
                          float elasticity) {
    return Make<T>(std::move(getter), std::move(setter),
                   std::make_unique<detail::PunchShape<T>>(duration, punch, vibrato, elasticity), duration)
        .SetEase(Ease::Linear);
}

template <TweenableVector T>
Tween TweenManager::Jump(TweenGetter<T> getter, TweenSetter<T> setter, const T& end, float jumpPower, int numJumps,
                         float duration) {
    return Make<T>(std::move(getter), std::move(setter), std::make_unique<detail::JumpShape<T>>(end, jumpPower, numJumps),
                   duration);
}

template Tween TweenManager::To<float>(TweenGetter<float>, TweenSetter<float>, const float&, float);
template Tween TweenManager::To<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, const Vector2&, float);
template Tween TweenManager::To<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, const Vector3&, float);
template Tween TweenManager::To<Color>(TweenGetter<Color>, TweenSetter<Color>, const Color&, float);
template Tween TweenManager::Shake<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, float, Vector3, int, float, bool);
template Tween TweenManager::Shake<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, float, Vector3, int, float, bool);
template Tween TweenManager::Punch<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, const Vector2&, float, int, float);
template Tween TweenManager::Punch<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, const Vector3&, float, int, float);
template Tween TweenManager::Jump<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, const Vector2&, float, int, float);
template Tween TweenManager::Jump<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, const Vector3&, float, int, float);

int TweenManager::Kill(const Object* target, bool complete) {
    auto& list = S().tweens;
    int killed = 0;
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        detail::TweenCore* t = list[i].get();
        if (!Live(*t) || !t->HasTarget(target)) continue;
        t->KillNow(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    auto& list = S().tweens;
    int killed = 0;
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        detail::TweenCore* t = list[i].get();
        if (!Live(*t)) continue;
        t->KillNow(complete);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const Object* target) {
    for (auto& t : S().tweens)
        if (Live(*t) && !t->completed && t->HasTarget(target)) return true;
    return false;
}

int TweenManager::ActiveCount() {
    int n = 0;
    for (auto& t : S().tweens)
        if (Live(*t)) ++n;
    return n;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    auto& list = S().tweens;
    // Tweens made by callbacks during the pass join the list's end and wait for the next frame.
    for (size_t i = 0, n = list.size(); i < n; ++i) {
        detail::TweenCore* t = list[i].get();
        if (!Live(*t)) continue;
        double dt = t->unscaled ? unscaledDeltaTime : deltaTime;
        if (!Guard("tween", [&] { t->Step(dt); })) t->killed = true;
    }
    std::erase_if(list, [](const std::shared_ptr<detail::TweenCore>& t) { return !Live(*t); });
}

}  // namespace engine
