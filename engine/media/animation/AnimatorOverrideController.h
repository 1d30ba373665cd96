#pragma once
// A controller that plays another controller's state machine with some clips swapped, by the
// original clip's name: override["Idle"] = otherClip.
#include <map>
#include <memory>
#include <string>

#include "engine/media/animation/AnimatorController.h"

namespace engine {

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> controller = nullptr, std::string name = {})
        : RuntimeAnimatorController(std::move(name)), runtimeAnimatorController(std::move(controller)) {}

    const AnimatorController* stateMachine() const override { return runtimeAnimatorController.get(); }
    std::shared_ptr<AnimationClip> Resolve(const std::shared_ptr<AnimationClip>& clip) const override;

    // The clip playing in place of the clip of that name (null: the original plays).
    std::shared_ptr<AnimationClip>& operator[](const std::string& originalClipName) { return overrides_[originalClipName]; }

    std::shared_ptr<AnimatorController> runtimeAnimatorController;

private:
    std::map<std::string, std::shared_ptr<AnimationClip>> overrides_;
};

}  // namespace engine
