#pragma once
// An animator's state machine as data: states with their clips, parameters, and transitions with
// conditions and an optional exit time.
//
//   auto c = std::make_shared<AnimatorController>("Counter");
//   c->AddState("Static", 1, true);
//   c->AddState("Bounce", 0.5f, true);
//   c->AddParameter("Hit", AnimatorControllerParameterType::Trigger);
//   c->AddTransition("Static", "Bounce").conditions.push_back({AnimatorConditionMode::If, "Hit"});
#include <memory>
#include <string>
#include <vector>

#include "engine/media/animation/RuntimeAnimatorController.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,      // bool true or trigger set
    IfNot,   // bool false
    Greater, // float or int above threshold
    Less,
    Equals,  // int equal to threshold
    NotEqual,
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> motion;
    float speed = 1;
};

struct AnimatorStateTransition {
    std::string from;  // empty: from any state (never into the state that plays)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits for the state's normalised time to reach exitTime (on a
    // looping state with exitTime below 1: its fraction in any loop). A transition with neither exit
    // time nor conditions never fires.
    bool hasExitTime = false;
    float exitTime = 1;
};

class AnimatorController : public RuntimeAnimatorController {
public:
    explicit AnimatorController(std::string name = {}) : RuntimeAnimatorController(std::move(name)) {}

    const AnimatorController* stateMachine() const override { return this; }

    // A state playing a clip of its own name. The first state added is the default one.
    AnimatorState& AddState(const std::string& name, float length, bool loop);
    AnimatorState& AddState(const std::string& name, std::shared_ptr<AnimationClip> clip);
    AnimatorControllerParameter& AddParameter(const std::string& name, AnimatorControllerParameterType type);
    AnimatorStateTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorStateTransition& AddAnyStateTransition(const std::string& to) { return AddTransition("", to); }

    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorControllerParameter* FindParameter(const std::string& name) const;

    std::string layerName = "Base Layer";
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorStateTransition> transitions;
};

}  // namespace engine
