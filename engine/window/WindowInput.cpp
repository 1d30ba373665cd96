/*
 * Turns SDL mouse, wheel and key events into input frames, with window points mapped to screen
 * points through the viewport. Handle appends frames to a list and keeps motion apart as a single
 * pending point; Flush, meant to follow the events of a poll, turns that point into a frame,
 * passes the list on in order and empties it. The held flag ties press, motion and release
 * together across polls.
 */
#include "engine/window/WindowInput.h"

#include <SDL.h>

#include "engine/ui/events/InputSimulator.h"

namespace engine {
namespace {
InputFrame TouchFrame(TouchPhase phase, Vector2 at) {
    InputFrame f;
    Touch t;
    t.phase = phase;
    t.position = at;
    f.touch = t;
    return f;
}
}  // namespace

void WindowInput::Push(InputFrame frame) { frames_.push_back(std::move(frame)); }

// Many motion events collapse into one Moved frame at the newest point. With no point pending this
// does nothing, so a release and the end of the poll can both call it.
void WindowInput::FlushMotion() {
    if (!motion_) return;
    Push(TouchFrame(TouchPhase::Moved, *motion_));
    motion_.reset();
}

void WindowInput::Handle(const SDL_Event& e, const Viewport& vp) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT || held_) break;
        held_ = true;
        last_ = vp.ToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        Push(TouchFrame(TouchPhase::Began, last_));
        break;
    case SDL_MOUSEMOTION:
        if (!held_) break;
        last_ = vp.ToScreen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        motion_ = last_;
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !held_) break;
        // The pending motion must go out before Ended, or the drag would move after its own
        // release.
        FlushMotion();
        held_ = false;
        last_ = vp.ToScreen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        Push(TouchFrame(TouchPhase::Ended, last_));
        break;
    case SDL_MOUSEWHEEL: {
        // A wheel turn is a complete touch of its own, so it is dropped during a held press, whose
        // frames it would break into.
        if (held_ || e.wheel.y == 0) break;
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        Vector2 at = vp.ToScreen({static_cast<float>(x), static_cast<float>(y)});
        // Wheel up shows what is above: the content is dragged down.
        Vector2 to = at - Vector2{0, kWheelStep * static_cast<float>(e.wheel.y)};
        Push(TouchFrame(TouchPhase::Began, at));
        // One notch up moves the touch 120 pixels down in three steps: 40, 80, then 120 below the
        // pointer.
        for (int i = 1; i <= 3; ++i) Push(TouchFrame(TouchPhase::Moved, at + (to - at) * (static_cast<float>(i) / 3.f)));
        Push(TouchFrame(TouchPhase::Ended, to));
        break;
    }
    case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            InputFrame f;
            f.keys.push_back(KeyCode::Escape);
            Push(std::move(f));
        } else if (e.key.keysym.sym == SDLK_BACKSPACE || e.key.keysym.sym == SDLK_RETURN) {
            InputFrame f;
            f.keys.push_back(e.key.keysym.sym == SDLK_BACKSPACE ? KeyCode::Backspace : KeyCode::Return);
            Push(std::move(f));
        }
        break;
    case SDL_TEXTINPUT: {
        InputFrame f;
        f.text = e.text.text;
        Push(std::move(f));
        break;
    }
    default:
        break;
    }
}

void WindowInput::Flush() {
    FlushMotion();
    // A still finger adds a frame only when this poll gave none and the simulator reports idle, so
    // these frames do not pile up.
    if (frames_.empty() && held_ && InputSimulator::idle()) Push(TouchFrame(TouchPhase::Stationary, last_));
    for (auto& f : frames_) InputSimulator::Queue(std::move(f));
    frames_.clear();
}

}  // namespace engine
