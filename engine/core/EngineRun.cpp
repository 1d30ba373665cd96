#include "engine/core/EngineRun.h"

#include "engine/core/Engine.h"

namespace engine {

bool EngineRun::Same() {
    Engine* current = Engine::Current();
    // A quitting engine ends its services but is still the same run.
    if (current && current == engine_ && (!mark_.expired() || current->hasQuit())) return true;
    if (!current && !engine_) return true;
    engine_ = current;
    mark_.reset();
    if (current) mark_ = current->services().Share<Mark>();
    return false;
}

}  // namespace engine
