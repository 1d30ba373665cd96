#include "engine/media/UIParticleAttractor.h"

#include <algorithm>

namespace engine {

std::vector<UIParticleAttractor*>& UIParticleAttractor::Live() {
    static std::vector<UIParticleAttractor*> live;
    return live;
}

UIParticleAttractor::UIParticleAttractor() { Live().push_back(this); }

UIParticleAttractor::~UIParticleAttractor() { std::erase(Live(), this); }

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
