#include "engine/core/Time.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {
struct Clocks {
    double delta = 0, unscaledDelta = 0;
    double time = 0, unscaledTime = 0, realtime = 0;
    float scale = 1.f;
    int frames = 0;
};
// The running engine's clocks (a per-run service); a stopped set while no engine runs.
Clocks& C() {
    static Clocks idle;
    Engine* e = Engine::Current();
    return e ? e->Service<Clocks>() : idle;
}
}  // namespace

float Time::deltaTime() { return static_cast<float>(C().delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().unscaledDelta); }
float Time::time() { return static_cast<float>(C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
double Time::timeAsDouble() { return C().time; }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }
double Time::realtimeSinceStartup() { return C().realtime; }
float Time::timeScale() { return C().scale; }
void Time::SetTimeScale(float scale) {
    C().scale = (std::isfinite(scale) && scale > 0.f) ? scale : 0.f;
}
int Time::frameCount() { return C().frames; }

void Time::Advance(double unscaledDelta) {
    Clocks& c = C();
    c.unscaledDelta = unscaledDelta;
    c.delta = unscaledDelta * c.scale;
    c.time += c.delta;
    c.unscaledTime += unscaledDelta;
    c.realtime += unscaledDelta;
    ++c.frames;
}

void Time::Reset() { C() = Clocks{}; }

}  // namespace engine
