#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/time/Time.h"
#include "engine/core/scene/Transform.h"
#include "engine/core/Random.h"
#include "engine/media/UIParticleAttractor.h"

namespace engine {

void ParticleSystem::Play() {
    if (emitting_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    owed_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
    if (!emitting_) playing_ = false;
}

UIParticleAttractor* ParticleSystem::Attractor() const { return UIParticleAttractor::For(*this); }

void ParticleSystem::Emit(int count) {
    Vector3 origin = transform().position();
    for (int i = 0; i < count && particleCount() < main.maxParticles; ++i) {
        float angle = Random::Range(0.f, 360.f) * std::numbers::pi_v<float> / 180.f;
        Particle p;
        p.position = origin;
        p.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * main.startSpeed;
        p.lifetime = main.startLifetime;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (!(seconds > 0)) return;
    UIParticleAttractor* attractor = Attractor();
    Vector3 destination = attractor ? attractor->transform().position() : Vector3{};
    for (auto& p : particles_) {
        p.age += seconds;
        if (attractor && !p.attracted && p.age >= attractor->delay && p.age < p.lifetime) {
            p.attracted = true;
            p.pullFrom = p.position;
            p.pullAge = p.age;
        }
        if (attractor && p.attracted) {
            float span = p.lifetime - p.pullAge;
            float k = span > 0 ? std::min(1.f, (p.age - p.pullAge) / span) : 1.f;
            p.position = p.pullFrom + (destination - p.pullFrom) * k;
        } else {
            p.position = p.position + p.velocity * seconds;
        }
    }
    int arrived = 0;
    std::erase_if(particles_, [&](const Particle& p) {
        if (p.age < p.lifetime) return false;
        if (attractor && p.attracted) ++arrived;
        return true;
    });

    double remaining = seconds;
    while (emitting_ && remaining > 0) {
        double step = remaining;
        if (!main.loop) step = std::min(step, std::max(0.0, static_cast<double>(main.duration) - time_));
        // What is owed never exceeds what the system can hold, so an endless rate stays a number.
        if (emission.enabled && emission.rateOverTime > 0)
            owed_ = std::min(owed_ + static_cast<double>(emission.rateOverTime) * step,
                             static_cast<double>(std::max(main.maxParticles, 0)));
        time_ += step;
        remaining -= step;
        double due = std::floor(owed_ + 1e-6);
        owed_ -= due;
        // More than the system can hold is dropped anyway.
        Emit(static_cast<int>(std::min(due, static_cast<double>(std::max(main.maxParticles, 0)))));
        if (time_ + 1e-9 >= main.duration) {
            if (!main.loop)
                emitting_ = false;
            else
                time_ = main.duration > 0 ? std::fmod(time_, static_cast<double>(main.duration)) : 0;
        }
    }
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    // Last: a handler may destroy this system or the attractor.
    Ref<UIParticleAttractor> notify = attractor;
    for (int i = 0; i < arrived && notify; ++i) notify->NoteArrival();
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

}  // namespace engine
