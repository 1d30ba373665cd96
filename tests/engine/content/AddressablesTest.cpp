#include <gtest/gtest.h>

#include "engine/content/Addressables.h"
#include "engine/content/ContentFolders.h"
#include "engine/content/TextAsset.h"
#include "engine/io/FileUtil.h"
#include "engine/media/AudioClip.h"
#include "engine/media/SkeletonData.h"
#include "engine/media/Sprite.h"
#include "engine/media/VideoClip.h"
#include "tests/support/ContentSandbox.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Addressables;
using engine::AsyncOperationStatus;
using engine::ContentCache;
using engine::ContentHandle;
using engine::ContentKind;

constexpr std::int64_t kMb = 1024 * 1024;

class AddressablesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        content.AddBundle("ui", "11111111", 0, true);
        content.AddBundle("book1_bg", "a13f5c88", 3 * kMb);
        content.AddBundle("book1_audio", "b2c4d6e8", 1 * kMb);
        content.AddEntry("logo", "sprite", "ui", "ui/logo.png", testing_support::ContentSandbox::Png(4, 2));
        content.AddEntry("bg_forest", "sprite", "book1_bg", "bg/forest.png", testing_support::ContentSandbox::Png(8, 6));
        content.AddEntry("bg_script", "text", "book1_bg", "bg/notes.txt", "hello");
        content.AddEntry("bgm_calm", "audio", "book1_audio", "audio/bgm_calm.ogg", "OggS", 2.5f);
        content.AddEntry("Ronin", "skeleton", "book1_audio", "spine/ronin.json",
                         R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations": {"idle": {"duration": 1}}})");
        content.AddEntry("intro", "video", "book1_audio", "video/intro.json", R"({"length": 4.5, "frameRate": 24})");
        content.AddEntry("endless", "video", "book1_audio", "video/endless.json", R"({"length": 1e300, "frameRate": 999})");
        content.AddEntry("broken", "sprite", "book1_audio", "bg/broken.png", "not a png");
    }

    ContentHandle Finish(ContentHandle op, double seconds = 10) {
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, seconds)) << op->DebugName();
        return op;
    }
    std::int64_t SizeOf(std::vector<std::string> keys) {
        auto op = Finish(Addressables::GetDownloadSizeAsync(keys));
        EXPECT_EQ(op->Status(), AsyncOperationStatus::Succeeded) << op->OperationException();
        return op->downloadSize;
    }

    testing_support::TempFolder folder;
    testing_support::ContentSandbox content{folder.Path()};
};

TEST_F(AddressablesTest, DownloadSizeCountsEachMissingBundleOnceAndFailsForAnUnknownKey) {
    content.Install();
    EXPECT_EQ(SizeOf({"bg_forest", "bg_script", "bgm_calm", "logo"}), 4 * kMb) << "local bundles cost nothing";
    auto unknown = Finish(Addressables::GetDownloadSizeAsync({"bg_forest", "nope"}));
    EXPECT_EQ(unknown->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(unknown->OperationException().find("nope"), std::string::npos);
    EXPECT_TRUE(Addressables::Exists("bgm_calm"));
    EXPECT_FALSE(Addressables::Exists("nope"));
}

TEST_F(AddressablesTest, ADependencyDownloadMovesOverFramesThenTheBundleIsCached) {
    content.Install({}, kMb);  // 3 MB bundle: three frames
    auto op = Addressables::DownloadDependenciesAsync("bg_forest");
    EXPECT_EQ(op->DebugName(), "DownloadDependencies(bg_forest) Dependencies [book1_bg_a13f5c88.ab]");
    EXPECT_FALSE(op->IsDone()) << "never inside the call";
    std::vector<float> seen;
    while (!op->IsDone() && seen.size() < 10) {
        RunFrames(1);
        seen.push_back(op->PercentComplete());
    }
    ASSERT_EQ(op->Status(), AsyncOperationStatus::Succeeded) << op->OperationException();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_GT(seen[1], seen[0]);
    EXPECT_LT(seen[1], 1.f);
    EXPECT_EQ(SizeOf({"bg_forest", "bg_script"}), 0);
    const auto* bundle = Addressables::Catalog()->Bundle("book1_bg");
    EXPECT_TRUE(ContentCache::IsCached(*bundle));
    EXPECT_TRUE(engine::FileUtil::FileExists(ContentCache::BundleFolder(*bundle) + "/bg/forest.png"));
    EXPECT_GT(ContentCache::spaceOccupied(), 0);

    // A cached bundle missing a file (evicted) reads as not cached and downloads again.
    engine::FileUtil::DeleteFile(ContentCache::BundleFolder(*bundle) + "/" + engine::content_folders::kCompleteMarker);
    EXPECT_EQ(SizeOf({"bg_forest"}), 3 * kMb);
    EXPECT_TRUE(ContentCache::ClearCache());
    EXPECT_EQ(ContentCache::spaceOccupied(), 0);
}

TEST_F(AddressablesTest, LoadsEveryKindAndFailsForWrongKindMissingKeyOrBadData) {
    content.Install();
    auto sprite = Finish(Addressables::LoadAssetAsync("bg_forest", ContentKind::Sprite))->Result<engine::Sprite>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "bg_forest");
    EXPECT_EQ(sprite->width(), 8);
    EXPECT_EQ(sprite->height(), 6);
    auto local = Finish(Addressables::LoadAssetAsync("logo", ContentKind::Sprite))->Result<engine::Sprite>();
    ASSERT_TRUE(local);
    EXPECT_EQ(local->width(), 4);
    auto text = Finish(Addressables::LoadAssetAsync("bg_script", ContentKind::Text))->Result<engine::TextAsset>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello");
    auto clip = Finish(Addressables::LoadAssetAsync("bgm_calm", ContentKind::Audio))->Result<engine::AudioClip>();
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 2.5f);
    EXPECT_TRUE(Finish(Addressables::LoadAssetAsync("Ronin", ContentKind::Skeleton))->Result<engine::SkeletonData>());
    auto video = Finish(Addressables::LoadAssetAsync("intro", ContentKind::Video))->Result<engine::VideoClip>();
    ASSERT_TRUE(video);
    EXPECT_DOUBLE_EQ(video->length, 4.5);

    for (auto [key, kind] : std::vector<std::pair<std::string, ContentKind>>{
             {"bg_forest", ContentKind::Audio}, {"nope", ContentKind::Sprite}, {"broken", ContentKind::Sprite},
             {"endless", ContentKind::Video}}) {
        auto op = Finish(Addressables::LoadAssetAsync(key, kind));
        EXPECT_EQ(op->Status(), AsyncOperationStatus::Failed) << key;
        EXPECT_FALSE(op->Result<engine::Object>()) << key;
        EXPECT_FALSE(op->OperationException().empty()) << key;
    }
}

TEST_F(AddressablesTest, AFailedDownloadLeavesNothingInTheCache) {
    content.Install();
    engine::FileUtil::DeleteFile(content.remoteRoot() + "/bg/notes.txt");
    auto missingFile = Finish(Addressables::DownloadDependenciesAsync("bg_forest"));
    EXPECT_EQ(missingFile->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(missingFile->OperationException().find("bg/notes.txt"), std::string::npos);
    EXPECT_TRUE(engine::FileUtil::ListFilesRecursive(ContentCache::path()).empty());

    SetReachable(false);
    auto offline = Finish(Addressables::DownloadDependenciesAsync("bgm_calm"));
    EXPECT_EQ(offline->Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(Finish(Addressables::LoadAssetAsync("logo", ContentKind::Sprite))->Result<engine::Sprite>())
        << "local content loads offline";
    SetReachable(true);

    // A cache folder that cannot be made (a file stands in its place).
    auto settings = Addressables::Settings();
    settings.cachePath = folder.Path() + "/blocked";
    engine::FileUtil::WriteAllText(settings.cachePath, "x");
    Addressables::Configure(settings);
    auto blocked = Finish(Addressables::LoadAssetAsync("intro", ContentKind::Video));
    EXPECT_EQ(blocked->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(blocked->OperationException().find("Cannot create the cache folder"), std::string::npos)
        << blocked->OperationException();
}

TEST_F(AddressablesTest, TwoOperationsOnOneBundleShareOneTransfer) {
    content.Install({}, kMb / 2);
    auto first = Addressables::DownloadDependenciesAsync("bgm_calm");
    auto second = Addressables::LoadAssetAsync("intro", ContentKind::Video);
    Finish(first);
    Finish(second);
    EXPECT_EQ(first->Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(second->Result<engine::VideoClip>());
    EXPECT_EQ(Addressables::RunningCount(), 0);
}

TEST_F(AddressablesTest, AnHttpRemoteDownloadsTheBundleFilesOverLoopback) {
    testing_support::LoopbackServer server;
    server.Mount("/content", content.remoteRoot());
    server.Start();
    content.Install(server.Url("/content"));
    auto op = Addressables::LoadAssetAsync("bg_forest", ContentKind::Sprite);
    ASSERT_TRUE(testing_support::PumpUntil([&] { return op->IsDone(); })) << op->DebugName();
    ASSERT_EQ(op->Status(), AsyncOperationStatus::Succeeded) << op->OperationException();
    EXPECT_EQ(server.Hits("/content/bg/forest.png"), 1);
    EXPECT_EQ(server.Hits("/content/bg/notes.txt"), 1);

    auto again = Finish(Addressables::LoadAssetAsync("bg_script", ContentKind::Text));
    EXPECT_EQ(again->Result<engine::TextAsset>()->text, "hello");
    EXPECT_EQ(server.Hits("/content/bg/notes.txt"), 1) << "read from the cache";

    engine::FileUtil::DeleteFile(content.remoteRoot() + "/audio/bgm_calm.ogg");
    auto missing = Addressables::DownloadDependenciesAsync("bgm_calm");
    ASSERT_TRUE(testing_support::PumpUntil([&] { return missing->IsDone(); }));
    EXPECT_EQ(missing->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(missing->OperationException().find("404"), std::string::npos) << missing->OperationException();
}

TEST_F(AddressablesTest, FreeSpaceIsSettableAndABadCatalogueFailsEveryOperation) {
    content.Install();
    ContentCache::SetFreeSpace(5 * kMb);
    EXPECT_EQ(ContentCache::spaceFree(), 5 * kMb);
    ContentCache::SetFreeSpace(std::nullopt);
    EXPECT_GT(ContentCache::spaceFree(), 0);

    engine::FileUtil::WriteAllText(Addressables::Settings().catalogPath, R"({"bundles": {}, "entries": [{"key": "x"}]})");
    engine::Addressables::Configure(Addressables::Settings());
    auto init = Finish(Addressables::InitializeAsync());
    EXPECT_EQ(init->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(init->OperationException().find("catalogue.json"), std::string::npos);
    EXPECT_EQ(Finish(Addressables::LoadAssetAsync("logo", ContentKind::Sprite))->Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(Addressables::Exists("logo"));
}

TEST(ContentCatalog, RefusesEntriesThatLeaveTheContentFolder) {
    for (const char* file : {"../secret.png", "/etc/passwd", "a/../../b", "a\\b.png", ""}) {
        std::string error;
        auto catalog = engine::ContentCatalog::FromJson(
            std::string(R"({"bundles": {"b": {"hash": "h1", "size": 1}}, "entries": [{"key": "k", "kind": "sprite", "bundle": "b", "file": ")") +
                file + R"("}]})",
            &error);
        EXPECT_FALSE(catalog) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

}  // namespace
