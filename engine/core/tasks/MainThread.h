#pragma once
// Work queued for the main thread, run by the frame loop in its continuation phase.
#include <cstdint>
#include <functional>

namespace engine {

class MainThread {
public:
    // Runs fn on a later frame (never inside the call).
    static void Post(std::function<void()> fn);
    static void PostAfterFrames(int frames, std::function<void()> fn);
    // Runs fn once the unscaled clock has moved on by ms milliseconds (and on a later frame).
    static void PostAfterMs(double ms, std::function<void()> fn);

    // Queues fn for the next continuation phase, which may be later in this frame (task continuations).
    static void PostContinuation(std::function<void()> fn);

    // The frame loop's side.
    static void RunDue();
    static void Clear();
};

}  // namespace engine
