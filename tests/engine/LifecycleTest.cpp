/*
 * Runs small scenes through the engine and checks the order of component callbacks, object
 * lifetime, scene loading, prefabs and the timing of saved settings. A test hands Boot a list of
 * scene names with builder functions, then steps frames by hand. Probe components write each
 * callback into a journal that belongs to the running test, and the expected order is read from
 * there. Destruction and scene changes take effect during a frame, so the tests step at least once
 * before looking at the result. Later tests cover the objects revision, type names and the Prefs
 * store.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/scene/ObjectsRevision.h"
#include "engine/core/Prefs.h"
#include "engine/core/time/WallClock.h"
#include "engine/core/time/Time.h"
#include "engine/core/scene/TypeName.h"
#include "engine/io/FileUtil.h"
#include "tests/support/EngineFixture.h"

namespace {

// Points at the running test's log, and is null outside the Lifecycle fixture, where Note then
// does nothing.
std::vector<std::string>* journal = nullptr;

// Records every callback as tag and name, such as "a.Awake", so one list shows the order across
// several objects.
struct Probe : engine::Component {
    std::string tag;
    explicit Probe(std::string t = "p") : tag(std::move(t)) {}
    void Note(const std::string& what) {
        if (journal) journal->push_back(tag + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// A manager that keeps the first instance and destroys later copies, then carries on in Awake.
struct Manager : engine::Component {
    // Static, so it outlives a test; the test that uses it clears it before booting.
    static Manager* instance;
    bool ranRestOfAwake = false;
    void Awake() override {
        if (instance && instance != this) {
            // Destroy only marks the object, so control returns here and the rest of Awake still
            // runs on a live component.
            engine::Destroy(&gameObject());
        } else {
            instance = this;
        }
        ranRestOfAwake = true;
    }
    void OnDestroy() override {
        // The duplicate is destroyed too, and without this comparison it would clear the pointer
        // to the instance that was kept.
        if (instance == this) instance = nullptr;
    }
};
Manager* Manager::instance = nullptr;

class Lifecycle : public EngineFixture {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        EngineFixture::SetUp();
        journal = &log;
    }
    void TearDown() override {
        // The engine shuts down first, while the log is still alive to take any OnDestroy notes.
        // Only then is the pointer cleared, as the log goes away with the fixture.
        EngineFixture::TearDown();
        journal = nullptr;
    }
    // A missing entry gives SIZE_MAX and so compares as later than any real one. In an EXPECT_LT
    // the left-hand entry is therefore proven to exist, but the right-hand one is not.
    size_t IndexOf(const std::string& s) {
        auto it = std::find(log.begin(), log.end(), s);
        return it == log.end() ? SIZE_MAX : static_cast<size_t>(it - log.begin());
    }
};

TEST_F(Lifecycle, SceneCreationRunsEveryAwakeBeforeAnyStartInListedOrder) {
    Boot({{"Title", [](engine::Scene& s) {
              auto& a = s.CreateObject("A");
              a.AddComponent<Probe>("a");
              auto& b = a.CreateChild("B");
              b.AddComponent<Probe>("b");
              s.CreateObject("C").AddComponent<Probe>("c");
          }}});
    // Awake and OnEnable run as a pair for each component, a parent before its child and then the
    // next root object. No Start has run yet when Boot returns.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake",
                                             "c.OnEnable"}));
    log.clear();
    RunFrames(1);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"a.Start", "b.Start", "c.Start"}));
    // Each phase finishes for all objects before the next begins: the last Start precedes the
    // first Update, and the last Update the first LateUpdate.
    EXPECT_LT(IndexOf("c.Start"), IndexOf("a.Update"));
    EXPECT_LT(IndexOf("c.Update"), IndexOf("a.LateUpdate"));
}

TEST_F(Lifecycle, FieldsWiredByTheSceneDataAreSetBeforeAwake) {
    struct Wired : engine::Component {
        engine::Ref<engine::GameObject> target;
        bool sawTarget = false;
        void Awake() override { sawTarget = static_cast<bool>(target); }
    };
    Wired* w = nullptr;
    Boot({{"Title", [&](engine::Scene& s) {
              w = &s.CreateObject("M").AddComponent<Wired>();
              // The target is set after AddComponent has returned, so Awake can see it only if it
              // waits until the builder is done.
              w->target = &s.CreateObject("Popup");
          }}});
    EXPECT_TRUE(w->sawTarget);
}

TEST_F(Lifecycle, InactiveObjectsAwakeOnFirstActivationAndToggleEnableDisable) {
    engine::GameObject* go = nullptr;
    Boot({{"Title", [&](engine::Scene& s) {
              go = &s.CreateObject("Hidden");
              // Deactivated before the component is added, so the Probe has no active moment in
              // which it could wake.
              go->SetActive(false);
              go->AddComponent<Probe>("h");
          }}});
    RunFrames(2);
    EXPECT_TRUE(log.empty());
    go->SetActive(true);
    // Both callbacks run inside SetActive itself, before any frame; Start waits for the next one.
    EXPECT_EQ(log, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(log[2], "h.Start");
    log.clear();
    go->SetActive(false);
    go->SetActive(true);
    RunFrames(1);
    // The second activation brings neither Awake nor Start again; each runs once in a component's
    // life.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 3),
              (std::vector<std::string>{"h.OnDisable", "h.OnEnable", "h.Update"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateAndStartWaitsForEnable) {
    Probe* p = nullptr;
    Boot({{"Title", [&](engine::Scene& s) {
              p = &s.CreateObject("A").AddComponent<Probe>("a");
              p->SetEnabled(false);
          }}});
    RunFrames(2);
    // Awake depends on the object being active, not on the component being enabled, so it is the
    // one callback that comes through.
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake"}));
    p->SetEnabled(true);
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadAsNone) {
    BootEmpty();
    auto& go = engine::CreateGameObject("Doomed");
    auto& probe = go.AddComponent<Probe>("d");
    engine::Ref<Probe> ref = &probe;
    engine::Ref<engine::GameObject> goRef = &go;
    engine::Destroy(&go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    RunFrames(1);
    // The references noticed the destruction by themselves. The plain C++ references go and probe
    // must not be used from here on.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(log.back(), "d.OnDestroy");
}

TEST_F(Lifecycle, DestroyAfterADelayCountsScaledTime) {
    BootEmpty();
    auto& go = engine::CreateGameObject("Effect");
    engine::Ref<engine::GameObject> ref = &go;
    engine::Destroy(&go, 1.0f);
    RunFor(0.5);
    // Five seconds at scale zero add nothing. The delay sees 0.5 and later 0.6, and passes its 1.0
    // only in the last run.
    engine::Time::SetTimeScale(0.f);
    RunFor(5);
    EXPECT_TRUE(ref);
    engine::Time::SetTimeScale(1.f);
    RunFor(0.6);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DuplicateManagerDestroysItselfButFinishesItsAwake) {
    Manager::instance = nullptr;
    Manager* first = nullptr;
    Manager* second = nullptr;
    Boot({{"Title", [&](engine::Scene& s) {
              first = &s.CreateObject("M1").AddComponent<Manager>();
              second = &s.CreateObject("M2").AddComponent<Manager>();
          }}});
    // Taken while the duplicate still exists. The raw pointer second may be read on the next line,
    // but not after the frame that destroys it.
    engine::Ref<Manager> secondRef = second;
    EXPECT_TRUE(second->ranRestOfAwake);
    RunFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Manager::instance, first);
}

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : engine::Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    BootEmpty();
    engine::CreateGameObject("T").AddComponent<Thrower>();
    // Created after the throwing object, so its Update comes later in the same frame and shows
    // that the loop went on.
    engine::CreateGameObject("P").AddComponent<Probe>("after");
    RunFrames(1);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "boom"));
    EXPECT_NE(IndexOf("after.Update"), SIZE_MAX);
}

TEST_F(Lifecycle, HierarchyFindSiblingsAndReparenting) {
    BootEmpty();
    auto& root = engine::CreateGameObject("Canvas");
    auto& a = root.CreateChild("A");
    auto& b = root.CreateChild("B");
    a.CreateChild("Label");
    // The path starts below the object it is called on, so "Canvas" is not part of it, and names
    // are separated by slashes.
    EXPECT_EQ(root.Find("A/Label"), a.GetChild(0));
    EXPECT_EQ(root.Find("A/Missing"), nullptr);
    b.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // Reparenting takes B out of the root's children, which leaves only A there.
    b.SetParent(&a);
    EXPECT_EQ(root.childCount(), 1);
    EXPECT_EQ(b.parent(), &a);
    a.SetParent(&b);  // a cycle is refused
    EXPECT_EQ(a.parent(), &root);
    a.SetActive(false);
    // An inactive parent switches off the whole branch, while each child keeps its own flag for
    // when the parent returns.
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(Lifecycle, PersistentObjectsSurviveLoadsInTheSceneWithIndexMinusOne) {
    Boot({{"Title", [](engine::Scene& s) {
              auto& keep = s.CreateObject("Keep");
              keep.AddComponent<Probe>("keep");
              engine::DontDestroyOnLoad(keep);
              s.CreateObject("Drop").AddComponent<Probe>("drop");
          }},
          {"Main", [](engine::Scene&) {}}});
    // The number is the position in the list given to Boot, so 1 is "Main".
    engine::SceneManager::LoadScene(1);
    RunFrames(1);
    EXPECT_NE(IndexOf("drop.OnDestroy"), SIZE_MAX);
    EXPECT_EQ(IndexOf("keep.OnDestroy"), SIZE_MAX);
    // The Probe in "Drop" went with its scene, so the search can find only the kept one.
    auto* keep = engine::FindObjectOfType<Probe>();
    ASSERT_NE(keep, nullptr);
    EXPECT_EQ(keep->gameObject().scene()->buildIndex(), -1);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Main");
}

TEST_F(Lifecycle, AsyncLoadReportsProgressThenReplacesTheScene) {
    Boot({{"Title", [](engine::Scene& s) { s.CreateObject("T").AddComponent<Probe>("title"); }},
          {"Main", [](engine::Scene& s) { s.CreateObject("M").AddComponent<Probe>("main"); }}});
    auto op = engine::SceneManager::LoadSceneAsync("Main");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone());
    RunFrames(1);
    // After one frame the load has started but not finished, hence progress strictly between 0 and
    // 1.
    EXPECT_GT(op->progress(), 0.f);
    EXPECT_LT(op->progress(), 1.f);
    EXPECT_TRUE(RunUntil([&] { return op->isDone(); }, 1));
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    // The old scene is torn down before the new one wakes, so the two never overlap for their
    // components.
    EXPECT_LT(IndexOf("title.OnDestroy"), IndexOf("main.Awake"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
    // An unknown scene name gives a null operation, which callers must check before using it.
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(Lifecycle, InstantiateBuildsThePrefabBeforeItsAwake) {
    struct Tile : engine::Component {
        std::string label;
        std::string seenInAwake;
        void Awake() override { seenInAwake = label; }
    };
    BootEmpty();
    auto& parent = engine::CreateGameObject("List");
    // The label is assigned after AddComponent returns. Awake sees "card_010" only because
    // Instantiate holds it back until the builder has finished.
    engine::Prefab prefab{"Tile", [](engine::GameObject& go) { go.AddComponent<Tile>().label = "card_010"; }};
    auto& tile = engine::Instantiate(prefab, &parent);
    EXPECT_EQ(tile.parent(), &parent);
    EXPECT_EQ(parent.GetComponentInChildren<Tile>()->seenInAwake, "card_010");
}

TEST_F(Lifecycle, ACopyOfAnInstantiatedObjectIsBuiltFromItsTemplateAndKeepsItInactive) {
    struct Tile : engine::Component {
        int awakened = 0;
        void Awake() override { ++awakened; }
    };
    BootEmpty();
    auto& list = engine::CreateGameObject("List");
    // The component sits on a child, so a copy is right only if the prefab's whole tree is built
    // again.
    engine::Prefab prefab{"Tile", [](engine::GameObject& go) { go.CreateChild("Label").AddComponent<Tile>(); }};
    auto& original = engine::Instantiate(prefab, &list);
    original.SetName("TileTemplate");
    original.SetActive(false);

    // The copy runs the prefab's builder again, but takes the name and the inactive state from the
    // original as it is now.
    auto& copy = engine::Instantiate(original, &list);
    EXPECT_EQ(copy.name(), "TileTemplate(Clone)");
    EXPECT_FALSE(copy.activeSelf());
    // The argument makes the search include inactive objects; the copy is inactive at this point.
    auto* tile = copy.GetComponentInChildren<Tile>(true);
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->awakened, 0) << "an inactive copy is not awoken";
    copy.SetActive(true);
    EXPECT_EQ(tile->awakened, 1);
    EXPECT_NE(tile, original.GetComponentInChildren<Tile>(true));
    EXPECT_TRUE(engine::Instantiate(copy).GetComponentInChildren<Tile>()) << "a copy can be copied again";

    auto& plain = engine::CreateGameObject("Plain");
    plain.AddComponent<Tile>();
    // An object made without a prefab has no builder to repeat. The call still returns an object,
    // but without the component, and logs an error.
    EXPECT_FALSE(engine::Instantiate(plain).GetComponent<Tile>());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Plain was not instantiated from a template"));
}

}  // namespace

namespace Tavrek::Utility {
// Kept outside the unnamed namespace so that its full name consists of just these parts.
struct FileSystem {};
}  // namespace Tavrek::Utility

// The objects revision moves with every change a search by type can see, and only then.
TEST_F(Lifecycle, TheObjectsRevisionMovesWithWhatASearchByTypeCanFind) {
    Boot({{"Title", [](engine::Scene& s) { s.CreateObject("Holder"); }}, {"Main", [](engine::Scene&) {}}});
    // Lets the start of the scene settle, so that the baseline read below holds no changes still
    // on their way.
    RunFrames(1);
    auto& holder = *engine::SceneManager::GetActiveScene().Find("Holder");
    uint64_t seen = engine::ObjectsRevision();
    // Also moves the baseline, so each call answers for the time since the previous call. Leaving
    // one out would credit its change to the next check.
    auto moved = [&seen] {
        const uint64_t now = engine::ObjectsRevision();
        const bool changed = now != seen;
        seen = now;
        return changed;
    };
    RunFrames(3);
    EXPECT_FALSE(moved()) << "idle frames";
    auto& probe = holder.AddComponent<Probe>("late");
    EXPECT_TRUE(moved()) << "a component attached";
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), &probe);
    holder.SetActive(false);
    EXPECT_TRUE(moved()) << "deactivated";
    holder.SetActive(true);
    EXPECT_TRUE(moved()) << "activated";
    engine::Destroy(&probe);
    // Destroy takes effect at the end of a frame, so the revision is asked only after one has run.
    RunFrames(1);
    EXPECT_TRUE(moved()) << "a component destroyed";
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    engine::Destroy(&holder);
    RunFrames(1);
    EXPECT_TRUE(moved()) << "an object destroyed";
    engine::SceneManager::LoadScene(1);
    RunFrames(1);
    EXPECT_TRUE(moved()) << "a scene loaded";
}

TEST(TypeName, FullAndSimpleNames) {
    EXPECT_EQ(engine::FullTypeName<Tavrek::Utility::FileSystem>(), "Tavrek.Utility.FileSystem");
    EXPECT_EQ(engine::SimpleTypeName<Tavrek::Utility::FileSystem>(), "FileSystem");
    // Only the last extension is removed, so the dot inside the scene's name survives.
    EXPECT_EQ(engine::SceneManager::NameFromPath("Assets/Scenes/My.Title.unity"), "My.Title");
}

// Gives these tests a suite name of their own; without the Lifecycle setup the journal stays null.
class EngineSettings : public EngineFixture {};

TEST_F(EngineSettings, StoreIsFlushedByTheFrameLoopAndFoundAfterARestart) {
    BootEmpty();
    engine::Prefs::SetInt("FinishChapter1Once", 1);
    engine::Prefs::SetString("SelectedLanguage", "English");
    // Long enough for the frame loop to flush the store, which happens about once a second.
    RunFor(1.5);
    EXPECT_FALSE(engine::Prefs::IsDirty());
    Restart();
    // The values come from disk here, since the restart has replaced the running engine.
    EXPECT_EQ(engine::Prefs::GetInt("FinishChapter1Once"), 1);
    EXPECT_EQ(engine::Prefs::GetString("SelectedLanguage"), "English");
}

TEST_F(EngineSettings, StoreIsFlushedOnceASecondOfWallTimeWhileFrameTimeStandsStill) {
    BootEmpty();
    engine::Prefs::SetString("SelectedLanguage", "French");
    // Moves the wall clock but steps a frame of zero length, so a flush timed by frame time would
    // not happen at all.
    auto later = [this](double seconds) {
        engine::WallClock::SetUtcNow(engine::DateTime::UtcNow() + engine::TimeSpan::FromSeconds(seconds));
        engine().Step(0.0);
    };
    later(0.6);
    EXPECT_TRUE(engine::Prefs::IsDirty());
    // The two steps add up to 1.2 seconds, which passes the one-second mark that 0.6 did not
    // reach.
    later(0.6);
    EXPECT_FALSE(engine::Prefs::IsDirty());
    // If the journal file were missing, value_or supplies a text without the word, and the check
    // fails instead of reading an absent value.
    EXPECT_NE(engine::FileUtil::ReadAllText(engine::Prefs::JournalPath()).value_or("").find("French"), std::string::npos);
}

TEST_F(EngineSettings, WallClockMovesWithFrameTimeAndTheZoneIsSetApart) {
    BootEmpty();
    auto start = engine::DateTime::UtcNow();
    RunFor(2.0);
    EXPECT_NEAR((engine::DateTime::UtcNow() - start).TotalSeconds(), 2.0, 1e-6);
    engine::WallClock::SetUtcOffset(engine::TimeSpan::FromHours(8));
    // The modulo carries the hour past midnight: 20 UTC plus 8 is 28, which reads as 4.
    EXPECT_EQ(engine::DateTime::Now().Hour(), (engine::DateTime::UtcNow().Hour() + 8) % 24);
}
