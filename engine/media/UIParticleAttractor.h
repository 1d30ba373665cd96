#pragma once
// Draws the particles of one particle system to this object's position. An attracted particle
// flies from where it is, `delay` seconds after its birth, to the attractor, arriving as its
// lifetime ends: it then vanishes, counts as arrived and raises onAttracted. While disabled (or
// inactive) the system's particles fly and die as usual.
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/core/tasks/Event.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Tracked.h"

namespace engine {

class UIParticleAttractor : public Component, public Tracked<UIParticleAttractor> {
public:
    UIParticleAttractor() : Tracked<UIParticleAttractor>(this) {}

    Ref<ParticleSystem> particleSystem;  // the system it draws
    float delay = 0;                     // seconds of free flight before the pull

    Event<> onAttracted;  // once per arriving particle
    int attractedCount() const { return attracted_; }

    // The enabled, active attractor drawing this system (the first made, when several are).
    static UIParticleAttractor* For(const ParticleSystem& system);
    void NoteArrival();

private:
    int attracted_ = 0;
};

}  // namespace engine
