#pragma once
// The handle of a tween, as the factories return it (TweenManager::To, the shortcuts).
#include "engine/tween/TweenHandle.h"

namespace engine {

class Tween final : public TweenOptions<Tween> {
public:
    Tween() = default;
    // Any handle, a sequence's included, can be held as a Tween.
    Tween(const TweenHandle& handle) : TweenOptions<Tween>(handle) {}
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenOptions<Tween>(std::move(core)) {}
};

}  // namespace engine
