#pragma once
// What an animator plays: a controller, or an override controller that swaps its clips.
#include <memory>
#include <string>

#include "engine/core/scene/Object.h"
#include "engine/media/animation/AnimationClip.h"

namespace engine {

class AnimatorController;

class RuntimeAnimatorController : public Object {
public:
    using Object::Object;
    // The state machine (null when there is none).
    virtual const AnimatorController* stateMachine() const = 0;
    // The clip that plays in place of clip.
    virtual std::shared_ptr<AnimationClip> Resolve(const std::shared_ptr<AnimationClip>& clip) const { return clip; }
};

}  // namespace engine
