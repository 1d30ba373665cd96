#include "engine/media/animation/AnimatorController.h"

namespace engine {

AnimatorState& AnimatorController::AddState(const std::string& name, float length, bool loop) {
    return AddState(name, std::make_shared<AnimationClip>(name, length, loop));
}

AnimatorState& AnimatorController::AddState(const std::string& name, std::shared_ptr<AnimationClip> clip) {
    if (states.empty() && defaultState.empty()) defaultState = name;
    states.push_back({name, std::move(clip), 1.f});
    return states.back();
}

AnimatorControllerParameter& AnimatorController::AddParameter(const std::string& name,
                                                              AnimatorControllerParameterType type) {
    AnimatorControllerParameter p;
    p.name = name;
    p.type = type;
    parameters.push_back(p);
    return parameters.back();
}

AnimatorStateTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
    AnimatorStateTransition t;
    t.from = from;
    t.to = to;
    transitions.push_back(std::move(t));
    return transitions.back();
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace engine
