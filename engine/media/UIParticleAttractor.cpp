#include "engine/media/UIParticleAttractor.h"

namespace engine {

UIParticleAttractor* UIParticleAttractor::For(const ParticleSystem& system) {
    for (auto* a : Live())
        if (a->particleSystem.get() == &system && a->isActiveAndEnabled() && !a->isDestroying()) return a;
    return nullptr;
}

void UIParticleAttractor::NoteArrival() {
    ++attracted_;
    onAttracted.Invoke();
}

}  // namespace engine
