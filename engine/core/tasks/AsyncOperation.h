#pragma once
// An engine operation that completes over frames (a scene load), with progress and done.
#include <functional>
#include <memory>

#include "engine/core/tasks/Event.h"

namespace engine {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

    void SetProgress(float p) { progress_ = p; }
    void Complete() {
        progress_ = 1.f;
        done_ = true;
        completed.Invoke(*this);
    }

private:
    float progress_ = 0.f;
    bool done_ = false;
};

}  // namespace engine
