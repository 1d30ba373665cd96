/*
 * Builds a fresh world for each test. SetUp registers the JSON routes and starts the server, boots
 * the scene, then fills the sandbox with bundles and entries and installs them as the catalogue.
 * Tests reach the booted components through static instances, so the accessors work only after
 * SetUp. JSON files come from the loopback server and bundles from the sandbox, two separate
 * sources that a test can disturb independently. Downloads advance as frames run, which is why the
 * Await helpers pump the engine until a task completes instead of blocking on it.
 */
#pragma once
// A title scene with what the file cache and the content downloads reach: loading jobs, the
// error and no-internet popups, the not-enough-storage popup, the book records and the covers;
// a content sandbox with three books' bundles and a loopback content server.
#include <httplib.h>

#include "engine/content/Addressables.h"
#include "game/catalogue/AddressableAtHomeHandler.h"
#include "game/catalogue/BookCoverManager.h"
#include "game/foundation/startup/AddressDeleteManager.h"
#include "game/foundation/startup/FileSystem.h"
#include "tests/game/foundation/startup/LoadingTestScene.h"
#include "tests/support/ContentSandbox.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace filecache_test {

// One megabyte in bytes, the unit of both the bundle sizes and the free space. With 64 bits the
// products can't overflow.
constexpr std::int64_t kMb = 1024 * 1024;

inline void BuildScene(engine::Scene& scene) {
    AddLoadingScreenAndErrorPopups(scene);

    auto& homeObject = scene.CreateObject("AddressableAtHomeHandler");
    auto& home = homeObject.AddComponent<AddressableAtHomeHandler>();
    auto& popup = homeObject.CreateChild("StoragePopup");
    // Hidden from the start, so a test that finds it shown knows that a storage check brought it
    // up.
    popup.SetActive(false);
    home.storageSpaceInsufficientPopupContainer = &popup;
    home.storageSpaceInsufficientPopupBtn = &popup.CreateChild("Retry").AddComponent<engine::Button>();

    scene.CreateObject("AddressDeleteManager").AddComponent<Tavrek::AddressDeleteManager>();
    scene.CreateObject("BookCoverManager").AddComponent<BookCoverManager>();
}

class FileCache : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Routes are registered before Start, so no request can arrive ahead of its handler.
        server.server().Get("/story.json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"([{"id": 1, "Line": "Hello"}])", "application/json");
        });
        // Answers successfully but with no body, which the loader must treat as a failure of its
        // own kind, apart from an HTTP error.
        server.server().Get("/empty.json", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
        server.Start();
        Boot({{"Title", BuildScene}});
        RunFrames(1);
        // Three books of 3 MB each (two bundles for book 1), and a shared local bundle.
        content.AddBundle("shared", "00000000", 0, true);
        // The eight-character hashes are what the book records store and what eviction looks for
        // in the cache, so each bundle has its own.
        content.AddBundle("book1_bg", "a13f5c88", 2 * kMb);
        content.AddBundle("book1_audio", "b2c4d6e8", 1 * kMb);
        content.AddBundle("book2_bg", "c0ffee42", 3 * kMb);
        content.AddBundle("book3_bg", "d00dfeed", 3 * kMb);
        // An entry with no content in the local bundle of size 0, so asking for it adds nothing to
        // a download.
        content.AddEntry("out", "text", "shared", "out.txt", "");
        content.AddEntry("book1_forest", "sprite", "book1_bg", "book1/forest.png", testing_support::ContentSandbox::Png(2, 2));
        content.AddEntry("book1_calm", "audio", "book1_audio", "book1/calm.ogg", "OggS", 3.f);
        content.AddEntry("book2_city", "sprite", "book2_bg", "book2/city.png", testing_support::ContentSandbox::Png(2, 2));
        content.AddEntry("book3_sea", "sprite", "book3_bg", "book3/sea.png", testing_support::ContentSandbox::Png(2, 2));
        content.Install({}, kMb);
        // All books together take 2 + 1 + 3 + 3 = 9 MB, so the storage check passes unless a test
        // lowers this value.
        engine::ContentCache::SetFreeSpace(100 * kMb);
    }

    Tavrek::Utility::FileSystem& fs() { return *Tavrek::Utility::FileSystem::Instance(); }
    SceneController& sc() { return *SceneController::instance; }
    AddressableAtHomeHandler& home() { return *AddressableAtHomeHandler::instance; }
    Tavrek::AddressDeleteManager& records() { return *Tavrek::AddressDeleteManager::instance; }

    template <class T>
    T Await(engine::Task<T> task) {
        EXPECT_TRUE(testing_support::PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // For tasks without a result. A timeout is reported as a failed expectation, and the test body
    // carries on.
    void Await(engine::Task<> task, double seconds = 20) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, seconds));
    }
    // Takes the bundle's name, not an entry's key: "book1_bg", not "book1_forest". The name must
    // be in the installed catalogue, since the lookup is dereferenced unchecked.
    bool Cached(const std::string& bundle) {
        return engine::ContentCache::IsCached(*engine::Addressables::Catalog()->Bundle(bundle));
    }

    testing_support::LoopbackServer server;
    // Must be declared before content, which is constructed from its path. Members are destroyed
    // in reverse, so the folder also outlives the sandbox built in it.
    testing_support::TempFolder folder;
    testing_support::ContentSandbox content{folder.Path()};
};

}  // namespace filecache_test
