#pragma once
// State that lives for one engine: a fresh value whenever a new engine runs.
#include <memory>

#include "engine/ui/UiSystem.h"

namespace engine {

template <class T>
class PerEngine {
public:
    T& get() {
        int generation = UiSystem::Bind();
        if (!value_ || generation != generation_) {
            value_ = std::make_unique<T>();
            generation_ = generation;
        }
        return *value_;
    }
    T* operator->() { return &get(); }

private:
    std::unique_ptr<T> value_;
    int generation_ = -1;
};

}  // namespace engine
