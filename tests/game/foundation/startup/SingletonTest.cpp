// The run-long and per-scene singleton bases: find or create, survival across loads, shut-down.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/foundation/startup/SceneSingleton.h"
#include "game/foundation/startup/Singleton.h"
#include "tests/support/EngineFixture.h"

namespace singleton_test {

// Boots two empty scenes, A and B, and compares the pointer Instance() hands out with the objects
// the engine can actually find. Keeper and SelfReader sit on the run-long base, whose object is
// expected in the persistent scene, while Handler sits on the per-scene base and is expected in
// the active one. Shut-down is remembered for the class and not for one object, so a test that
// destroys an instance has to restart the run before it can get another.
struct Keeper : Tavrek::Utility::Singleton<Keeper> {};

// Reads its own class's instance while it is being created.
struct SelfReader : Tavrek::Utility::Singleton<SelfReader> {
    // Stays null unless Awake runs and Instance() answers during it, so either failure shows up in
    // the comparison with the returned pointer.
    SelfReader* seen = nullptr;
    void Awake() override { seen = Instance(); }
};

struct Handler : Tavrek::Utility::SceneSingleton<Handler> {};

class Singletons : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"A", [](engine::Scene&) {}}, {"B", [](engine::Scene&) {}}});
    }
    void LoadAndSettle(const std::string& scene) {
        engine::SceneManager::LoadScene(scene);
        RunFrames(2);
    }
};

TEST_F(Singletons, CreatedOnFirstUseNamedByFullTypeAndKeptAcrossLoads) {
    Keeper* first = Keeper::Instance();
    ASSERT_NE(first, nullptr);
    // The run-long name includes the namespace, joined with a dot, while the scene singleton's
    // name further down uses the bare type name. The bracketed prefix is matched letter for
    // letter.
    EXPECT_EQ(first->gameObject().name(), "[Singletone] singleton_test.Keeper");
    EXPECT_EQ(first->gameObject().scene(), &engine::SceneManager::PersistentScene());
    EXPECT_EQ(Keeper::Instance(), first);
    LoadAndSettle("B");
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(Singletons, UsesAnInstanceAlreadyInAScene) {
    auto& placed = engine::CreateGameObject("placed").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &placed);
    // A count of one shows the placed component was adopted; a lookup that made its own would
    // leave two.
    EXPECT_EQ(engine::FindObjectsOfType<Keeper>().size(), 1u);
}

TEST_F(Singletons, ACreationThatReadsTheInstanceGetsItself) {
    SelfReader* made = SelfReader::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seen, made);
}

TEST_F(Singletons, DestroyedOrQuitInstanceShutsTheClassDownForTheRun) {
    engine::Destroy(&Keeper::Instance()->gameObject());
    RunFrames(1);
    // Cleared after the destruction has been processed, so the warning checked below can only come
    // from the next Instance() call.
    logs().Clear();
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning,
                                "[Singleton] Instance 'singleton_test.Keeper' already destroyed. Returning null."));
    EXPECT_EQ(engine::FindObjectsOfType<Keeper>().size(), 0u);

    // A new run starts afresh; quitting shuts the class down again.
    Restart();
    ASSERT_NE(Keeper::Instance(), nullptr);
    engine().Quit();
    EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST_F(Singletons, SceneSingletonLivesWithItsScene) {
    Handler* made = Handler::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "[Scene Singleton]Handler");
    EXPECT_EQ(made->gameObject().scene(), &engine::SceneManager::GetActiveScene());
    EXPECT_EQ(Handler::Instance(), made);

    LoadAndSettle("B");
    // Counted before Instance() is called again, because that call creates a new Handler in B.
    EXPECT_EQ(engine::FindObjectsOfType<Handler>().size(), 0u);
    Handler* next = Handler::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject().scene()->name(), "B");
}

TEST_F(Singletons, SceneSingletonFindsThePlacedOne) {
    auto& placed = engine::CreateGameObject("handlers").AddComponent<Handler>();
    EXPECT_EQ(Handler::Instance(), &placed);
    EXPECT_EQ(engine::FindObjectsOfType<Handler>().size(), 1u);
}

}  // namespace singleton_test
