#include "engine/media/animation/Animator.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/time/Time.h"

namespace engine {

bool AnimatorStateInfo::IsName(const std::string& nameOrPath) const {
    return !name.empty() && (nameOrPath == name || nameOrPath == layerName + "." + name);
}

const AnimatorController* Animator::Machine() {
    const RuntimeAnimatorController* controller = runtimeAnimatorController.get();
    const AnimatorController* machine = controller ? controller->stateMachine() : nullptr;
    if (controller == boundController_ && machine == boundMachine_) return machine;
    boundController_ = controller;
    boundMachine_ = machine;
    parameters_.clear();
    state_ = -1;
    if (!machine) return nullptr;
    for (auto& p : machine->parameters) {
        Parameter param{p.name, p.type, 0};
        if (p.type == AnimatorControllerParameterType::Float) param.value = p.defaultFloat;
        if (p.type == AnimatorControllerParameterType::Int) param.value = static_cast<float>(p.defaultInt);
        if (p.type == AnimatorControllerParameterType::Bool) param.value = p.defaultBool ? 1.f : 0.f;
        parameters_.push_back(param);
    }
    for (size_t i = 0; i < machine->states.size(); ++i)
        if (machine->states[i].name == machine->defaultState) state_ = static_cast<int>(i);
    if (state_ < 0 && !machine->states.empty()) state_ = 0;
    Enter(state_, 0);
    return machine;
}

const AnimatorState* Animator::State() {
    const AnimatorController* machine = Machine();
    if (!machine || state_ < 0 || state_ >= static_cast<int>(machine->states.size())) return nullptr;
    return &machine->states[static_cast<size_t>(state_)];
}

std::shared_ptr<AnimationClip> Animator::Clip() {
    const AnimatorState* s = State();
    return s ? runtimeAnimatorController->Resolve(s->motion) : nullptr;
}

void Animator::Enter(int state, double time) {
    state_ = state;
    time_ = time;
    entered_ = true;
}

Animator::Parameter* Animator::Find(const std::string& name, AnimatorControllerParameterType type, const char* what) {
    Machine();
    for (auto& p : parameters_) {
        if (p.name != name) continue;
        if (p.type != type) {
            Debug::LogWarning(std::string("Animator.") + what + ": parameter '" + name + "' has another type");
            return nullptr;
        }
        return &p;
    }
    Debug::LogWarning("Parameter '" + name + "' does not exist.");
    return nullptr;
}

void Animator::SetTrigger(const std::string& name) {
    if (auto* p = Find(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = Find(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->value = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = Find(name, AnimatorControllerParameterType::Bool, "SetBool")) p->value = value ? 1.f : 0.f;
}
bool Animator::GetBool(const std::string& name) {
    auto* p = Find(name, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->value != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = Find(name, AnimatorControllerParameterType::Int, "SetInteger")) p->value = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) {
    auto* p = Find(name, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = Find(name, AnimatorControllerParameterType::Float, "SetFloat")) p->value = value;
}
float Animator::GetFloat(const std::string& name) {
    auto* p = Find(name, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->value : 0.f;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    const AnimatorController* machine = Machine();
    if (layer > 0 || !machine) {
        Debug::LogWarning("Animator.Play: no layer " + std::to_string(layer) + " to play '" + stateName + "' on");
        return;
    }
    for (size_t i = 0; i < machine->states.size(); ++i) {
        if (machine->states[i].name != stateName) continue;
        Enter(static_cast<int>(i), 0);
        if (std::isfinite(normalizedTime)) {
            auto clip = Clip();
            time_ = clip ? static_cast<double>(normalizedTime) * clip->length : 0;
        }
        return;
    }
    Debug::LogWarning("Animator.Play: State could not be found: " + stateName);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) {
    AnimatorStateInfo info;
    const AnimatorState* s = layer == 0 ? State() : nullptr;
    if (!s) return info;
    auto clip = Clip();
    info.layerName = boundMachine_->layerName;
    info.name = s->name;
    info.speed = s->speed;
    info.length = clip ? clip->length : 0;
    info.loop = clip && clip->loop;
    info.normalizedTime = info.length > 0 ? static_cast<float>(time_ / info.length) : 1.f;
    return info;
}

bool Animator::Holds(const AnimatorCondition& c) const {
    for (auto& p : parameters_) {
        if (p.name != c.parameter) continue;
        switch (c.mode) {
            case AnimatorConditionMode::If: return p.value != 0;
            case AnimatorConditionMode::IfNot: return p.value == 0;
            case AnimatorConditionMode::Greater: return p.value > c.threshold;
            case AnimatorConditionMode::Less: return p.value < c.threshold;
            case AnimatorConditionMode::Equals: return p.value == c.threshold;
            case AnimatorConditionMode::NotEqual: return p.value != c.threshold;
        }
    }
    return false;
}

bool Animator::ExitReached(const AnimatorStateTransition& t, double before, double after, bool loop) const {
    double exit = t.exitTime;
    if (loop && exit < 1) {
        // The fraction exitTime of some loop lies in (before, after].
        double first = entered_ ? -1 : std::floor(before - exit);
        return after >= exit && std::floor(after - exit) > first;
    }
    if (loop) return (entered_ || before < exit) && after >= exit;
    return after >= exit;
}

bool Animator::TryTransition(const AnimatorController& machine, double before, double after) {
    bool loop = false;
    if (auto clip = Clip()) loop = clip->loop;
    const std::string& current = machine.states[static_cast<size_t>(state_)].name;
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& t : machine.transitions) {
            bool anyState = t.from.empty();
            if (pass == 0 ? !anyState || t.to == current : anyState || t.from != current) continue;
            if (!t.hasExitTime && t.conditions.empty()) continue;
            bool ok = true;
            for (auto& c : t.conditions) ok = ok && Holds(c);
            if (!ok || (t.hasExitTime && !ExitReached(t, before, after, loop))) continue;
            int target = -1;
            for (size_t i = 0; i < machine.states.size(); ++i)
                if (machine.states[i].name == t.to) target = static_cast<int>(i);
            if (target < 0) continue;
            for (auto& c : t.conditions)
                for (auto& p : parameters_)
                    if (p.name == c.parameter && p.type == AnimatorControllerParameterType::Trigger) p.value = 0;
            Enter(target, 0);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float seconds) {
    const AnimatorState* s = State();
    if (!s) return;
    auto clip = Clip();
    double length = clip && clip->length > 0 ? clip->length : 0;
    double before = length > 0 ? time_ / length : 1;
    time_ += static_cast<double>(seconds) * s->speed;
    double after = length > 0 ? time_ / length : 1;
    if (!TryTransition(*boundMachine_, before, after)) entered_ = false;
}

void Animator::Update() { Advance(Time::deltaTime() * speed); }

void Animator::OnDisable() {
    boundController_ = nullptr;
    boundMachine_ = nullptr;
    parameters_.clear();
    state_ = -1;
}

}  // namespace engine
