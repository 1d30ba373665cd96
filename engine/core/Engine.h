#pragma once
// The engine: the frame loop, the object lifecycle and the scenes.
//
// Frame order: scene loads, pending Starts, input systems, Update, task continuations,
// routines waiting for a frame, seconds or a condition, LateUpdate, tweens, end-of-frame waits,
// deferred destruction, frame-end systems (settings flush).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

struct EngineConfig {
    ApplicationConfig app;
    double fixedDeltaTime = 1.0 / 60.0;  // frame time of Step() without an argument
    bool logToFile = true;               // tavrek.log in the log folder
    std::string logPath;                 // the log folder; empty: the data folder
};

enum class FramePhase { BeforeUpdate, AfterLateUpdate, FrameEnd };

// A template that builds an object tree (what an editor prefab holds).
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    static Engine& Get();

    const EngineConfig& config() const { return config_; }

    // Loads the scene at this build index at once (its objects are created in the call).
    void Start(int buildIndex = 0);
    void Step();
    void Step(double unscaledDelta);
    // OnApplicationQuit for every object, then every scene is unloaded.
    void Quit();
    bool hasQuit() const { return quit_; }

    void SetApplicationPaused(bool paused);
    void SetApplicationFocused(bool focused);
    void SendLowMemory();

    int AddSystem(FramePhase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    // Lifecycle services used by GameObject and the free functions below.
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    void OnComponentAttached(Component& c);
    void OnActiveChanged(GameObject& go, bool wasActiveInHierarchy);
    void OnComponentEnabledChanged(Component& c);
    void ScheduleDestroy(Object& obj, float delaySeconds);
    void DestroyNow(GameObject& go);
    void DestroyNow(Component& c);
    void Unregister(Component& c);

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    std::vector<Scene*> loadedScenes();

    // Scene manager state.
    std::vector<std::string> buildList;
    std::vector<std::pair<std::string, SceneBuilder>> builders;
    int asyncLoadFrames = 2;
    Event<Scene&> sceneLoaded, sceneUnloaded;
    void QueueLoad(const std::string& name, std::shared_ptr<AsyncOperation> op);

private:
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void RunScenePhase();
    void RunStarts();
    void RunUpdates(bool late);
    void RunSystems(FramePhase phase);
    void RunDestroys();
    void LoadNow(const std::string& name);
    void UnloadScene(Scene& scene);
    void CompactRegistry();
    void FlushSettings();
    void ForEachLive(const std::function<void(Component&)>& fn);

    EngineConfig config_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> registry_;
    size_t tombstones_ = 0;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> pendingCreation_;
    int buildDepth_ = 0;
    struct PendingDestroy {
        std::shared_ptr<LifeToken> target;
        double due;  // scaled time
    };
    std::vector<PendingDestroy> destroys_;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> op;  // null: synchronous
        int framesLeft = 0;
        int frames = 0;
    };
    std::vector<PendingLoad> loads_;
    struct System {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<System> systems_;
    int nextSystem_ = 1;
    bool quit_ = false;
    double lastPrefsSave_ = 0;
    double lastPrefsSaveWall_ = 0;
    bool tornDown_ = false;
    void TearDown();
};

// Free functions in the engine's style.
GameObject& CreateGameObject(const std::string& name);
void Destroy(Object* obj, float delaySeconds = 0.f);
inline void Destroy(Object& obj, float delaySeconds = 0.f) { Destroy(&obj, delaySeconds); }
void DestroyImmediate(Object* obj);
// Marks a root object to survive scene loads (it moves to the persistent scene).
void DontDestroyOnLoad(GameObject& go);
GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
// True when the object exists and has not been destroyed.
bool IsAlive(const Object* obj);

void VisitLoadedObjects(const std::function<bool(GameObject&)>& visit, bool includeInactive);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitLoadedObjects(
        [&](GameObject& go) {
            if (found) return false;
            for (auto* t : go.GetComponents<T>())
                if (!t->isDestroying()) {
                    found = t;
                    break;
                }
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    VisitLoadedObjects(
        [&](GameObject& go) {
            for (auto* t : go.GetComponents<T>())
                if (!t->isDestroying()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

}  // namespace engine
