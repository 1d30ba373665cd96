#pragma once
// A behaviour attached to a game object, with the engine's lifecycle callbacks.
//
//   struct Spinner : engine::Component {
//       engine::Ref<engine::Transform> target;  // wired by the scene data before Awake
//       void Awake() override { ... }
//       void Update() override { ... }
//   };
//   auto& spinner = go.AddComponent<Spinner>();
//
// The callbacks, in the order they arrive (each runs inside Guard: an exception is logged and the
// frame goes on):
//   Awake      once, when the component is created: at AddComponent outside a scene or prefab build
//              (when its object is active in the hierarchy), else when the build ends, in the order
//              the components were added, so fields set by the build are in place and every Awake of
//              a scene runs before any Start. An inactive object's components are created on its
//              first activation. Anything may be called here: GetComponent, AddComponent, StartRoutine
//              (on an active object), Destroy (deferred: the rest of Awake still runs).
//   OnEnable   right after Awake, and whenever the component or its object becomes enabled again.
//   Start      once, in the frame loop's next Start phase (so before the component's first Update),
//              provided it is still enabled, active and not being destroyed.
//   Update     every frame once started, while enabled and active. Only classes that override it
//              are visited, so an empty component costs nothing per frame.
//   LateUpdate every frame after Update, task continuations and routine waits (same rules).
//   OnApplicationPause, OnApplicationFocus, OnLowMemory, OnApplicationQuit
//              when the host reports them, to every enabled component in creation order.
//   OnDisable  when the component or its object is disabled, and before OnDestroy. Deactivating an
//              object stops the routines of its components.
//   OnDestroy  when destroyed, if Awake ran. Destroy(obj) is deferred to the end of the frame (or the
//              first frame end after its delay); DestroyImmediate and scene unloads destroy at once.
//              The routines stop and OnDisable runs first; destroying an object calls OnDisable on
//              every component of its tree, then OnDestroy on each, then frees the tree.
#include <string>
#include <type_traits>

#include "engine/core/scene/Object.h"
#include "engine/core/tasks/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const override;
    void SetName(std::string name) override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Starts a frame-stepped routine owned by this component; its first step runs inside the call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Lifecycle callbacks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}

    // Engine bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool isDestroying() const { return destroying_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    bool updates_ = false;      // its class overrides Update
    bool lateUpdates_ = false;  // its class overrides LateUpdate
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    size_t registrySlot_ = kNoSlot;  // places in the engine's lists
    size_t updateSlot_ = kNoSlot;
    size_t lateUpdateSlot_ = kNoSlot;
};

namespace detail {
// Whether T (or a base between it and Component) overrides the callback; when that cannot be told
// (an overload set), it counts as overriding.
template <class T>
constexpr bool kOverridesUpdate =
    !requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
template <class T>
constexpr bool kOverridesLateUpdate =
    !requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
}  // namespace detail

}  // namespace engine

// Component's template members are defined there, once GameObject is complete.
#include "engine/core/scene/GameObject.h"
