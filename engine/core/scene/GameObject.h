#pragma once
// A node of the scene tree: name, active flag, parent and children in sibling order, components.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/scene/Component.h"

namespace engine {

class Scene;
class Transform;
struct Prefab;

class GameObject : public Object {
public:
    ~GameObject() override;

    // Adds a component; outside a scene build it is created (Awake, OnEnable) at once when the
    // object is active in the hierarchy.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        owned->updates_ = detail::kOverridesUpdate<T>;
        owned->lateUpdates_ = detail::kOverridesLateUpdate<T>;
        AttachComponent(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree([&](const GameObject& go) {
            if (found) return false;
            if (!includeInactive && !go.activeInHierarchy()) return false;
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitTree([&](const GameObject& go) {
            if (!includeInactive && !go.activeInHierarchy()) return false;
            for (auto* t : go.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* go = this; go; go = go->parent_)
            if (auto* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Transform& transform() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    GameObject* root();
    // Moves this object under a new parent (nullptr: a root of its scene), keeping or not its world placement.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A direct child by name, or a descendant by a "a/b/c" path.
    GameObject* Find(const std::string& path) const;
    GameObject* FindChild(const std::string& name) const;
    GameObject& CreateChild(const std::string& name);

    Scene* scene() const { return scene_; }
    bool isDestroying() const { return destroying_; }

    // The template this object was instantiated from (null for an object built otherwise).
    const Prefab* builtFrom() const { return builtFrom_.get(); }

    // Pre-order walk; the visitor returns false to skip an object's children.
    void VisitTree(const std::function<bool(const GameObject&)>& visit) const;

    // Replaces the plain transform with a subclass (for example a RectTransform), keeping its state.
    template <class T>
    T& ReplaceTransform() {
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        SwapTransform(std::move(owned));
        return ref;
    }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend GameObject& Instantiate(const Prefab& prefab, GameObject* parent);
    friend GameObject& Instantiate(const GameObject& original, GameObject* parent);
    explicit GameObject(std::string name, Scene* scene);

    void AttachComponent(std::unique_ptr<Component> component);
    void SwapTransform(std::unique_ptr<Transform> transform);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromParent();
    // Tells every transform of the subtree that its place in the tree changed.
    void NotifyHierarchyTree();

    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    bool activeSelf_ = true;
    bool destroying_ = false;
    std::shared_ptr<const Prefab> builtFrom_;
};

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
