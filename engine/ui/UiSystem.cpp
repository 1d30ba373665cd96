#include "engine/ui/UiSystem.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputSimulator.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {
namespace {
Engine* bound = nullptr;
std::weak_ptr<int> alive;  // expires when the bound engine drops its frame hooks
int generation = 0;
}  // namespace

int UiSystem::Bind() {
    Engine* e = Engine::Current();
    if (!e) return generation;
    if (e != bound || alive.expired()) {
        auto token = std::make_shared<int>(0);
        alive = token;
        bound = e;
        ++generation;
        e->AddSystem(FramePhase::BeforeUpdate, [token] { UiSystem::BeforeUpdate(); });
        e->AddSystem(FramePhase::AfterLateUpdate, [token] { UiSystem::AfterLateUpdate(); });
    }
    return generation;
}

void UiSystem::BeforeUpdate() {
    Canvas::UpdateScreenCanvases();
    Input::BeginFrame(InputSimulator::NextFrame());
    EventSystem::current().Process();
}

void UiSystem::AfterLateUpdate() { LayoutRebuilder::RebuildAll(); }

}  // namespace engine
