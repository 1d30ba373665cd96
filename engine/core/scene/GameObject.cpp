/*
 * Keeps the scene tree consistent: each node is owned by one unique_ptr, held in its parent's
 * children_ or, for a root, in its scene's roots_. Reparenting takes that pointer out of one list
 * and puts it in another, updating parent_ and scene_ on the way. Changes to the tree or to active
 * flags are reported to the transforms first, then to the engine when the object's effective
 * active state differs.
 */
#include "engine/core/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/scene/Transform.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : Object(std::move(name)), scene_(scene) {
    // The transform always sits at index 0, and transform() casts that entry without a check, so
    // nothing may be inserted before it.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
    // The transform takes part in no lifecycle.
    components_[0]->awoken_ = true;
}

GameObject::~GameObject() {
    // Children go first, while this object's own components still exist. Left to member order,
    // components_ would be destroyed first, being declared after children_.
    children_.clear();
    components_.clear();
}

Transform& GameObject::transform() const { return static_cast<Transform&>(*components_[0]); }

// The engine is told last, when the component already knows its object and is in the list. The
// reference c stays valid after the move because only the pointer changes hands.
void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    components_.push_back(std::move(component));
    transform().OnHierarchyChanged();
    if (auto* e = Engine::Current()) e->OnComponentAttached(c);
}

void GameObject::SwapTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    // The state must be copied before slot 0 is overwritten, since that assignment destroys the
    // old transform. Plain references to the old one dangle afterwards.
    t->CopyFrom(transform());
    t->awoken_ = true;
    components_[0] = std::move(t);
    transform().OnHierarchyChanged();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* go = this; go; go = go->parent_)
        if (!go->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Taken before the flag changes, for comparison below. Under an inactive parent both readings
    // are false, so the flag flips without OnActiveChanged.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    transform().OnHierarchyChanged();
    if (auto* e = Engine::Current(); e && was != activeInHierarchy()) e->OnActiveChanged(*this, was);
}

GameObject* GameObject::root() {
    GameObject* go = this;
    while (go->parent_) go = go->parent_;
    return go;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

namespace {
// Sibling lists: a parent's children (a vector) or a scene's roots (a deque).
template <class List>
int IndexIn(const List& list, const GameObject* go) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return 0;
}

// Moves the entry at from to to (clamped); false when it stays where it was.
template <class List>
bool MoveWithin(List& list, int from, int to) {
    // With entries A, B, C, moving from 0 to 9 clamps to 2 and gives B, C, A. The index is the
    // final position, because the insert happens after the erase.
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return false;
    auto owned = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    return true;
}
}  // namespace

int GameObject::GetSiblingIndex() const {
    return parent_ ? IndexIn(parent_->children_, this) : IndexIn(scene_->roots_, this);
}

void GameObject::SetSiblingIndex(int index) {
    bool moved = parent_ ? MoveWithin(parent_->children_, GetSiblingIndex(), index)
                         : MoveWithin(scene_->roots_, GetSiblingIndex(), index);
    // A changed sibling order is announced to this object's whole subtree, but only when the entry
    // really moved.
    if (moved) NotifyHierarchyTree();
}

void GameObject::SetAsLastSibling() {
    size_t count = parent_ ? parent_->children_.size() : scene_->roots_.size();
    SetSiblingIndex(static_cast<int>(count) - 1);
}

// Hands the owning pointer to the caller, who must store it again, or the object and its subtree
// are destroyed. scene_ is left as it was, which SetParent relies on when it makes the object a
// root.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
        if (it == list.end()) return nullptr;
        auto owned = std::move(*it);
        list.erase(it);
        parent_->transform().OnHierarchyChanged();
        parent_ = nullptr;
        return owned;
    }
    return scene_ ? scene_->TakeRoot(this) : nullptr;
}

void GameObject::NotifyHierarchyTree() {
    transform().OnHierarchyChanged();
    for (auto& c : children_) c->NotifyHierarchyTree();
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Walks up from the new parent. Meeting this object on the way means the move would close a
    // loop, and the parent walks elsewhere would never end.
    for (GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Debug::LogError("SetParent: an object cannot become a child of itself or its descendants");
            return;
        }
    }
    // Position and active state must be read while the old parent chain is still in place.
    Vector3 world = transform().position();
    bool was = activeInHierarchy();
    auto owned = DetachFromParent();
    if (!owned) return;
    if (newParent) {
        parent_ = newParent;
        // The new parent may belong to another scene, so the whole subtree takes over its scene.
        SetSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(owned));
    } else {
        // AddRoot clears parent_ and, given no index, appends the object after the existing roots.
        scene_->AddRoot(std::move(owned));
    }
    if (worldPositionStays) transform().SetPosition(world);
    if (newParent) newParent->transform().OnHierarchyChanged();
    NotifyHierarchyTree();
    if (auto* e = Engine::Current(); e && was != activeInHierarchy()) e->OnActiveChanged(*this, was);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(const std::string& path) const {
    const GameObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        // For "a/b" the first pass finds the slash at 1, looks up "a" and sets start to 2; the
        // second finds no slash, looks up "b" and stops. A missing part makes cur null and ends
        // the loop.
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        cur = cur->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(cur);
}

GameObject& GameObject::CreateChild(const std::string& name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, scene_));
    owned->parent_ = this;
    GameObject& ref = *owned;
    children_.push_back(std::move(owned));
    transform().OnHierarchyChanged();
    return ref;
}

void GameObject::VisitTree(const std::function<bool(const GameObject&)>& visit) const {
    if (!visit(*this)) return;
    // Indexing reads the size afresh each time, so a child appended during the walk does not
    // invalidate it as it would an iterator.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->VisitTree(visit);
}

}  // namespace engine
