#pragma once
// The input of one frame, as the simulator (or a front end) delivers it.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/events/KeyCode.h"
#include "engine/ui/events/Touch.h"

namespace engine {

struct InputFrame {
    std::optional<Touch> touch;
    std::vector<KeyCode> keys;  // going down this frame
    std::string text;           // typed this frame
};

}  // namespace engine
