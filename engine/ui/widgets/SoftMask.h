#pragma once
// A soft-edged mask whose hole follows a target rectangle (a tutorial highlight): after each
// LateUpdate its own rectangle covers the target's. Drawing only; it does not clip the pointer.
#include "engine/core/scene/Component.h"
#include "engine/core/scene/Object.h"

namespace engine {

class RectTransform;

class SoftMask : public Component {
public:
    Ref<RectTransform> target;

    // Covers the target's rectangle now.
    void Fit();
    void LateUpdate() override { Fit(); }
};

}  // namespace engine
