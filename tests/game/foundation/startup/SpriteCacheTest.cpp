// The sprite cache (memory, then the data folder, then one download), the misc data and the
// bookshelves that follow the language.
#include <gtest/gtest.h>

#include "engine/core/scene/Transform.h"
#include "engine/io/FileUtil.h"
#include "game/catalogue/ui/UIBookshelf.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/startup/MiscAssetsBundleManager.h"
#include "game/foundation/startup/TextureManager.h"
#include "tests/support/ContentSandbox.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace spritecache_test {
namespace {

using engine::LogLevel;
using testing_support::ContentSandbox;

// Runs the texture and misc-data managers in a booted scene, with a loopback server and temporary
// folders as the content source. The sprite tests go through Load, then compare the returned
// sprite, the log, the files in the data folder and the server's hit count to tell which source
// answered. The misc tests give the same JSON to MiscData directly and as a downloaded bundle, and
// check how shelves follow the language index. Managers are reached through statics, so both
// fixtures boot and run a frame before a test body starts.
class SpriteCache : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtil::CreateDirectory(folder.Path() + "/img");
        server.Mount("/img", folder.Path() + "/img");
        // The served image is 6 wide and the one later put in the data folder is 3 wide, so the
        // width alone tells where a sprite came from.
        engine::FileUtil::WriteAllText(folder.Path() + "/img/cover.png", ContentSandbox::Png(6, 4));
        engine::FileUtil::WriteAllText(folder.Path() + "/img/bad.png", "not an image");
        server.Start();
        Boot({{"Title", [this](engine::Scene& scene) {
                   auto& manager = scene.CreateObject("TextureManager").AddComponent<TextureManager>();
                   manager.bookCoverUrl = {"covers/editor.png"};
                   manager.bookCoverSprite = {editorSprite};
                   // Two paths against one sprite on purpose: the first test expects the mismatch
                   // to be logged with both counts.
                   manager.bookBannerUrl = {"banners/a.png", "banners/b.png"};
                   manager.bookBannerSprite = {editorSprite};
                   // A second manager in the same scene, there to trigger the duplicate message
                   // that the first test looks for.
                   scene.CreateObject("Copy").AddComponent<TextureManager>();
               }}});
        RunFrames(1);
    }
    std::shared_ptr<engine::Sprite> Load(const std::string& url, const std::string& relative) {
        auto task = TextureManager::LoadTexture(url, relative);
        // Pumps until the task is done before its result is read, so callers can treat the load as
        // a plain call.
        EXPECT_TRUE(testing_support::PumpUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    std::shared_ptr<engine::Sprite> editorSprite = std::make_shared<engine::Sprite>("editor");
    testing_support::TempFolder folder;
    testing_support::LoopbackServer server;
};

TEST_F(SpriteCache, SpritesComeFromMemoryThenDiskThenOneDownload) {
    EXPECT_TRUE(logs().Contains("TextureManager already exists, destory object"));
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "TextureManager bookBanner: 2 paths but 1 sprites"));
    // Compares shared pointers, so it must be the very sprite object listed in the scene and not
    // an equal copy.
    EXPECT_EQ(Load("", "covers/editor.png"), editorSprite) << "the editor's sprite, no file, no network";

    engine::FileUtil::CreateDirectory(dataPath() + "/covers");
    engine::FileUtil::WriteAllText(dataPath() + "/covers/disk.png", ContentSandbox::Png(3, 5));
    // The URL is valid and would give a 6-wide image, so a width of 3 proves that the file in the
    // data folder wins over the network.
    auto disk = Load(server.Url("/img/cover.png"), "covers/disk.png");
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->width(), 3);
    EXPECT_EQ(disk->pivot.x, 0.5f);
    // The index is 1 after the disk load and 2 after the download. The editor's sprite, loaded
    // first, did not advance it.
    EXPECT_EQ(TextureManager::formatIndex(), 1);
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "into a sprite: 0"));

    auto downloaded = Load(server.Url("/img/cover.png"), "books/b1/bookcover.png");
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(downloaded->width(), 6);
    EXPECT_TRUE(logs().Contains("Download Image progress: 100%"));
    // A download is also written to the data folder under its relative path, in a books/b1 folder
    // the test never created.
    EXPECT_TRUE(engine::FileUtil::FileExists(dataPath() + "/books/b1/bookcover.png"));
    EXPECT_EQ(TextureManager::formatIndex(), 2);

    // Later loads use the cached sprite: neither the file nor the network is read again.
    engine::FileUtil::DeleteFile(dataPath() + "/books/b1/bookcover.png");
    EXPECT_EQ(Load(server.Url("/img/cover.png"), "books/b1/bookcover.png"), downloaded);
    // The disk load above was given this same URL, so a needless request there would raise the
    // count as well.
    EXPECT_EQ(server.Hits("/img/cover.png"), 1);
}

TEST_F(SpriteCache, AnyFailureGivesNoneAndCachesNothing) {
    // The four cases are a file the server does not have, a body that is no image, a blank URL,
    // and a relative path that climbs out of the data folder. The last has a good URL, so the path
    // alone must cause the refusal.
    for (auto [url, relative] : std::vector<std::pair<std::string, std::string>>{
             {server.Url("/img/missing.png"), "a/missing.png"},
             {server.Url("/img/bad.png"), "a/bad.png"},
             {" ", "a/blank.png"},
             {server.Url("/img/cover.png"), "../escape.png"}}) {
        // Without this, the error from one case would satisfy the check for the next.
        logs().Clear();
        EXPECT_FALSE(Load(url, relative)) << relative;
        EXPECT_TRUE(logs().Contains(LogLevel::Error, "Could not download image")) << relative;
        EXPECT_FALSE(engine::FileUtil::FileExists(dataPath() + "/" + relative)) << relative;
        EXPECT_FALSE(TextureManager::textureDict().count(relative)) << relative;
    }
    EXPECT_FALSE(engine::FileUtil::FileExists(folder.Path() + "/escape.png"));
    // A failed load uses up no index, so four failures leave it at zero.
    EXPECT_EQ(TextureManager::formatIndex(), 0);
}

// ---- misc data --------------------------------------------------------------------------------

const char* kMisc = R"({"bookshelfID_Eng0": ["eng", "both"], "bookshelfID_Por1": ["por", "both"], "bookBannerID": ["b1"]})";

// Sets up the connection, language and misc-data managers together, because shelves depend on the
// language and the misc download waits for the connection.
class Misc : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title", [](engine::Scene& scene) {
                   auto& internet = scene.CreateObject("InternetManager");
                   internet.AddComponent<InternetManager>().noInternetPopupWindow = &internet.CreateChild("Window");
                   auto& language = scene.CreateObject("MultiLanguageManager");
                   auto& lang = language.AddComponent<MultiLanguageManager>();
                   // The three language columns line up with the indices 0 to 2 passed to
                   // ChangeLangIndex. The misc JSON has shelf lists for 0 and 1 only, which makes
                   // 2 the case of a language without shelves.
                   lang.dataCsv = "Key,English,Portuguese,Spanish,Note\nLogin_DebugCurrentLang,English,Portuguese,Spanish,\n";
                   lang.langSettingCanvas = &language.CreateChild("Canvas");
                   scene.CreateObject("MiscAssetsBundleManager").AddComponent<MiscAssetsBundleManager>();
               }}});
        RunFrames(1);
    }
    MiscAssetsBundleManager& misc() { return *MiscAssetsBundleManager::instance; }
    testing_support::TempFolder folder;
};

TEST_F(Misc, ShelvesBelongToTheirLanguageOnly) {
    auto& data = engine::CreateGameObject("MiscData").AddComponent<MiscData>();
    ASSERT_TRUE(data.FromJson(kMisc));
    EXPECT_FALSE(data.FromJson(R"({"bookBannerID": [1]})"));
    // The rejected JSON above held a number where a string belongs; the list from the earlier good
    // load must still be there.
    EXPECT_EQ(data.ReadBookBannerIDList(), (std::vector<std::string>{"b1"}));
    // The expected values follow from the two lists: "both" is in each, so it matches 0 and 1, and
    // no shelf matches 2. Being in the game means being in at least one list, so "none" fails that
    // too.
    struct Case {
        const char* id;
        bool lang0, lang1, lang2, inGame;
    } cases[] = {{"eng", true, false, false, true}, {"por", false, true, false, true},
                 {"both", true, true, false, true}, {"none", false, false, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(data.ReadBookshelfMatchLanguage(c.id, 0), c.lang0) << c.id;
        EXPECT_EQ(data.ReadBookshelfMatchLanguage(c.id, 1), c.lang1) << c.id;
        EXPECT_EQ(data.ReadBookshelfMatchLanguage(c.id, 2), c.lang2) << c.id;
        EXPECT_EQ(data.ReadBookshelfIncludeInGame(c.id), c.inGame) << c.id;
    }

    // Set by hand in place of a download, and before the shelves exist, so the data is there when
    // the language changes.
    misc().miscData = &data;
    // The ID is assigned after AddComponent returns, so the checks look at a shelf only once a
    // language change has followed.
    auto shelf = [](const char* id) -> Tavrek::Story::UI::UIBookshelf& {
        auto& s = engine::CreateGameObject(std::string("Shelf_") + id).AddComponent<Tavrek::Story::UI::UIBookshelf>();
        s.bookshelfID = id;
        return s;
    };
    auto& eng = shelf("eng");
    auto& por = shelf("por");
    auto& both = shelf("both");
    MultiLanguageManager::instance->ChangeLangIndex(1, false);
    EXPECT_FALSE(eng.gameObject().activeSelf());
    EXPECT_TRUE(por.gameObject().activeSelf());
    EXPECT_TRUE(both.gameObject().activeSelf());
    MultiLanguageManager::instance->ChangeLangIndex(0, false);
    // This shelf was hidden by the change to index 1. It can only come back if an inactive shelf
    // still reacts to language changes.
    EXPECT_TRUE(eng.gameObject().activeSelf());
    EXPECT_FALSE(por.gameObject().activeSelf());
    // With no list for index 2, even the shelf shared by the other two languages has to disappear.
    MultiLanguageManager::instance->ChangeLangIndex(2, false);
    EXPECT_FALSE(eng.gameObject().activeSelf());
    EXPECT_FALSE(both.gameObject().activeSelf());
}

TEST_F(Misc, MiscDataDownloadsAsContentOnceOnline) {
    ContentSandbox content(folder.Path());
    // The bundle size of 4096 given here is the figure the size warning must report below.
    content.AddBundle("misc", "5be1c0de", 4096);
    content.AddEntry("MiscData", "text", "misc", "misc/MiscData.json", kMisc);
    content.Install({}, 1024);
    SetReachable(false);
    // Changing reachability is followed by an explicit check each time, so that the manager takes
    // note of the new state.
    InternetManager::instance->CheckInternetConnection(false);
    // Started once, while offline. The same routine has to carry on when the connection returns,
    // as nothing starts it again.
    misc().StartRoutine(misc().DownloadMiscData());
    RunFrames(10);
    EXPECT_FALSE(logs().Contains("Start download misc assets")) << "waits for the internet";

    SetReachable(true);
    InternetManager::instance->CheckInternetConnection(false);
    std::vector<float> progress;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled inside the wait condition, because a partial value exists only while the
        // download is running; afterwards at least one sample must lie strictly between 0 and 1.
        progress.push_back(misc().GetDownloadProgress());
        return misc().miscData;
    }));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "Misc Data Size: 4096"));
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; }));
    EXPECT_TRUE(misc().GetMiscDataLoadStatus());
    EXPECT_TRUE(logs().Contains("finish download misc assets"));
    EXPECT_TRUE(misc().miscData->ReadBookshelfMatchLanguage("por", 1));
    // The loaded data object hangs under the manager, so it shares the manager's lifetime and not
    // that of a scene object of its own.
    EXPECT_EQ(misc().miscData->gameObject().transform().parent(), &misc().transform());
}

}  // namespace
}  // namespace spritecache_test
