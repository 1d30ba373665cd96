#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/core/Guard.h"

namespace engine::detail {

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + static_cast<double>(loops) * LoopDuration();
}

long long TweenCore::CompletedLoops() const {
    double d = LoopDuration();
    double local = position - delay;
    if (local <= 0 || d <= 0) return completed ? std::max(loops, 1) : 0;
    auto n = static_cast<long long>(std::floor(local / d));
    return loops >= 0 ? std::min<long long>(n, loops) : n;
}

void TweenCore::Fire(const std::function<void()>& fn, const char* what) {
    if (fn) Guard(what, fn);
}

void TweenCore::Goto(double time) {
    position = time;
    if (time < delay) {
        // Only a sequence moves a tween back before its delay: show the start again.
        if (started) Render(0, 0);
        completed = false;
        return;
    }
    if (!started) {
        started = true;
        Begin();
        Fire(onStart, "tween OnStart");
        if (killed) return;
        // OnStart may have destroyed the target.
        if (TargetGone()) {
            killed = true;
            return;
        }
    }
    double d = LoopDuration();
    double local = time - delay;
    long long loop = 0;
    double frac = 1;
    bool done = false;
    if (d <= 0 || (loops >= 0 && local >= static_cast<double>(loops) * d)) {
        loop = std::max(loops, 1) - 1;
        done = true;
    } else {
        loop = static_cast<long long>(std::floor(local / d));
        frac = (local - static_cast<double>(loop) * d) / d;
    }
    Render(loop, frac);
    if (killed) return;
    Fire(onUpdate, "tween OnUpdate");
    if (killed) return;
    if (!done) {
        completed = false;
    } else if (!completed) {
        completed = true;
        Fire(onComplete, "tween OnComplete");
    }
}

void TweenCore::Step(double dt) {
    if (killed || paused || completed) return;
    if (TargetGone()) {
        killed = true;
        return;
    }
    if (dt <= 0) return;
    Goto(position + dt);
    if (completed) KillNow(false);
}

void TweenCore::CompleteNow() {
    if (killed || completed || loops < 0) return;
    if (TargetGone()) {
        killed = true;
        return;
    }
    Goto(FullDuration());
}

void TweenCore::KillNow(bool complete) {
    if (killed) return;
    if (complete) CompleteNow();
    if (killed) return;
    killed = true;
    OnKilled();
    Fire(onKill, "tween OnKill");
}

}  // namespace engine::detail
