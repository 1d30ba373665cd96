#pragma once
// The 2D skeletal animation component: builds a skeleton and its animation tracks from a skeleton
// data asset and moves them on with the frame's scaled time (times timeScale).
#include <memory>
#include <string>

#include "engine/core/scene/Component.h"
#include "engine/media/animation/Skeleton.h"
#include "engine/media/animation/SkeletonAnimationState.h"

namespace engine {

class SkeletonAnimation : public Component {
public:
    std::shared_ptr<SkeletonData> skeletonDataAsset;
    std::string initialSkinName;  // set when the skeleton is built ("" or "default": none)
    bool loop = false;            // how AnimationName plays
    float timeScale = 1;

    // Builds the skeleton and tracks from the data asset, unless already built and not overwrite.
    // Without data the component stays invalid. Awake builds when data is set.
    void Initialize(bool overwrite);
    // Drops the skeleton and tracks.
    void ClearState();
    bool valid() const { return skeleton_ != nullptr; }
    Skeleton* skeleton() const { return skeleton_.get(); }
    SkeletonAnimationState* AnimationState() const { return state_.get(); }

    // The animation on track 0; setting plays it there (an empty name clears the track).
    std::string AnimationName() const;
    void SetAnimationName(const std::string& name);

    // Moves the tracks on by deltaTime seconds (before timeScale).
    void Update(float deltaTime);

    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<SkeletonAnimationState> state_;
};

}  // namespace engine
