#pragma once
// A stand-in service owned by the running engine: the engine's teardown ends it, so a
// restarted engine on the same data folder starts with a fresh service. The service
// type calls Forget(this) from its destructor.
#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace platform {

template <class T>
class EngineService {
public:
    // Makes service the current one of the running engine, ending the previous one.
    static T& Install(std::shared_ptr<T> service) {
        auto& engine = engine::Engine::Get();
        End();
        current_ = service.get();
        engine_ = &engine;
        system_ = engine.AddSystem(engine::FramePhase::FrameEnd, [service] {});
        return *service;
    }
    static T* Current() { return current_; }
    // The current service, made with these arguments when there is none.
    template <class... Args>
    static T& CurrentOrInstall(Args&&... args) {
        return current_ ? *current_ : Install(std::make_shared<T>(std::forward<Args>(args)...));
    }
    // Ends the current service now.
    static void End() {
        if (current_ && engine_ == engine::Engine::Current()) engine_->RemoveSystem(system_);
        current_ = nullptr;
    }
    static void Forget(const T* service) {
        if (current_ == service) current_ = nullptr;
    }

private:
    static inline T* current_ = nullptr;
    static inline engine::Engine* engine_ = nullptr;
    static inline int system_ = 0;
};

}  // namespace platform
