#include "engine/media/animation/AnimatorOverrideController.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimatorOverrideController::Resolve(const std::shared_ptr<AnimationClip>& clip) const {
    if (!clip) return clip;
    auto it = overrides_.find(clip->name());
    return it != overrides_.end() && it->second ? it->second : clip;
}

}  // namespace engine
