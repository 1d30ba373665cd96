#pragma once
// The shared state of tweens and sequences: settings, callbacks and the place on the timeline.
// Handles (Tween, Sequence) point at a core weakly; the tween manager or the enclosing sequence
// owns it.
#include <functional>
#include <memory>

#include "engine/core/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine::detail {

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::shared_ptr<LifeToken> target;  // when set, the tween dies quietly with this object
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    // State.
    bool killed = false;
    bool paused = false;
    bool started = false;  // the delay has passed and the start values were taken
    bool completed = false;
    TweenCore* parent = nullptr;  // the sequence that holds it
    double position = 0;          // time on the timeline, delay included

    // One loop, without the delay.
    virtual double LoopDuration() const = 0;
    // Delay and every loop; infinity when endless.
    double FullDuration() const;
    long long CompletedLoops() const;
    bool TargetGone() const { return target && !target->alive(); }
    bool HasTarget(const Object* object) const { return target && object && target->object == object; }

    // Moves to a time on the timeline: takes the start values when the delay has passed, shows the
    // value and fires the callbacks that the move passes.
    void Goto(double time);
    // A top-level tween's frame: advances by dt and dies when complete. A tween whose target is
    // gone is killed without callbacks.
    void Step(double dt);
    // Jumps to the end and fires the callbacks on the way; endless tweens have no end and stay.
    void CompleteNow();
    void KillNow(bool complete);
    // Back to the start values, without callbacks (a restarting loop of the enclosing sequence).
    virtual void Rewind() = 0;

protected:
    virtual void Begin() = 0;
    // Shows loop `loop` at progress frac in [0, 1].
    virtual void Render(long long loop, double frac) = 0;
    virtual void OnKilled() {}
    void Fire(const std::function<void()>& fn, const char* what);
};

}  // namespace engine::detail
