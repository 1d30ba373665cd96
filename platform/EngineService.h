#pragma once
// A stand-in service owned by the running engine: one of the engine's per-run services
// (engine::ServiceTable), so the engine's teardown ends it and a restarted engine on the same data
// folder starts with a fresh service.
#include <memory>

#include "engine/core/Engine.h"

namespace platform {

template <class T>
class EngineService {
public:
    // Makes service the current one of the running engine, ending the previous one.
    static T& Install(std::shared_ptr<T> service) {
        return engine::Engine::Get().services().Install<T>(std::move(service));
    }
    static T* Current() {
        auto* engine = engine::Engine::Current();
        return engine ? engine->FindService<T>() : nullptr;
    }
    // The current service, made with these arguments when there is none.
    template <class... Args>
    static T& CurrentOrInstall(Args&&... args) {
        if (T* current = Current()) return *current;
        return Install(std::make_shared<T>(std::forward<Args>(args)...));
    }
    // Ends the current service now.
    static void End() {
        if (auto* engine = engine::Engine::Current()) engine->services().Remove<T>();
    }
};

}  // namespace platform
