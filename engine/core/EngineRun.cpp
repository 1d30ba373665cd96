#include "engine/core/EngineRun.h"

#include "engine/core/Engine.h"

namespace engine {

bool EngineRun::Same() {
    Engine* current = Engine::Current();
    // A quitting engine drops its systems but is still the same run.
    if (current && current == engine_ && (!registration_.expired() || current->hasQuit())) return true;
    if (!current && !engine_) return true;
    engine_ = current;
    registration_.reset();
    if (current) {
        // The token lives in a system of the engine and dies when the engine drops its systems.
        auto token = std::make_shared<int>(0);
        registration_ = token;
        current->AddSystem(FramePhase::FrameEnd, [token] {});
    }
    return false;
}

}  // namespace engine
