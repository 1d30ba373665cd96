/*
 * Owns the root objects of a scene and hands them over when they move. TakeRoot releases a root's
 * owning pointer and AddRoot accepts one, so a root sits in one list at a time.
 */
#include "engine/core/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {
int nextSceneHandle = 1;
}

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex), handle_(nextSceneHandle++) {}

Scene::~Scene() { roots_.clear(); }

GameObject& Scene::CreateObject(const std::string& name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(name, this));
    GameObject& ref = *owned;
    roots_.push_back(std::move(owned));
    return ref;
}

GameObject* Scene::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != first) continue;
        if (slash == std::string::npos) return r.get();
        // Roots may share a name, so a failed search below one goes on to the next root of that
        // name.
        if (auto* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* go) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [go](auto& p) { return p.get() == go; });
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

void Scene::AddRoot(std::unique_ptr<GameObject> go, int index) {
    go->parent_ = nullptr;
    go->SetSceneRecursive(this);
    // A negative or too large index appends: with three roots, -1 and 3 both put the object last,
    // while 0 puts it first.
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(std::move(go));
    else
        roots_.insert(roots_.begin() + index, std::move(go));
}

}  // namespace engine
