#include "engine/core/time/Time.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace engine {
namespace {
struct Clocks;
Clocks* running = nullptr;  // the running engine's, known from its start to its end

struct Clocks {
    double delta = 0, unscaledDelta = 0, time = 0, unscaledTime = 0, realtime = 0;
    float scale = 1.f;
    int frames = 0;
    Clocks() = default;
    Clocks(const Clocks&) = delete;
    Clocks& operator=(const Clocks&) = delete;
    ~Clocks() {
        if (running == this) running = nullptr;
    }
};

// The running engine's clocks (one of its own services, made when it starts); a stopped set while
// no engine runs.
Clocks& C() {
    static Clocks idle;
    return running ? *running : idle;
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

void Time::Reset() {
    Engine& engine = Engine::Get();
    engine.services().Remove<Clocks>();
    running = &engine.Service<Clocks>();
}

}  // namespace engine
