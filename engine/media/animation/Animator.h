#pragma once
// Plays a controller's state machine on scaled time: the current state, its normalised time, the
// parameters and the transitions they fire. Headless: it keeps the timing, there is no pose.
//
// normalizedTime is the time in the state over its clip's length: 0.5 halfway through the first
// run, 2.25 a quarter into the third loop. It keeps growing after the end of a clip that does not
// loop. Play(state) takes effect at once. Disabling the animator resets it: enabled again, it
// starts over from the default state with the parameters' defaults.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/media/animation/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
    std::string layerName;
    std::string name;
    float normalizedTime = 0;
    float length = 0;  // seconds of the state's clip
    float speed = 1;
    bool loop = false;
    // The state's own name or its full path "<layer>.<state>".
    bool IsName(const std::string& nameOrPath) const;
};

class Animator : public Component {
public:
    // What plays; changing it starts the new one from its default state with default parameters.
    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;
    float speed = 1;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name);

    // Jumps to a state (layer 0 or -1), at a normalised time (0 when not given).
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // The playing state of a layer; only layer 0 exists.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer);
    // Moves on by seconds of animation time (before speed); Update does this each frame.
    void Advance(float seconds);

    void Update() override;
    void OnDisable() override;

private:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type;
        float value = 0;  // floats as they are, ints, bools and triggers as numbers
    };
    // The state machine, bound afresh when the controller (or an override's base) changed.
    const AnimatorController* Machine();
    const AnimatorState* State();
    Parameter* Find(const std::string& name, AnimatorControllerParameterType type, const char* what);
    void Enter(int state, double time);
    bool Holds(const AnimatorCondition& c) const;
    bool ExitReached(const AnimatorStateTransition& t, double before, double after, bool loop) const;
    bool TryTransition(const AnimatorController& machine, double before, double after);
    std::shared_ptr<AnimationClip> Clip();

    const RuntimeAnimatorController* boundController_ = nullptr;  // compared, never followed
    const AnimatorController* boundMachine_ = nullptr;
    std::vector<Parameter> parameters_;
    int state_ = -1;       // index into the machine's states
    double time_ = 0;      // seconds in the state
    bool entered_ = true;  // no step taken since the state was entered
};

}  // namespace engine
