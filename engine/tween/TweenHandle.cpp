#include "engine/tween/TweenHandle.h"

#include "engine/core/Debug.h"

namespace engine {

std::shared_ptr<detail::TweenCore> TweenHandle::Controllable(const char* what) const {
    auto c = core();
    if (!c || c->killed) return nullptr;
    if (c->parent) {
        Debug::LogWarning(std::string("Tween ") + what + ": a tween inside a sequence is controlled by its sequence");
        return nullptr;
    }
    return c;
}

void TweenHandle::Kill(bool complete) const {
    if (auto c = Controllable("Kill")) c->KillNow(complete);
}

void TweenHandle::Complete() const {
    auto c = Controllable("Complete");
    if (!c) return;
    c->CompleteNow();
    if (c->completed) c->KillNow(false);
}

void TweenHandle::Pause() const {
    if (auto c = Controllable("Pause")) c->paused = true;
}

void TweenHandle::Play() const {
    if (auto c = Controllable("Play")) c->paused = false;
}

bool TweenHandle::IsActive() const {
    auto c = core();
    return c && !c->killed;
}

bool TweenHandle::IsPlaying() const {
    auto c = core();
    return c && !c->killed && !c->paused && !c->completed;
}

bool TweenHandle::IsComplete() const {
    auto c = core();
    return c && c->completed;
}

float TweenHandle::Duration(bool includeLoops) const {
    auto c = core();
    if (!c) return 0;
    if (!includeLoops) return static_cast<float>(c->LoopDuration());
    return static_cast<float>(c->FullDuration() - c->delay);
}

float TweenHandle::Elapsed(bool includeLoops) const {
    auto c = core();
    if (!c) return 0;
    double local = c->position - c->delay;
    if (local <= 0) return 0;
    if (includeLoops) return static_cast<float>(std::min(local, c->FullDuration() - c->delay));
    double d = c->LoopDuration();
    if (c->completed) return static_cast<float>(d);
    return d > 0 ? static_cast<float>(local - static_cast<double>(c->CompletedLoops()) * d) : 0.f;
}

int TweenHandle::CompletedLoops() const {
    auto c = core();
    return c ? static_cast<int>(c->CompletedLoops()) : 0;
}

}  // namespace engine
