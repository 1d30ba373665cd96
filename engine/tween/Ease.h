#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the progress of its value.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

enum class LoopType {
    Restart,      // every loop runs from the start value to the end value
    Yoyo,         // odd loops run back from the end value to the start value
    Incremental,  // every loop adds the change of one loop to the last end value
};

// Progress of the value at linear progress t (t is clamped to [0, 1]; the back curves overshoot).
float Evaluate(Ease ease, float t);

}  // namespace engine
