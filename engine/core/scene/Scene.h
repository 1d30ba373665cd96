#pragma once
// A loaded scene: the root objects it owns. The persistent scene (build index -1) holds the
// objects marked to survive scene loads.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/GameObject.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, std::string path, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }
    int handle() const { return handle_; }

    GameObject& CreateObject(const std::string& name);
    // In hierarchy order. A deque, so that unloading or destroying roots front first stays linear.
    const std::deque<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    // A root object by name, or a descendant by a "root/child" path.
    GameObject* Find(const std::string& path) const;

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneManager;
    friend void DontDestroyOnLoad(GameObject& go);

    // Moving roots between scenes.
    std::unique_ptr<GameObject> TakeRoot(GameObject* go);
    void AddRoot(std::unique_ptr<GameObject> go, int index = -1);

    std::string name_, path_;
    int buildIndex_;
    int handle_;
    bool loaded_ = true;
    std::deque<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
