/*
 * Queues simulated input and hands it out one frame at a time. Tap, Drag and the other senders
 * only append to a shared queue; NextFrame takes the front entry, settles where its touch is and
 * works out its movement. A tap's position is looked up at that moment, not when it is queued. The
 * last position and whether a press landed carry over between NextFrame calls, so a release can
 * follow its press.
 */
#include "engine/ui/events/InputSimulator.h"

#include <algorithm>
#include <deque>

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Transform.h"
#include "engine/media/Camera.h"
#include "engine/media/Collider2D.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/PerEngine.h"
#include "engine/ui/layout/RectTransform.h"

namespace engine {
namespace {

// At most one of aimed and follow is set; with neither, the touch plays at the position it was
// queued with.
struct Queued {
    InputFrame frame;
    Ref<GameObject> aim;   // a press aimed at this object's centre
    bool aimed = false;
    bool follow = false;   // the touch stays where the press went
};

struct SimState {
    std::deque<Queued> frames;
    Vector2 lastPosition;
    // Set by a press that was played and cleared by its end, or by an aimed press that found no
    // target.
    bool pressLanded = false;
};
PerEngine<SimState> state;

// An object of the world (no rectangle) takes taps through its enabled 2D collider.
Collider2D* WorldTarget(GameObject& go) {
    // A non-null result implies there is a main camera; Centre and WouldReach use the camera
    // without another check because of this.
    if (RectTransformOf(go) || !Camera::main()) return nullptr;
    auto* collider = go.GetComponent<Collider2D>();
    return collider && collider->isActiveAndEnabled() ? collider : nullptr;
}

// Screen point to press for the object, or nothing when it has neither a rectangle nor a usable
// collider.
std::optional<Vector2> Centre(GameObject& go) {
    if (auto* rt = RectTransformOf(go)) return rt->worldRect().center();
    if (auto* collider = WorldTarget(go)) {
        const Vector3 world = collider->transform().TransformPoint({collider->offset.x, collider->offset.y, 0});
        return Camera::main()->WorldToScreenPoint(world).xy();
    }
    return std::nullopt;
}

Touch MakeTouch(TouchPhase phase, Vector2 at) {
    Touch t;
    t.phase = phase;
    t.position = at;
    return t;
}

}  // namespace

bool InputSimulator::WouldReach(GameObject& target) {
    auto at = Centre(target);
    if (!at) return false;
    GameObject* top = EventSystem::current().Raycast(*at);
    // A press that no UI takes reaches the top collider under it.
    if (auto* collider = WorldTarget(target))
        return !top && Collider2D::TopAt(Camera::main()->ScreenToWorldPoint(Vector3{*at}).xy()) == collider;
    // Walks up from the hit, so a hit on a button's label counts as reaching the button.
    for (GameObject* hit = top; hit; hit = hit->parent())
        if (hit == &target) return true;
    return false;
}

bool InputSimulator::Tap(GameObject& target) {
    if (!Centre(target)) {
        Debug::LogWarning("Tap: '" + target.name() + "' has no rectangle to tap");
        return false;
    }
    auto& s = state.get();
    Queued press;
    // The position is a placeholder; NextFrame fills it in from the aim.
    press.frame.touch = MakeTouch(TouchPhase::Began, {});
    press.aim = &target;
    press.aimed = true;
    s.frames.push_back(std::move(press));
    Queued release;
    release.frame.touch = MakeTouch(TouchPhase::Ended, {});
    release.follow = true;
    s.frames.push_back(std::move(release));
    // The answer describes the present moment only. Both frames stay queued even when it is false.
    return WouldReach(target);
}

void InputSimulator::TapAt(Vector2 p) {
    auto& s = state.get();
    s.frames.push_back({InputFrame{MakeTouch(TouchPhase::Began, p), {}, {}}, {}, false, false});
    s.frames.push_back({InputFrame{MakeTouch(TouchPhase::Ended, p), {}, {}}, {}, false, false});
}

void InputSimulator::Drag(Vector2 from, Vector2 to, int frames) {
    // At least one move is queued, which also keeps the division below from being by zero.
    frames = std::max(frames, 1);
    auto& s = state.get();
    s.frames.push_back({InputFrame{MakeTouch(TouchPhase::Began, from), {}, {}}, {}, false, false});
    for (int i = 1; i <= frames; ++i) {
        // From x 0 to 100 over 4 frames, the moves are at 25, 50, 75 and 100, making six frames
        // with press and release. The last move is already at the end point, so the release has no
        // movement.
        Vector2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        s.frames.push_back({InputFrame{MakeTouch(TouchPhase::Moved, p), {}, {}}, {}, false, false});
    }
    s.frames.push_back({InputFrame{MakeTouch(TouchPhase::Ended, to), {}, {}}, {}, false, false});
}

void InputSimulator::PressKey(KeyCode key) {
    Queued q;
    q.frame.keys.push_back(key);
    state->frames.push_back(std::move(q));
}

void InputSimulator::TypeText(const std::string& text) {
    Queued q;
    q.frame.text = text;
    state->frames.push_back(std::move(q));
}

void InputSimulator::Queue(InputFrame frame) { state->frames.push_back({std::move(frame), {}, false, false}); }

int InputSimulator::pendingFrames() { return static_cast<int>(state->frames.size()); }
void InputSimulator::Clear() { state->frames.clear(); }

InputFrame InputSimulator::NextFrame() {
    auto& s = state.get();
    if (s.frames.empty()) return {};
    Queued q = std::move(s.frames.front());
    s.frames.pop_front();
    InputFrame out = std::move(q.frame);
    if (!out.touch) return out;
    Touch& t = *out.touch;
    if (q.aimed) {
        GameObject* target = q.aim.get();
        auto at = target ? Centre(*target) : std::nullopt;
        // The target is gone or can't be located any more: the touch is dropped, and clearing
        // pressLanded makes the release that follows drop out too.
        if (!at) {
            s.pressLanded = false;
            out.touch.reset();
            return out;
        }
        t.position = *at;
    } else if (q.follow) {
        if (!s.pressLanded) {
            out.touch.reset();
            return out;
        }
        t.position = s.lastPosition;
    }
    // A press starts a new movement, so its delta is zero rather than the jump from the previous
    // touch. The delta must be taken before lastPosition is overwritten.
    t.deltaPosition = t.phase == TouchPhase::Began ? Vector2{} : t.position - s.lastPosition;
    s.lastPosition = t.position;
    if (t.phase == TouchPhase::Began) s.pressLanded = true;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) s.pressLanded = false;
    return out;
}

}  // namespace engine
