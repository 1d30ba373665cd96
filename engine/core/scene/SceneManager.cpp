/*
 * Offers a static front to scene state that lives in the engine: the build list, the registered
 * builders, the loaded scenes and the load events. Load requests are checked here and then queued
 * with Engine::QueueLoad; requests by index are first turned into a name and follow the same path.
 * Every call goes through Engine::Get(), so nothing is stored in this class.
 */
#include "engine/core/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {

void SceneManager::SetBuildList(std::vector<std::string> paths) { Engine::Get().buildList_ = std::move(paths); }

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Engine::Get().buildList_.size()); }

std::string SceneManager::GetScenePathByBuildIndex(int index) {
    auto& list = Engine::Get().buildList_;
    // A bad index gives an empty string rather than an error; the loaders check the range
    // themselves so that they can log it.
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)];
}

// Drops the folders and the last extension: "levels/intro.v2.scene" becomes "intro.v2". Cutting
// the folders first keeps a dot in a folder name from being taken for the extension.
std::string SceneManager::NameFromPath(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

int SceneManager::BuildIndexByName(const std::string& name) {
    auto& list = Engine::Get().buildList_;
    // Accepts either the full listed path or the bare name. When several entries match, the lowest
    // index wins.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == name || NameFromPath(list[i]) == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    auto& b = Engine::Get().builders_;
    auto it = std::find_if(b.begin(), b.end(), [&](auto& p) { return p.first == name; });
    // Registering a name again replaces its builder in place, so each name has one entry.
    if (it != b.end())
        it->second = std::move(builder);
    else
        b.emplace_back(name, std::move(builder));
}

Scene& SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }

Scene* SceneManager::GetSceneByName(const std::string& name) {
    for (Scene* s : Engine::Get().loadedScenes())
        if (s->name() == name) return s;
    return nullptr;
}

std::vector<Scene*> SceneManager::GetLoadedScenes() { return Engine::Get().loadedScenes(); }
Scene& SceneManager::PersistentScene() { return Engine::Get().persistentScene(); }

namespace {
std::string NameOfIndex(int index) {
    return SceneManager::NameFromPath(SceneManager::GetScenePathByBuildIndex(index));
}
}  // namespace

void SceneManager::LoadScene(const std::string& name) {
    // An unknown name is refused here, before anything is queued.
    if (!Engine::Get().KnowsScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // The null operation marks a request whose progress nobody follows.
    Engine::Get().QueueLoad(name, nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Cannot load scene: invalid scene build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(NameOfIndex(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Engine::Get().KnowsScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        // Callers get null for a refused load, so they must test the result before using it.
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The queue entry and the caller are given the same operation object, which is how the caller
    // can follow the load.
    Engine::Get().QueueLoad(name, op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Debug::LogError("Cannot load scene: invalid scene build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(NameOfIndex(buildIndex));
}

// Negative counts are raised to 0.
void SceneManager::SetAsyncLoadFrames(int frames) { Engine::Get().asyncLoadFrames_ = std::max(0, frames); }

Event<Scene&>& SceneManager::sceneLoaded() { return Engine::Get().sceneLoaded_; }
Event<Scene&>& SceneManager::sceneUnloaded() { return Engine::Get().sceneUnloaded_; }

}  // namespace engine
