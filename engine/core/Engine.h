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
#include "engine/core/scene/GameObject.h"
#include "engine/core/scene/Scene.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/ServiceTable.h"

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

// Builds the prefab's tree under parent (or as a root of the active scene); created as a scene is.
GameObject& Instantiate(const Prefab& prefab, GameObject* parent = nullptr);
// A copy of an object instantiated from a template (as the template builds it, named after the
// original with "(Clone)", active as the original is); an object built otherwise cannot be copied:
// the error is logged and an empty object stands in.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
// Deferred to the end of the frame, or the first frame end after delaySeconds of scaled time.
void Destroy(Object* obj, float delaySeconds = 0.f);
void DestroyImmediate(Object* obj);

class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return current_; }
    static Engine& Get();

    const EngineConfig& config() const { return config_; }

    // Per-run services (see ServiceTable), made on first use. The teardown (Quit, or the destructor)
    // ends them after every scene has been unloaded, every routine stopped and every waiting task
    // dropped, the last made first; the engine's own (the clocks) last, when the engine is destroyed.
    template <class T>
    T& Service() {
        return services_.Get<T>();
    }
    template <class T>
    T* FindService() const {
        return services_.Find<T>();
    }
    ServiceTable& services() { return services_; }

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

    // Runs fn in every frame's phase, in the order added, until removed.
    int AddSystem(FramePhase phase, std::function<void()> fn);
    void RemoveSystem(int id);

    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    std::vector<Scene*> loadedScenes();

private:
    // Lifecycle services for game objects, components, the scene manager and the free functions.
    friend class GameObject;
    friend class Component;
    friend class SceneManager;
    friend GameObject& Instantiate(const Prefab& prefab, GameObject* parent);
    friend GameObject& Instantiate(const GameObject& original, GameObject* parent);
    friend void Destroy(Object* obj, float delaySeconds);
    friend void DestroyImmediate(Object* obj);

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
    void QueueLoad(const std::string& name, std::shared_ptr<AsyncOperation> op);
    bool KnowsScene(const std::string& name) const;  // registered, or on the build list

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
    void TearDown();

    // Components in the order they were attached; one that goes leaves a hole until compaction.
    struct Roster {
        std::vector<Component*> items;
        size_t holes = 0;
        void Add(Component& c, size_t& slot);
        void Remove(Component& c, size_t& slot);
        void Compact(size_t Component::*slot);
    };

    static inline Engine* current_ = nullptr;
    EngineConfig config_;
    ServiceTable services_;
    size_t ownServices_ = 0;  // the first services made, which outlive the teardown
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Roster registry_;     // every component
    Roster updaters_;     // those whose class overrides Update
    Roster lateUpdaters_; // those whose class overrides LateUpdate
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
        bool removed = false;
    };
    std::vector<std::unique_ptr<System>> systems_;  // stable while a system adds another
    int systemWalks_ = 0;
    int nextSystem_ = 1;
    bool quit_ = false;
    double lastPrefsSave_ = 0;
    double lastPrefsSaveWall_ = 0;
    bool tornDown_ = false;

    // Scene manager state.
    std::vector<std::string> buildList_;
    std::vector<std::pair<std::string, SceneBuilder>> builders_;
    int asyncLoadFrames_ = 2;
    Event<Scene&> sceneLoaded_, sceneUnloaded_;
};

// Free functions in the engine's style.
GameObject& CreateGameObject(const std::string& name);
inline void Destroy(Object& obj, float delaySeconds = 0.f) { Destroy(&obj, delaySeconds); }
// Marks a root object to survive scene loads (it moves to the persistent scene).
void DontDestroyOnLoad(GameObject& go);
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
