#include "engine/core/Engine.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/tasks/MainThread.h"
#include "engine/core/scene/ObjectsRevision.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/Resources.h"
#include "engine/core/tasks/Routine.h"
#include "engine/core/tasks/Task.h"
#include "engine/core/time/Time.h"
#include "engine/core/time/WallClock.h"
#include "engine/io/DataFolder.h"
#include "engine/core/scene/Transform.h"

namespace engine {
namespace {
constexpr size_t kFetchAhead = 8;

template <void (Component::*Callback)()>
void Call(Component& c, const char* what) {
    Guard(what, [&] { (c.*Callback)(); });
}

uint64_t objectsRevision = 1;

// The wall clock in seconds (virtual in tests and replays).
double WallSeconds() { return static_cast<double>(WallClock::UtcNow().Ticks()) / TimeSpan::TicksPerSecond; }
}  // namespace

uint64_t ObjectsRevision() { return objectsRevision; }
void detail::BumpObjectsRevision() { ++objectsRevision; }

Engine::Engine(EngineConfig config) : config_(std::move(config)) {
    if (current_) throw std::logic_error("only one engine may run at a time");
    current_ = this;
    detail::BumpObjectsRevision();
    // The clocks first: the engine's own service, ended last.
    Time::Reset();
    ownServices_ = services_.size();
    Application::Configure(config_.app);
    std::error_code ec;
    if (!config_.app.dataPath.empty()) std::filesystem::create_directories(config_.app.dataPath, ec);
    if (!config_.app.cachePath.empty()) std::filesystem::create_directories(config_.app.cachePath, ec);
    lastPrefsSaveWall_ = WallSeconds();
    const std::string& logFolder = config_.logPath.empty() ? config_.app.dataPath : config_.logPath;
    if (config_.logToFile && !logFolder.empty()) {
        std::filesystem::create_directories(logFolder, ec);
        Debug::SetLogFile(DataFolder::File(logFolder, DataFolder::kLogFile).string());
    }
    if (!config_.app.contentPath.empty()) Resources::SetContentRoot(config_.app.contentPath);
    if (!config_.app.dataPath.empty()) Prefs::Open(config_.app.dataPath);
    active_ = std::make_unique<Scene>("Untitled", "", -2);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", "", -1);
}

Engine::~Engine() {
    TearDown();
    services_.Clear();
    Debug::SetLogFile("");
    current_ = nullptr;
}

Engine& Engine::Get() {
    if (!current_) throw std::logic_error("no engine is running");
    return *current_;
}

void Engine::TearDown() {
    if (tornDown_) return;
    tornDown_ = true;
    loads_.clear();
    // Waiting task frames go while the components they belong to still exist; then those that
    // the destruction callbacks started.
    DestroyPendingTasks();
    UnloadScene(*active_);
    UnloadScene(*persistent_);
    RoutineScheduler::Clear();
    DestroyPendingTasks();
    MainThread::Clear();
    services_.Clear(ownServices_);
    DestroyPendingTasks();  // what ending the services cancelled
    for (auto& s : systems_) s->removed = true;  // a system may be running: it goes after its walk
    if (systemWalks_ == 0) systems_.clear();
    Prefs::Close();
}

std::vector<Scene*> Engine::loadedScenes() { return {active_.get(), persistent_.get()}; }

// ---- frame loop -------------------------------------------------------------

void Engine::Start(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Debug::LogError("Engine start: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    LoadNow(SceneManager::NameFromPath(buildList_[static_cast<size_t>(buildIndex)]));
}

void Engine::Step() { Step(config_.fixedDeltaTime); }

void Engine::Step(double unscaledDelta) {
    if (tornDown_) return;
    Time::Advance(unscaledDelta);
    WallClock::Advance(unscaledDelta);
    RunScenePhase();
    RunStarts();
    RunSystems(FramePhase::BeforeUpdate);
    RunUpdates(false);
    MainThread::RunDue();
    RoutineScheduler::RunFrameWaits();
    RunUpdates(true);
    RunSystems(FramePhase::AfterLateUpdate);
    RoutineScheduler::RunEndOfFrameWaits();
    RunDestroys();
    RunSystems(FramePhase::FrameEnd);
    FlushSettings();
    CompactRegistry();
}

void Engine::RunScenePhase() {
    auto loads = std::move(loads_);
    loads_.clear();
    std::vector<PendingLoad> keep;
    for (auto& l : loads) {
        if (!l.op) {
            LoadNow(l.name);
            continue;
        }
        if (l.framesLeft > 0) {
            --l.framesLeft;
            l.op->SetProgress(0.9f * static_cast<float>(l.frames - l.framesLeft) / static_cast<float>(l.frames + 1));
        }
        if (l.framesLeft > 0 || !l.op->allowSceneActivation) {
            if (l.framesLeft == 0) l.op->SetProgress(0.9f);
            keep.push_back(std::move(l));
            continue;
        }
        LoadNow(l.name);
        l.op->Complete();
    }
    loads_.insert(loads_.begin(), std::make_move_iterator(keep.begin()), std::make_move_iterator(keep.end()));
}

void Engine::FlushSettings() {
    // At most once a second of frame time or of wall time; the rest is saved on quit.
    if (!Prefs::IsDirty()) return;
    double wall = WallSeconds();
    if (Time::realtimeSinceStartup() - lastPrefsSave_ < 1.0 && wall - lastPrefsSaveWall_ < 1.0) return;
    lastPrefsSave_ = Time::realtimeSinceStartup();
    lastPrefsSaveWall_ = wall;
    Prefs::SaveIfDirty();
}

void Engine::RunStarts() {
    auto pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->started_ || !c->onEnableCalled_ || c->destroying_) continue;
        c->started_ = true;
        Call<&Component::Start>(*c, "Start");
    }
}

void Engine::RunUpdates(bool late) {
    // Only classes that override the callback are listed; components attached during the walk
    // have not started yet.
    auto& list = late ? lateUpdaters_.items : updaters_.items;
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Components lie apart in memory: fetch a few ahead while this one runs.
        if (const Component* next = i + kFetchAhead < n ? list[i + kFetchAhead] : nullptr) {
            __builtin_prefetch(next);             // its vtable pointer
            __builtin_prefetch(&next->started_);  // its lifecycle flags
        }
        Component* c = list[i];
        if (!c || !c->started_ || !c->onEnableCalled_) continue;
        if (late)
            Call<&Component::LateUpdate>(*c, "LateUpdate");
        else
            Call<&Component::Update>(*c, "Update");
    }
}

void Engine::RunSystems(FramePhase phase) {
    // Systems added during the walk wait for the next frame; removed ones are skipped at once.
    ++systemWalks_;
    size_t n = systems_.size();
    for (size_t i = 0; i < n && i < systems_.size(); ++i) {
        System& s = *systems_[i];
        if (s.phase == phase && !s.removed) Guard("engine system", s.fn);
    }
    if (--systemWalks_ == 0) std::erase_if(systems_, [](const auto& s) { return s->removed; });
}

int Engine::AddSystem(FramePhase phase, std::function<void()> fn) {
    systems_.push_back(std::make_unique<System>(System{nextSystem_, phase, std::move(fn)}));
    return nextSystem_++;
}

void Engine::RemoveSystem(int id) {
    for (auto& s : systems_)
        if (s->id == id) s->removed = true;
    if (systemWalks_ == 0) std::erase_if(systems_, [](const auto& s) { return s->removed; });
}

void Engine::ForEachLive(const std::function<void(Component&)>& fn) {
    size_t n = registry_.items.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = registry_.items[i]; c && c->onEnableCalled_) fn(*c);
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachLive([&](Component& c) { Guard("OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void Engine::SetApplicationFocused(bool focused) {
    ForEachLive([&](Component& c) { Guard("OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void Engine::SendLowMemory() {
    Guard("lowMemory", [] { Application::lowMemory().Invoke(); });
    ForEachLive([&](Component& c) { Call<&Component::OnLowMemory>(c, "OnLowMemory"); });
}

void Engine::Quit() {
    if (quit_) return;
    quit_ = true;
    ForEachLive([&](Component& c) { Call<&Component::OnApplicationQuit>(c, "OnApplicationQuit"); });
    TearDown();
}

// ---- lifecycle ---------------------------------------------------------------

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    buildDepth_ = 0;
    auto pending = std::move(pendingCreation_);
    pendingCreation_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (!c || c->destroying_) continue;
        if (c->gameObject().activeInHierarchy()) ActivateComponent(*c);
    }
}

void Engine::OnComponentAttached(Component& c) {
    detail::BumpObjectsRevision();
    registry_.Add(c, c.registrySlot_);
    if (c.updates_) updaters_.Add(c, c.updateSlot_);
    if (c.lateUpdates_) lateUpdaters_.Add(c, c.lateUpdateSlot_);
    if (building()) {
        pendingCreation_.emplace_back(&c);
        return;
    }
    if (c.gameObject().activeInHierarchy()) ActivateComponent(c);
}

void Engine::ActivateComponent(Component& c) {
    if (c.destroying_ || tornDown_) return;
    // A callback may destroy the component at once: look at it again only while it lives.
    auto life = c.life();
    if (!c.awoken_) {
        c.awoken_ = true;
        Call<&Component::Awake>(c, "Awake");
        if (!life->alive() || c.destroying_ || !c.gameObject().activeInHierarchy()) return;
    }
    if (c.enabled_ && !c.onEnableCalled_) {
        c.onEnableCalled_ = true;
        c.transform().OnHierarchyChanged();
        Call<&Component::OnEnable>(c, "OnEnable");
        if (life->alive() && !c.started_) pendingStarts_.emplace_back(&c);
    }
}

void Engine::DeactivateComponent(Component& c) {
    if (!c.onEnableCalled_) return;
    c.onEnableCalled_ = false;
    c.transform().OnHierarchyChanged();
    Call<&Component::OnDisable>(c, "OnDisable");
}

void Engine::OnActiveChanged(GameObject& go, bool wasActiveInHierarchy) {
    detail::BumpObjectsRevision();
    bool nowActive = go.activeInHierarchy();
    if (nowActive == wasActiveInHierarchy) return;
    // Objects whose own flag is off keep their state: only the subtree that follows the change.
    std::vector<GameObject*> affected;
    go.VisitTree([&](const GameObject& o) {
        if (&o != &go && !o.activeSelf()) return false;
        affected.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    std::vector<Ref<Component>> comps;
    for (auto* o : affected)
        for (auto& c : o->components_)
            if (c.get() != o->components_[0].get()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c) continue;
        if (nowActive) {
            bool pendingCreation = std::any_of(pendingCreation_.begin(), pendingCreation_.end(),
                                               [c](auto& p) { return p.get() == c; });
            if (pendingCreation || !c->gameObject().activeInHierarchy()) continue;
            ActivateComponent(*c);
        } else {
            RoutineScheduler::StopAllOf(c);
            DeactivateComponent(*c);
        }
    }
}

void Engine::OnComponentEnabledChanged(Component& c) {
    if (!c.awoken_ || c.destroying_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_)
        ActivateComponent(c);
    else
        DeactivateComponent(c);
}

void Engine::ScheduleDestroy(Object& obj, float delaySeconds) {
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        if (go->destroying_) return;
    } else if (auto* c = dynamic_cast<Component*>(&obj)) {
        if (c->destroying_) return;
        if (dynamic_cast<Transform*>(c) && c == &c->gameObject().transform()) {
            Debug::LogError("Destroying the transform of '" + c->name() + "' is not permitted");
            return;
        }
    }
    destroys_.push_back({obj.life(), Time::timeAsDouble() + std::max(0.f, delaySeconds)});
}

void Engine::RunDestroys() {
    for (int rounds = 0; rounds < 64 && !destroys_.empty(); ++rounds) {
        // One pass: due entries move out, the rest close up in their order.
        std::vector<PendingDestroy> due;
        double now = Time::timeAsDouble();
        size_t kept = 0;
        for (size_t i = 0; i < destroys_.size(); ++i) {
            if (destroys_[i].due <= now + 1e-9) {
                due.push_back(std::move(destroys_[i]));
            } else {
                if (kept != i) destroys_[kept] = std::move(destroys_[i]);
                ++kept;
            }
        }
        destroys_.erase(destroys_.begin() + static_cast<std::ptrdiff_t>(kept), destroys_.end());
        if (due.empty()) break;
        for (auto& d : due) {
            Object* obj = d.target->object;
            if (!obj) continue;
            if (auto* go = dynamic_cast<GameObject*>(obj))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(obj))
                DestroyNow(*c);
        }
    }
}

void Engine::DestroyNow(Component& c) {
    if (c.destroying_) return;
    c.destroying_ = true;
    detail::BumpObjectsRevision();
    auto life = c.life();
    RoutineScheduler::StopAllOf(&c);
    DeactivateComponent(c);
    if (!life->alive()) return;  // OnDisable destroyed its object
    if (c.awoken_) Call<&Component::OnDestroy>(c, "OnDestroy");
    if (!life->alive()) return;
    GameObject& go = c.gameObject();
    auto& list = go.components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
    go.transform().OnHierarchyChanged();
}

void Engine::DestroyNow(GameObject& go) {
    if (go.destroying_) return;
    detail::BumpObjectsRevision();
    std::vector<GameObject*> tree;
    go.VisitTree([&](const GameObject& o) {
        tree.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    for (auto* o : tree) o->destroying_ = true;
    std::vector<Component*> comps;
    for (auto* o : tree)
        for (auto& c : o->components_)
            if (c.get() != o->components_[0].get()) comps.push_back(c.get());
    for (auto* c : comps) {
        c->destroying_ = true;
        RoutineScheduler::StopAllOf(c);
        DeactivateComponent(*c);
    }
    for (auto* c : comps)
        if (c->awoken_) Call<&Component::OnDestroy>(*c, "OnDestroy");
    auto owned = go.DetachFromParent();
    owned.reset();
}

void Engine::Unregister(Component& c) {
    registry_.Remove(c, c.registrySlot_);
    updaters_.Remove(c, c.updateSlot_);
    lateUpdaters_.Remove(c, c.lateUpdateSlot_);
}

void Engine::CompactRegistry() {
    registry_.Compact(&Component::registrySlot_);
    updaters_.Compact(&Component::updateSlot_);
    lateUpdaters_.Compact(&Component::lateUpdateSlot_);
}

void Engine::Roster::Add(Component& c, size_t& slot) {
    slot = items.size();
    items.push_back(&c);
}

void Engine::Roster::Remove(Component& c, size_t& slot) {
    if (slot < items.size() && items[slot] == &c) {
        items[slot] = nullptr;
        ++holes;
    }
    slot = Component::kNoSlot;
}

void Engine::Roster::Compact(size_t Component::*slot) {
    if (holes < 64 || holes * 2 < items.size()) return;
    std::erase(items, nullptr);
    for (size_t i = 0; i < items.size(); ++i) items[i]->*slot = i;
    holes = 0;
}

// ---- scenes -------------------------------------------------------------------

void Engine::QueueLoad(const std::string& name, std::shared_ptr<AsyncOperation> op) {
    PendingLoad l;
    l.name = name;
    l.op = std::move(op);
    l.frames = l.framesLeft = l.op ? std::max(asyncLoadFrames_, 0) : 0;
    loads_.push_back(std::move(l));
}

bool Engine::KnowsScene(const std::string& name) const {
    bool built = std::any_of(builders_.begin(), builders_.end(), [&](auto& b) { return b.first == name; });
    return built || SceneManager::BuildIndexByName(name) >= 0;
}

void Engine::UnloadScene(Scene& scene) {
    scene.loaded_ = false;
    // Callbacks first, for the whole scene, then the objects go.
    std::vector<Ref<GameObject>> roots;
    for (auto& r : scene.roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (auto* go = r.get()) DestroyNow(*go);
    scene.roots_.clear();
}

void Engine::LoadNow(const std::string& name) {
    auto it = std::find_if(builders_.begin(), builders_.end(), [&](auto& b) { return b.first == name; });
    int index = SceneManager::BuildIndexByName(name);
    if (it == builders_.end() && index < 0) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    std::string path = index >= 0 ? buildList_[static_cast<size_t>(index)] : name;
    auto old = std::move(active_);
    Guard("sceneUnloaded", [&] { sceneUnloaded_.Invoke(*old); });
    UnloadScene(*old);
    old.reset();
    active_ = std::make_unique<Scene>(name, path, index);
    detail::BumpObjectsRevision();
    BeginBuild();
    if (it != builders_.end()) {
        auto builder = it->second;
        Guard("scene build " + name, [&] { builder(*active_); });
    }
    EndBuild();
    Scene& loaded = *active_;
    Guard("sceneLoaded", [&] { sceneLoaded_.Invoke(loaded); });
}

// ---- free functions -----------------------------------------------------------

GameObject& CreateGameObject(const std::string& name) { return Engine::Get().activeScene().CreateObject(name); }

void Destroy(Object* obj, float delaySeconds) {
    if (!obj) return;
    if (auto* e = Engine::Current()) e->ScheduleDestroy(*obj, delaySeconds);
}

void DestroyImmediate(Object* obj) {
    auto* e = Engine::Current();
    if (!obj || !e) return;
    if (auto* go = dynamic_cast<GameObject*>(obj))
        e->DestroyNow(*go);
    else if (auto* c = dynamic_cast<Component*>(obj))
        e->DestroyNow(*c);
}

void DontDestroyOnLoad(GameObject& go) {
    if (go.parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    auto& e = Engine::Get();
    Scene* from = go.scene();
    if (!from || from == &e.persistentScene()) return;
    auto owned = from->TakeRoot(&go);
    if (owned) e.persistentScene().AddRoot(std::move(owned));
}

GameObject& Instantiate(const Prefab& prefab, GameObject* parent) {
    auto& e = Engine::Get();
    e.BeginBuild();
    GameObject& go = parent ? parent->CreateChild(prefab.name + "(Clone)") : e.activeScene().CreateObject(prefab.name + "(Clone)");
    if (prefab.build) Guard("Instantiate " + prefab.name, [&] { prefab.build(go); });
    go.builtFrom_ = std::make_shared<const Prefab>(prefab);
    e.EndBuild();
    return go;
}

GameObject& Instantiate(const GameObject& original, GameObject* parent) {
    auto& e = Engine::Get();
    const std::string name = original.name() + "(Clone)";
    const auto prefab = original.builtFrom_;
    if (!prefab) {
        Debug::LogError("Instantiate: " + original.name() + " was not instantiated from a template");
        return parent ? parent->CreateChild(name) : e.activeScene().CreateObject(name);
    }
    e.BeginBuild();
    GameObject& go = parent ? parent->CreateChild(name) : e.activeScene().CreateObject(name);
    // Inactive within the build, so an inactive original's copy is not awoken.
    go.SetActive(original.activeSelf());
    if (prefab->build) Guard("Instantiate " + prefab->name, [&] { prefab->build(go); });
    go.builtFrom_ = prefab;
    e.EndBuild();
    return go;
}

bool IsAlive(const Object* obj) { return obj && obj->life()->alive(); }

void VisitLoadedObjects(const std::function<bool(GameObject&)>& visit, bool includeInactive) {
    auto* e = Engine::Current();
    if (!e) return;
    for (Scene* s : e->loadedScenes()) {
        for (size_t i = 0; i < s->rootObjects().size(); ++i) {
            bool stop = false;
            s->rootObjects()[i]->VisitTree([&](const GameObject& go) {
                if (stop) return false;
                if (go.isDestroying()) return false;
                if (!includeInactive && !go.activeSelf()) return false;
                if (!visit(const_cast<GameObject&>(go))) {
                    stop = true;
                    return false;
                }
                return true;
            });
            if (stop) return;
        }
    }
}

}  // namespace engine
