#include "engine/ui/UiSystem.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Input.h"
#include "engine/ui/events/InputSimulator.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {
namespace {
int generation = 0;

// The UI layer's frame hooks in one engine: a per-run service, made by the first Bind.
struct UiHooks {
    Engine& engine;
    int beforeUpdate, afterLateUpdate;
    explicit UiHooks(Engine& e)
        : engine(e),
          beforeUpdate(e.AddSystem(FramePhase::BeforeUpdate, [] { UiSystem::BeforeUpdate(); })),
          afterLateUpdate(e.AddSystem(FramePhase::AfterLateUpdate, [] { UiSystem::AfterLateUpdate(); })) {
        ++generation;
    }
    ~UiHooks() {
        engine.RemoveSystem(beforeUpdate);
        engine.RemoveSystem(afterLateUpdate);
    }
};
}  // namespace

int UiSystem::Bind() {
    Engine* e = Engine::Current();
    if (!e) return generation;
    if (!e->FindService<UiHooks>()) e->services().Install(std::make_shared<UiHooks>(*e));
    return generation;
}

void UiSystem::BeforeUpdate() {
    Canvas::UpdateScreenCanvases();
    Input::BeginFrame(InputSimulator::NextFrame());
    EventSystem::current().Process();
}

void UiSystem::AfterLateUpdate() { LayoutRebuilder::RebuildAll(); }

}  // namespace engine
