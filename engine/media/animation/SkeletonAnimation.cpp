/*
 * Ties a skeleton and its animation tracks to a scene component. Awake builds both from one data
 * asset, the frame's Update passes the frame time on to the tracks, and the name accessors work on
 * track 0 alone. Before a build there is no track state, so reading the name gives an empty text
 * and setting it or updating does nothing.
 */
#include "engine/media/animation/SkeletonAnimation.h"

#include "engine/core/Debug.h"
#include "engine/core/time/Time.h"

namespace engine {

void SkeletonAnimation::Initialize(bool overwrite) {
    if (valid() && !overwrite) return;
    // The old build goes first, so overwriting with no data asset leaves the component invalid.
    ClearState();
    if (!skeletonDataAsset) return;
    skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
    // A skin that can't be set is logged, and the build goes on without it.
    if (!initialSkinName.empty() && initialSkinName != "default" && !skeleton_->SetSkin(initialSkinName))
        Debug::LogWarning("SkeletonAnimation '" + name() + "': " + skeleton_->lastError());
    state_ = std::make_unique<SkeletonAnimationState>(skeletonDataAsset);
}

void SkeletonAnimation::ClearState() {
    state_.reset();
    skeleton_.reset();
}

std::string SkeletonAnimation::AnimationName() const {
    auto entry = state_ ? state_->GetCurrent(0) : nullptr;
    return entry ? entry->animation.name : std::string();
}

void SkeletonAnimation::SetAnimationName(const std::string& animationName) {
    if (!state_) return;
    if (animationName.empty()) {
        state_->ClearTrack(0);
        return;
    }
    auto current = state_->GetCurrent(0);
    // Setting the same name and loop flag again changes nothing, so a caller may do it each frame
    // without restarting the animation; a changed loop flag does restart it.
    if (current && current->animation.name == animationName && current->loop == loop) return;
    if (!state_->SetAnimation(0, animationName, loop))
        Debug::LogWarning("SkeletonAnimation '" + name() + "': " + state_->lastError());
}

void SkeletonAnimation::Update(float deltaTime) {
    if (state_) state_->Update(deltaTime * timeScale);
}

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Update() { Update(Time::deltaTime()); }

}  // namespace engine
