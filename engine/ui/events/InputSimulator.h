#pragma once
// Simulated input, delivered through the same path as a player's: each call queues frames of
// input after those already queued, and the frame loop plays one per frame, before Update. A tap
// presses on one frame and releases on the next; it reaches whatever the pointer hits there.
#include <string>

#include "engine/core/Vector.h"
#include "engine/ui/events/InputFrame.h"
#include "engine/ui/events/KeyCode.h"

namespace engine {

class GameObject;

class InputSimulator {
public:
    // A tap at the centre of the object's rectangle (of a world object: of its enabled 2D collider,
    // as the main camera shows it), taken when the press happens (so a layout that moves it first
    // is followed). True when the pointer there reaches the object, or one
    // of its children, now.
    static bool Tap(GameObject& target);
    static void TapAt(Vector2 screenPoint);
    // Press at from, move to `to` over `frames` frames, release at to.
    static void Drag(Vector2 from, Vector2 to, int frames = 10);
    static void PressKey(KeyCode key);
    // Text typed into the field being edited.
    static void TypeText(const std::string& text);
    // One frame of input as it stands (a front end's live pointer, keys and text).
    static void Queue(InputFrame frame);

    // Whether the pointer at the centre of the object reaches it (or a child) now.
    static bool WouldReach(GameObject& target);
    static int pendingFrames();
    static bool idle() { return pendingFrames() == 0; }
    static void Clear();

    // The frame hook's: the next frame of input (empty when nothing is queued).
    static InputFrame NextFrame();
};

}  // namespace engine
