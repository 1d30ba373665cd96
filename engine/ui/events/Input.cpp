/*
 * Keeps a snapshot of one frame's input and answers the queries from it. BeginFrame replaces the
 * snapshot and the getters only read it, so answers stay the same until the next BeginFrame. Mouse
 * button 0 is worked out from the phase of the touch; other buttons are never pressed.
 */
#include "engine/ui/events/Input.h"

#include <algorithm>
#include <vector>

#include "engine/ui/PerEngine.h"

namespace engine {
namespace {
struct InputState {
    std::vector<KeyCode> down, held, up;
    std::string text;
    std::optional<Touch> touch;
    Vector2 mouse;
};
PerEngine<InputState> state;

bool Has(const std::vector<KeyCode>& keys, KeyCode k) { return std::find(keys.begin(), keys.end(), k) != keys.end(); }
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Has(state->down, key); }
bool Input::GetKey(KeyCode key) { return Has(state->held, key); }
bool Input::GetKeyUp(KeyCode key) { return Has(state->up, key); }
bool Input::anyKeyDown() { return !state->down.empty(); }
const std::string& Input::inputString() { return state->text; }

int Input::touchCount() { return state->touch ? 1 : 0; }
// Without a touch the result is a default one whose phase is Began, so check touchCount first.
Touch Input::GetTouch(int index) { return index == 0 && state->touch ? *state->touch : Touch{}; }

Vector2 Input::mousePosition() { return state->mouse; }
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && state->touch && state->touch->phase == TouchPhase::Began;
}
bool Input::GetMouseButton(int button) {
    auto& t = state->touch;
    return button == 0 && t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool Input::GetMouseButtonUp(int button) {
    auto& t = state->touch;
    return button == 0 && t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
}

void Input::BeginFrame(const InputFrame& frame) {
    auto& s = state.get();
    // A key held during the last frame is released in this one.
    s.up = s.held;
    // Must follow the copy of held into up. A key sent in frame 1 only is down and held in frame
    // 1, and up in frame 2.
    s.down = frame.keys;
    s.held = frame.keys;
    s.text = frame.text;
    s.touch = frame.touch;
    // With no touch the mouse stays where the last one was.
    if (s.touch) s.mouse = s.touch->position;
}

}  // namespace engine
