#pragma once
// Tells class-level state when a new engine has started, so statics kept for one run
// (a singleton's instance, a shut-down flag) start afresh with each engine.
#include <memory>

namespace engine {

class Engine;

class EngineRun {
public:
    // False on the first call under a new engine (an engine created at the address of an
    // ended one counts as new), which then becomes the one followed; true otherwise.
    bool Same();

    // The mark every follower of one engine shares: a service of that engine.
    struct Mark {};

private:
    Engine* engine_ = nullptr;
    std::weak_ptr<Mark> mark_;  // expires when the engine ends its services
};

}  // namespace engine
