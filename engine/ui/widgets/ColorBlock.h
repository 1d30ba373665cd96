#pragma once
// The tints of a selectable in its states (data: nothing is drawn).
#include "engine/core/Vector.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;
    constexpr bool operator==(const ColorBlock&) const = default;
};

}  // namespace engine
