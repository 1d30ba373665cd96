#include "engine/core/Time.h"

#include <cmath>

namespace engine {
namespace {
struct Clocks {
    double delta = 0, unscaledDelta = 0;
    double time = 0, unscaledTime = 0, realtime = 0;
    float scale = 1.f;
    int frames = 0;
};
Clocks clocks;
}  // namespace

float Time::deltaTime() { return static_cast<float>(clocks.delta); }
float Time::unscaledDeltaTime() { return static_cast<float>(clocks.unscaledDelta); }
float Time::time() { return static_cast<float>(clocks.time); }
float Time::unscaledTime() { return static_cast<float>(clocks.unscaledTime); }
double Time::timeAsDouble() { return clocks.time; }
double Time::unscaledTimeAsDouble() { return clocks.unscaledTime; }
double Time::realtimeSinceStartup() { return clocks.realtime; }
float Time::timeScale() { return clocks.scale; }
void Time::SetTimeScale(float scale) {
    clocks.scale = (std::isfinite(scale) && scale > 0.f) ? scale : 0.f;
}
int Time::frameCount() { return clocks.frames; }

void Time::Advance(double unscaledDelta) {
    clocks.unscaledDelta = unscaledDelta;
    clocks.delta = unscaledDelta * clocks.scale;
    clocks.time += clocks.delta;
    clocks.unscaledTime += unscaledDelta;
    clocks.realtime += unscaledDelta;
    ++clocks.frames;
}

void Time::Reset() { clocks = Clocks{}; }

}  // namespace engine
