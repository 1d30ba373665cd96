#pragma once
// Input as the game reads it during a frame: keys going down, held and released, touches, the
// mouse (mirroring the first finger) and typed text. Fed once per frame, before Update, by the
// input simulator, which is also how a front end delivers a player's input.
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/events/InputFrame.h"
#include "engine/ui/events/KeyCode.h"
#include "engine/ui/events/Touch.h"

namespace engine {

class Input {
public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    static const std::string& inputString();

    static int touchCount();
    static Touch GetTouch(int index);

    static Vector2 mousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);

    // The frame hook's: this frame's input replaces the last.
    static void BeginFrame(const InputFrame& frame);
};

}  // namespace engine
