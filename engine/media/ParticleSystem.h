#pragma once
// A particle emitter simulated headless on scaled time: particles are born at rateOverTime per
// second while the system emits (for `duration` seconds, again and again when looping), fly in a
// random direction at startSpeed and die after startLifetime. A UI particle attractor pointed at the
// system draws its particles to itself instead (see UIParticleAttractor).
//
// States: Play starts emitting (from time 0 unless already playing). A system that does not loop
// stops emitting at the end of its duration and keeps playing while particles live. Stop ends the
// emission at once: the system no longer counts as playing, and reads as stopped when its last
// particle is gone. Clear removes every particle.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/Vector.h"

namespace engine {

class UIParticleAttractor;

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        float startLifetime = 5;
        float startSpeed = 5;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;  // particles per second
    };
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Vector3 pullFrom;  // where the attractor's pull began
        float pullAge = 0; // age when it began
        float age = 0;
        float lifetime = 0;
        bool attracted = false;
    };

    MainModule main;
    EmissionModule emission;

    void Play();
    void Stop();
    void Clear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle of the duration.
    float time() const { return static_cast<float>(time_); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Runs the simulation on by seconds; Update does this with the frame's scaled time.
    void Simulate(float seconds);
    void Update() override;

private:
    void Emit(int count);
    UIParticleAttractor* Attractor() const;

    std::vector<Particle> particles_;
    double time_ = 0;
    double owed_ = 0;  // fraction of a particle carried to the next step
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine
