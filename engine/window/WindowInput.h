#pragma once
// A window's mouse and keyboard as the player's finger and keys: SDL events of one poll become
// frames of input queued through the input simulator, the path simulated input takes. A press,
// each release and the latest motion of a held button make touch frames (a held, still button
// stays on the screen); the wheel drags the content under the pointer; Escape is the back button;
// typed text goes to the field being edited.
#include <optional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/events/InputFrame.h"
#include "engine/window/Viewport.h"

union SDL_Event;

namespace engine {

class WindowInput {
public:
    // Points in window pixels are taken to the screen through the viewport.
    void Handle(const SDL_Event& event, const Viewport& viewport);
    // Queues the frames of this poll.
    void Flush();

    // Screen pixels the content moves per wheel notch.
    static constexpr float kWheelStep = 120.f;

private:
    void Push(InputFrame frame);
    void FlushMotion();
    std::vector<InputFrame> frames_;
    std::optional<Vector2> motion_;
    bool held_ = false;
    Vector2 last_;
};

}  // namespace engine
