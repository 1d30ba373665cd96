#pragma once
// Frame clocks: scaled game time, unscaled real time, frame count, owned by the running engine.
// The host advances them; while no engine runs they read as stopped.
namespace engine {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();

    // Called by the engine at the start of each frame with the real (unscaled) frame delta.
    static void Advance(double unscaledDelta);
    // Called by a starting engine: fresh clocks, kept as one of its services until it is destroyed.
    static void Reset();
};

}  // namespace engine
