/*
 * Passes naming and placement queries on to the owning game object, and turns enabling and routine
 * calls into work for the engine and the routine scheduler. Engine::Current() can be null, so it
 * is tested before each use.
 */
#include "engine/core/scene/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"

namespace engine {

Component::~Component() {
    if (auto* e = Engine::Current()) e->Unregister(*this);
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
void Component::SetName(std::string name) { gameObject_->SetName(std::move(name)); }

void Component::SetEnabled(bool enabled) {
    // Setting the current value again tells nobody, so the engine hears only of real changes.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag may be set before the component is attached, when there is no object to tell.
    if (gameObject_) gameObject_->transform().OnHierarchyChanged();
    if (auto* e = Engine::Current()) e->OnComponentEnabledChanged(*this);
}

// An enabled component under an inactive ancestor still reads false.
bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Its routines were stopped when the destruction began; a later one would outlive it.
    if (destroying_) return {};
    if (!gameObject_->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the the game object '" + name() + "' is inactive!");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { RoutineScheduler::Stop(handle); }
void Component::StopAllRoutines() { RoutineScheduler::StopAllOf(this); }

}  // namespace engine
