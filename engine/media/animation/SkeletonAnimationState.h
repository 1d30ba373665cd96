#pragma once
// The animation tracks of a skeleton: each track plays one animation, looping or once, on the
// time given to Update. Events of the animation fire as the time passes them; onComplete fires at
// the end of each loop (or once at the end), onStart when an animation is set, onEnd when it is
// replaced or cleared.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tasks/Event.h"
#include "engine/media/animation/SkeletonData.h"

namespace engine {

struct SkeletonTrackEntry {
    int trackIndex = 0;
    SkeletonAnimationData animation;
    bool loop = false;
    float trackTime = 0;  // seconds since it was set
    float timeScale = 1;
    // Time within the animation: wraps when looping, holds at the end otherwise.
    float AnimationTime() const;
    bool IsComplete() const { return trackTime >= animation.duration; }
};

class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<SkeletonData> data) : data_(std::move(data)) {}

    // Null (and lastError) when the data has no animation of that name.
    std::shared_ptr<SkeletonTrackEntry> SetAnimation(int trackIndex, const std::string& name, bool loop);
    std::shared_ptr<SkeletonTrackEntry> GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    void Update(float delta);
    const std::string& lastError() const { return lastError_; }

    float timeScale = 1;
    Event<SkeletonTrackEntry&> onStart;
    Event<SkeletonTrackEntry&> onEnd;
    Event<SkeletonTrackEntry&> onComplete;
    Event<SkeletonTrackEntry&, const SkeletonEvent&> onEvent;

private:
    std::shared_ptr<SkeletonData> data_;
    std::vector<std::shared_ptr<SkeletonTrackEntry>> tracks_;
    std::vector<bool> updated_;  // per track: stepped since set (an event at 0 fires on the first step)
    std::string lastError_;
};

}  // namespace engine
