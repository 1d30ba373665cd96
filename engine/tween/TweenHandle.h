#pragma once
// A handle on a running tween or sequence. It reads as inactive once the tween was killed or
// completed; copies share the tween. Options chain: tween.SetEase(Ease::Linear).SetDelay(0.5f).
#include <functional>
#include <memory>

#include "engine/core/scene/Object.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    // Ends the tween; with complete, it first jumps to the end as Complete() does. OnKill fires, OnComplete
    // only when completing.
    void Kill(bool complete = false) const;
    // Jumps to the end value, fires OnComplete, then the tween dies (OnKill). Endless loops have no end:
    // they are left running.
    void Complete() const;
    void Pause() const;
    void Play() const;

    bool IsActive() const;
    // Active and neither paused nor complete (also while waiting out its delay).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds: one loop, or delay-less loops in total (infinity when endless).
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }
    bool operator==(const TweenHandle& other) const { return core() == other.core(); }

protected:
    // The core for a control call; a nested tween is driven by its sequence, so it logs and gives null.
    std::shared_ptr<detail::TweenCore> Controllable(const char* what) const;
    std::weak_ptr<detail::TweenCore> core_;
};

template <class Self>
class TweenOptions : public TweenHandle {
public:
    TweenOptions() = default;
    explicit TweenOptions(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
    explicit TweenOptions(const TweenHandle& handle) : TweenHandle(handle) {}

    Self& SetEase(Ease ease) { return Set([&](detail::TweenCore& c) { c.ease = ease; }); }
    Self& SetDelay(float seconds) { return Set([&](detail::TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; }); }
    // loops: how many times to run (-1: endless; 0 counts as 1).
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](detail::TweenCore& c) {
            c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c.loopType = type;
        });
    }
    // true: driven by unscaled time, so a time scale of 0 does not stop it.
    Self& SetUpdate(bool unscaledTime) { return Set([&](detail::TweenCore& c) { c.unscaled = unscaledTime; }); }
    // The tween dies quietly when this object is destroyed, and TweenManager::Kill(object) ends it.
    Self& SetTarget(const Object* target) {
        return Set([&](detail::TweenCore& c) { c.target = target ? target->life() : nullptr; });
    }
    Self& SetTarget(const Object& target) { return SetTarget(&target); }
    Self& OnStart(std::function<void()> fn) { return Set([&](detail::TweenCore& c) { c.onStart = std::move(fn); }); }
    Self& OnUpdate(std::function<void()> fn) { return Set([&](detail::TweenCore& c) { c.onUpdate = std::move(fn); }); }
    Self& OnComplete(std::function<void()> fn) {
        return Set([&](detail::TweenCore& c) { c.onComplete = std::move(fn); });
    }
    Self& OnKill(std::function<void()> fn) { return Set([&](detail::TweenCore& c) { c.onKill = std::move(fn); }); }

private:
    template <class Fn>
    Self& Set(Fn&& fn) {
        if (auto c = core(); c && !c->killed) fn(*c);
        return static_cast<Self&>(*this);
    }
};

}  // namespace engine
