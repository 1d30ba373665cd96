#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "engine/media/Camera.h"
#include "engine/media/Collider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/Input.h"
#include "engine/ui/widgets/Mask.h"
#include "engine/ui/PerEngine.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {

PerEngine<EventSystem> instance;

struct WalkContext {
    const Canvas* canvas = nullptr;  // nearest enabled canvas
    bool raycaster = false;
    int layer = 0, order = 0;
};

bool Inside(RectTransform& rt, Vector2 p) { return rt.rect().Contains(rt.InverseTransformPoint(Vector3{p}).xy()); }

// Canvas groups and masks from the graphic upwards, up to a canvas that overrides sorting.
bool RaycastAllowed(const GameObject& go, Vector2 p) {
    bool ignoreParents = false;
    for (const GameObject* o = &go; o; o = o->parent()) {
        const UiNode& node = UiParts::Of(*o);
        if (!node.hasCanvasPart) continue;
        bool stop = false;
        for (auto& part : node.parts) {
            if (!part.component->enabled()) continue;
            if (part.canvas) {
                if (part.canvas->overrideSorting) stop = true;
            } else if (CanvasGroup* group = part.canvasGroup) {
                if (!ignoreParents) {
                    if (!group->blocksRaycasts) return false;
                    if (group->ignoreParentGroups) ignoreParents = true;
                }
            } else if (part.mask) {
                if (node.rect && !Inside(*node.rect, p)) return false;
            }
        }
        if (stop) break;
    }
    return true;
}

// A point in the parent's space seen in the object's own local space.
Vector2 ToLocal(const Transform& t, Vector2 p) {
    Vector2 v = p - t.localPosition.xy();
    float deg = t.localEulerAngles.z;
    if (deg != 0.f) {
        double r = -deg * std::numbers::pi / 180.0;
        float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
        v = {v.x * c - v.y * s, v.x * s + v.y * c};
    }
    auto div = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {div(v.x, t.localScale.x), div(v.y, t.localScale.y)};
}

// Down the tree with the point in each parent's space and each parent's rectangle, so every
// object costs the same whatever its depth.
void Walk(GameObject& go, WalkContext ctx, Vector2 pointInParent, const Rect& parentRect, Vector2 screenPoint,
          int& depth, std::vector<RaycastResult>& out) {
    if (!go.activeSelf() || go.isDestroying()) return;
    const UiNode& node = UiParts::Of(go);
    RectTransform* rt = node.rect;
    Rect own{};
    if (rt) {
        rt->RefreshWithin(parentRect);
        own = rt->RectWithin(parentRect);
    }
    Vector2 local = ToLocal(go.transform(), pointInParent);
    for (auto& part : node.parts) {
        Canvas* canvas = part.canvas;
        if (!canvas) continue;
        if (!canvas->enabled()) return;  // a disabled canvas hides its subtree
        ctx.canvas = canvas;
        ctx.raycaster = false;
        for (auto& r : node.parts)
            if (r.raycaster && r.component->enabled()) ctx.raycaster = true;
        const Canvas& sorting = canvas->sortingCanvas();
        ctx.layer = sorting.sortingLayerIndex();
        ctx.order = sorting.sortingOrder;
        break;
    }
    if (ctx.canvas && rt) {
        bool inside = own.Contains(local);
        for (auto& part : node.parts) {
            Graphic* g = part.graphic;
            if (!g || !g->enabled()) continue;
            int d = depth++;
            if (!ctx.raycaster || !g->raycastTarget || !inside || !RaycastAllowed(go, screenPoint)) continue;
            RaycastResult r;
            r.gameObject = &go;
            r.graphic = g;
            r.sortingLayer = ctx.layer;
            r.sortingOrder = ctx.order;
            r.depth = d;
            r.screenPosition = screenPoint;
            out.push_back(std::move(r));
        }
    }
    for (size_t i = 0; i < go.children().size(); ++i)
        Walk(*go.children()[i], ctx, local, own, screenPoint, depth, out);
}

void PressWorld(Vector2 screenPoint) {
    Camera* camera = Camera::main();
    if (!camera) return;
    Vector3 world = camera->ScreenToWorldPoint(Vector3{screenPoint});
    if (Collider2D* collider = Collider2D::TopAt(world.xy())) collider->Press();
}

GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::current() { return instance.get(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 p) {
    std::vector<RaycastResult> hits;
    auto* e = Engine::Current();
    if (!e) return hits;
    int depth = 0;
    for (Scene* s : e->loadedScenes())
        for (size_t i = 0; i < s->rootObjects().size(); ++i) Walk(*s->rootObjects()[i], {}, p, Rect{}, p, depth, hits);
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
    return hits;
}

GameObject* EventSystem::Raycast(Vector2 p) {
    auto hits = RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selecting_) {
        Debug::LogError("Attempting to select " + (go ? go->name() : std::string("nothing")) +
                        " while already selecting an object.");
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    BaseEventData data;
    ExecuteEvents::Execute(selected_.get(), data, &IDeselectHandler::OnDeselect);
    selected_ = go;
    ExecuteEvents::Execute(go, data, &ISelectHandler::OnSelect);
    selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto* p = pointer(pointerId);
    return p && p->pointerEnter.get();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::Process() {
    if (GameObject* sel = selected_.get()) {
        BaseEventData data;
        ExecuteEvents::Execute(sel, data, &IUpdateSelectedHandler::OnUpdateSelected);
    }
    for (int i = 0; i < Input::touchCount(); ++i) ProcessTouch(Input::GetTouch(i));
}

void EventSystem::ProcessTouch(const Touch& touch) {
    bool pressed = touch.phase == TouchPhase::Began;
    bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    auto it = pointers_.find(touch.fingerId);
    if (it == pointers_.end()) {
        if (!pressed) return;  // a touch that began elsewhere
        it = pointers_.emplace(touch.fingerId, PointerEventData{}).first;
        it->second.pointerId = touch.fingerId;
        it->second.position = touch.position;
    }
    PointerEventData& ev = it->second;
    ev.Reset();
    ev.delta = pressed ? Vector2{} : touch.position - ev.position;
    ev.position = touch.position;
    auto hits = RaycastAll(ev.position);
    ev.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    // A press that no UI takes reaches the world: the top 2D collider under it.
    if (pressed && hits.empty()) PressWorld(ev.position);
    ProcessPress(ev, pressed, released);
    if (released) {
        pointers_.erase(it);
        return;
    }
    HandlePointerExitAndEnter(ev, ev.pointerCurrentRaycast.gameObject.get());
    ProcessDrag(ev);
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver) {
    GameObject* handler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (handler != selected_.get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& ev, bool pressed, bool released) {
    // Re-read after each event: a handler may destroy what was hit.
    auto over = [&ev] { return ev.pointerCurrentRaycast.gameObject.get(); };
    if (pressed) {
        ev.eligibleForClick = true;
        ev.delta = {};
        ev.dragging = false;
        ev.useDragThreshold = true;
        ev.pressPosition = ev.position;
        ev.pointerPressRaycast = ev.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over());
        if (ev.pointerEnter.get() != over()) HandlePointerExitAndEnter(ev, over());
        Ref<GameObject> newPressed = ExecuteEvents::ExecuteHierarchy(over(), ev, &IPointerDownHandler::OnPointerDown);
        Ref<GameObject> newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over());
        if (!newPressed) newPressed = newClick;
        float now = Time::unscaledTime();
        if (newPressed && newPressed.get() == ev.lastPress.get()) {
            ev.clickCount = now - ev.clickTime < 0.3f ? ev.clickCount + 1 : 1;
        } else {
            ev.clickCount = 1;
        }
        ev.clickTime = now;
        ev.pointerPress = newPressed;
        ev.rawPointerPress = over();
        ev.pointerClick = newClick;
        ev.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over());
        ExecuteEvents::Execute(ev.pointerDrag.get(), ev, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        ExecuteEvents::Execute(ev.pointerPress.get(), ev, &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over());
        if (ev.pointerClick.get() && ev.pointerClick.get() == clickHandler && ev.eligibleForClick)
            ExecuteEvents::Execute(ev.pointerClick.get(), ev, &IPointerClickHandler::OnPointerClick);
        if (ev.pointerDrag.get() && ev.dragging) ExecuteEvents::ExecuteHierarchy(over(), ev, &IDropHandler::OnDrop);
        ev.eligibleForClick = false;
        ev.lastPress = ev.pointerPress;
        ev.pointerPress = nullptr;
        ev.rawPointerPress = nullptr;
        ev.pointerClick = nullptr;
        if (ev.pointerDrag.get() && ev.dragging)
            ExecuteEvents::Execute(ev.pointerDrag.get(), ev, &IEndDragHandler::OnEndDrag);
        ev.dragging = false;
        ev.pointerDrag = nullptr;
        // A finger that lifts leaves whatever it was over.
        HandlePointerExitAndEnter(ev, nullptr);
    }
}

void EventSystem::ProcessDrag(PointerEventData& ev) {
    GameObject* drag = ev.pointerDrag.get();
    if (!ev.IsPointerMoving() || !drag) return;
    if (!ev.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        if (!ev.useDragThreshold || (ev.pressPosition - ev.position).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute(drag, ev, &IBeginDragHandler::OnBeginDrag);
            ev.dragging = true;
        }
    }
    if (!ev.dragging) return;
    if (GameObject* press = ev.pointerPress.get(); press != ev.pointerDrag.get()) {
        ExecuteEvents::Execute(press, ev, &IPointerUpHandler::OnPointerUp);
        ev.eligibleForClick = false;
        ev.pointerPress = nullptr;
        ev.rawPointerPress = nullptr;
    }
    if (GameObject* d = ev.pointerDrag.get()) ExecuteEvents::Execute(d, ev, &IDragHandler::OnDrag);
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& ev, GameObject* newEnter) {
    Ref<GameObject> target = newEnter;
    if (!newEnter || !ev.pointerEnter.get()) {
        auto hovered = ev.hovered;
        ev.hovered.clear();
        for (auto& h : hovered) ExecuteEvents::Execute(h.get(), ev, &IPointerExitHandler::OnPointerExit);
        if (!target) {
            ev.pointerEnter = nullptr;
            return;
        }
    }
    if (ev.pointerEnter.get() == target.get()) return;
    GameObject* common = FindCommonRoot(ev.pointerEnter.get(), target.get());
    auto chain = [](GameObject* from, GameObject* stop) {
        std::vector<Ref<GameObject>> out;
        for (GameObject* t = from; t && t != stop; t = t->parent()) out.emplace_back(t);
        return out;
    };
    auto leaving = chain(ev.pointerEnter.get(), common);
    auto entering = chain(target.get(), common);
    for (auto& t : leaving) {
        ExecuteEvents::Execute(t.get(), ev, &IPointerExitHandler::OnPointerExit);
        std::erase_if(ev.hovered, [&t](const Ref<GameObject>& h) { return h.get() == t.get() || !h.get(); });
    }
    ev.pointerEnter = target;
    for (auto& t : entering) {
        ExecuteEvents::Execute(t.get(), ev, &IPointerEnterHandler::OnPointerEnter);
        ev.hovered.push_back(t);
    }
}

}  // namespace engine
