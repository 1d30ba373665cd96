#pragma once
// The build list, scene data registered as builder functions, and scene loading.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/tasks/AsyncOperation.h"
#include "engine/core/tasks/Event.h"

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    // The build list: scene paths by build index ("Assets/Scenes/TitleScene.unity").
    static void SetBuildList(std::vector<std::string> paths);
    static int sceneCountInBuildSettings();
    static std::string GetScenePathByBuildIndex(int index);
    // The file name of a path without its extension.
    static std::string NameFromPath(const std::string& path);
    static int BuildIndexByName(const std::string& name);

    // Scene data: what the scene holds, built when it loads. Keyed by scene name.
    static void Register(const std::string& name, SceneBuilder builder);

    static Scene& GetActiveScene();
    static Scene* GetSceneByName(const std::string& name);
    // Loaded scenes, the persistent one last.
    static std::vector<Scene*> GetLoadedScenes();
    static Scene& PersistentScene();

    // Replaces the active scene at the start of the next frame.
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    // Loads over a few frames; activates (replacing the active scene) when loaded.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // Frames an asynchronous load takes before it activates (tests may change it).
    static void SetAsyncLoadFrames(int frames);

    static Event<Scene&>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();
};

}  // namespace engine
