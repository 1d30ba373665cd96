/*
 * Runs the content system end to end against a sandbox of bundles: sizing, downloading, caching,
 * loading and cleaning, plus the parsing of its catalogue. A typical test installs the sandbox,
 * starts an operation, runs frames until it is done, then looks at its status, its result and the
 * files in the cache. Addressables and ContentCache are used through static calls, so settings
 * changed by Configure stay in force for the rest of a test. Keys lead to entries, entries to
 * bundles, and a bundle is downloaded and cached as a whole. The ContentCatalog tests need no
 * engine and feed JSON straight to the parser.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/content/Addressables.h"
#include "engine/content/ContentFolders.h"
#include "engine/content/TextAsset.h"
#include "engine/io/FileUtil.h"
#include "engine/media/audio/AudioClip.h"
#include "engine/media/animation/SkeletonData.h"
#include "engine/media/images/Sprite.h"
#include "engine/media/video/VideoClip.h"
#include "tests/support/ContentSandbox.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Addressables;
using engine::AsyncOperationStatus;
using engine::ContentCache;
using engine::ContentHandle;
using engine::ContentKind;

constexpr std::int64_t kMb = 1024 * 1024;

// Boots an empty engine and describes three bundles: a local one and two remote ones of 3 MB and 1
// MB. SetUp only fills the sandbox; each test calls Install itself, after choosing the remote and
// the transfer rate it needs.
class AddressablesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        // The last argument marks the bundle as local, so its content needs no download and still
        // loads offline.
        content.AddBundle("ui", "11111111", 0, true);
        content.AddBundle("book1_bg", "a13f5c88", 3 * kMb);
        content.AddBundle("book1_audio", "b2c4d6e8", 1 * kMb);
        content.AddEntry("logo", "sprite", "ui", "ui/logo.png", testing_support::ContentSandbox::Png(4, 2));
        content.AddEntry("bg_forest", "sprite", "book1_bg", "bg/forest.png", testing_support::ContentSandbox::Png(8, 6));
        content.AddEntry("bg_script", "text", "book1_bg", "bg/notes.txt", "hello");
        // The data is four bytes and holds no duration, so the 2.5 seconds a loaded clip reports
        // come from the catalogue entry.
        content.AddEntry("bgm_calm", "audio", "book1_audio", "audio/bgm_calm.ogg", "OggS", 2.5f);
        content.AddEntry("Ronin", "skeleton", "book1_audio", "spine/ronin.json",
                         R"({"bones": [{"name": "root"}], "slots": [], "skins": {"default": {}}, "animations": {"idle": {"duration": 1}}})");
        content.AddEntry("intro", "video", "book1_audio", "video/intro.json", R"({"length": 4.5, "frameRate": 24})");
        // Well-formed JSON with an absurd length: the bundle downloads normally and the failure
        // comes when the video is loaded.
        content.AddEntry("endless", "video", "book1_audio", "video/endless.json", R"({"length": 1e300, "frameRate": 999})");
        // Shares its bundle with good entries, which shows that one undecodable file fails its own
        // load and not the bundle.
        content.AddEntry("broken", "sprite", "book1_audio", "bg/broken.png", "not a png");
    }

    // Runs frames until the operation is done or the time is up, then hands the same operation
    // back so that calls can be chained. A timeout is recorded as a failure but does not stop the
    // test, so callers may go on with an operation that is still running.
    ContentHandle Finish(ContentHandle op, double seconds = 10) {
        EXPECT_TRUE(RunUntil([&] { return op->IsDone(); }, seconds)) << op->DebugName();
        return op;
    }
    std::int64_t SizeOf(std::vector<std::string> keys) {
        auto op = Finish(Addressables::GetDownloadSizeAsync(keys));
        EXPECT_EQ(op->Status(), AsyncOperationStatus::Succeeded) << op->OperationException();
        return op->downloadSize;
    }

    // Declared before content, whose initialiser uses its path. Members are destroyed in reverse
    // order, so the folder also outlives the sandbox built in it.
    testing_support::TempFolder folder;
    testing_support::ContentSandbox content{folder.Path()};
};

TEST_F(AddressablesTest, DownloadSizeCountsEachMissingBundleOnceAndFailsForAnUnknownKey) {
    content.Install();
    // bg_forest and bg_script share the 3 MB bundle, which counts once; bgm_calm adds 1 MB and the
    // local logo nothing, giving 4 MB.
    EXPECT_EQ(SizeOf({"bg_forest", "bg_script", "bgm_calm", "logo"}), 4 * kMb) << "local bundles cost nothing";
    // One unknown key fails the whole request, and the error names that key.
    auto unknown = Finish(Addressables::GetDownloadSizeAsync({"bg_forest", "nope"}));
    EXPECT_EQ(unknown->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(unknown->OperationException().find("nope"), std::string::npos);
    EXPECT_TRUE(Addressables::Exists("bgm_calm"));
    EXPECT_FALSE(Addressables::Exists("nope"));
}

TEST_F(AddressablesTest, ADependencyDownloadMovesOverFramesThenTheBundleIsCached) {
    content.Install({}, kMb);  // 3 MB bundle: three frames
    auto op = Addressables::DownloadDependenciesAsync("bg_forest");
    // The file name in brackets is the bundle's name and hash joined by an underscore.
    EXPECT_EQ(op->DebugName(), "DownloadDependencies(bg_forest) Dependencies [book1_bg_a13f5c88.ab]");
    EXPECT_FALSE(op->IsDone()) << "never inside the call";
    std::vector<float> seen;
    // The limit of ten frames turns a stalled download into a failed assertion instead of an
    // endless loop.
    while (!op->IsDone() && seen.size() < 10) {
        RunFrames(1);
        seen.push_back(op->PercentComplete());
    }
    ASSERT_EQ(op->Status(), AsyncOperationStatus::Succeeded) << op->OperationException();
    // Guards the indexing below, and proves the transfer was spread over frames.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_GT(seen[1], seen[0]);
    EXPECT_LT(seen[1], 1.f);
    // Either key of the bundle now costs nothing, though the download was asked for through
    // bg_forest alone.
    EXPECT_EQ(SizeOf({"bg_forest", "bg_script"}), 0);
    const auto* bundle = Addressables::Catalog()->Bundle("book1_bg");
    EXPECT_TRUE(ContentCache::IsCached(*bundle));
    EXPECT_TRUE(engine::FileUtil::FileExists(ContentCache::BundleFolder(*bundle) + "/bg/forest.png"));
    EXPECT_GT(ContentCache::spaceOccupied(), 0);

    // A cached bundle missing a file (evicted) reads as not cached and downloads again.
    engine::FileUtil::DeleteFile(ContentCache::BundleFolder(*bundle) + "/" + engine::content_folders::kCompleteMarker);
    // Losing the marker alone makes the full 3 MB count again: a bundle is cached as a whole or
    // not at all, even with its content files still there.
    EXPECT_EQ(SizeOf({"bg_forest"}), 3 * kMb);
    EXPECT_TRUE(ContentCache::ClearCache());
    EXPECT_EQ(ContentCache::spaceOccupied(), 0);
}

TEST_F(AddressablesTest, LoadsEveryKindAndFailsForWrongKindMissingKeyOrBadData) {
    content.Install();
    // The key's bundle is not cached yet, so the load downloads it first; no separate dependency
    // download is needed.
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

    // Four ways to fail: a kind that differs from the entry's, a key the catalogue lacks, image
    // data that does not decode, and a length out of range.
    for (auto [key, kind] : std::vector<std::pair<std::string, ContentKind>>{
             {"bg_forest", ContentKind::Audio}, {"nope", ContentKind::Sprite}, {"broken", ContentKind::Sprite},
             {"endless", ContentKind::Video}}) {
        auto op = Finish(Addressables::LoadAssetAsync(key, kind));
        EXPECT_EQ(op->Status(), AsyncOperationStatus::Failed) << key;
        // Asks for the base type, so an asset of an unexpected kind would be noticed too.
        EXPECT_FALSE(op->Result<engine::Object>()) << key;
        EXPECT_FALSE(op->OperationException().empty()) << key;
    }
}

TEST_F(AddressablesTest, AFailedDownloadLeavesNothingInTheCache) {
    content.Install();
    // Removed after Install, so the catalogue still lists it. The bundle's other file is still
    // available, which makes this a download that fails with part of its content obtainable.
    engine::FileUtil::DeleteFile(content.remoteRoot() + "/bg/notes.txt");
    auto missingFile = Finish(Addressables::DownloadDependenciesAsync("bg_forest"));
    EXPECT_EQ(missingFile->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(missingFile->OperationException().find("bg/notes.txt"), std::string::npos);
    // Looks at files of every depth, so a partly written bundle would show up here.
    EXPECT_TRUE(engine::FileUtil::ListFilesRecursive(ContentCache::path()).empty());

    SetReachable(false);
    // Uses the bundle that the failure above did not touch, so being offline is the sole reason
    // for this one to fail.
    auto offline = Finish(Addressables::DownloadDependenciesAsync("bgm_calm"));
    EXPECT_EQ(offline->Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(Finish(Addressables::LoadAssetAsync("logo", ContentKind::Sprite))->Result<engine::Sprite>())
        << "local content loads offline";
    SetReachable(true);

    // A cache folder that cannot be made (a file stands in its place).
    auto settings = Addressables::Settings();
    // An ordinary file at this path means no directory can be created there.
    settings.cachePath = folder.Path() + "/blocked";
    engine::FileUtil::WriteAllText(settings.cachePath, "x");
    Addressables::Configure(settings);
    // intro sits in a remote bundle that is not cached yet, so this load has to write to the
    // cache.
    auto blocked = Finish(Addressables::LoadAssetAsync("intro", ContentKind::Video));
    EXPECT_EQ(blocked->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(blocked->OperationException().find("Cannot create the cache folder"), std::string::npos)
        << blocked->OperationException();
}

TEST_F(AddressablesTest, TwoOperationsOnOneBundleShareOneTransfer) {
    // Half a megabyte per frame makes the 1 MB bundle take more than one frame.
    content.Install({}, kMb / 2);
    auto first = Addressables::DownloadDependenciesAsync("bgm_calm");
    // Started before any frame runs, so both operations want the bundle while it is still missing.
    // The second also has a load to do once the shared transfer ends.
    auto second = Addressables::LoadAssetAsync("intro", ContentKind::Video);
    Finish(first);
    Finish(second);
    EXPECT_EQ(first->Status(), AsyncOperationStatus::Succeeded);
    EXPECT_TRUE(second->Result<engine::VideoClip>());
    // Finished operations have to leave the running list, including the one that joined another's
    // transfer.
    EXPECT_EQ(Addressables::RunningCount(), 0);
}

TEST_F(AddressablesTest, AnHttpRemoteDownloadsTheBundleFilesOverLoopback) {
    testing_support::LoopbackServer server;
    // The server reads the sandbox's remote folder itself, so a file deleted there later is also
    // gone for HTTP clients.
    server.Mount("/content", content.remoteRoot());
    server.Start();
    content.Install(server.Url("/content"));
    auto op = Addressables::LoadAssetAsync("bg_forest", ContentKind::Sprite);
    ASSERT_TRUE(testing_support::PumpUntil([&] { return op->IsDone(); })) << op->DebugName();
    ASSERT_EQ(op->Status(), AsyncOperationStatus::Succeeded) << op->OperationException();
    // Loading one sprite fetched both files of its bundle, each with a single request.
    EXPECT_EQ(server.Hits("/content/bg/forest.png"), 1);
    EXPECT_EQ(server.Hits("/content/bg/notes.txt"), 1);

    auto again = Finish(Addressables::LoadAssetAsync("bg_script", ContentKind::Text));
    EXPECT_EQ(again->Result<engine::TextAsset>()->text, "hello");
    EXPECT_EQ(server.Hits("/content/bg/notes.txt"), 1) << "read from the cache";

    // The catalogue still promises this file, so the request is made and answered with 404, which
    // has to reach the operation's error text.
    engine::FileUtil::DeleteFile(content.remoteRoot() + "/audio/bgm_calm.ogg");
    auto missing = Addressables::DownloadDependenciesAsync("bgm_calm");
    ASSERT_TRUE(testing_support::PumpUntil([&] { return missing->IsDone(); }));
    EXPECT_EQ(missing->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(missing->OperationException().find("404"), std::string::npos) << missing->OperationException();
}

TEST_F(AddressablesTest, FreeSpaceIsSettableAndABadCatalogueFailsEveryOperation) {
    content.Install();
    // Replaces the reported free space with a fixed figure; nullopt drops that figure again.
    ContentCache::SetFreeSpace(5 * kMb);
    EXPECT_EQ(ContentCache::spaceFree(), 5 * kMb);
    ContentCache::SetFreeSpace(std::nullopt);
    EXPECT_GT(ContentCache::spaceFree(), 0);

    // Valid JSON, but the entry has nothing besides its key.
    engine::FileUtil::WriteAllText(Addressables::Settings().catalogPath, R"({"bundles": {}, "entries": [{"key": "x"}]})");
    // The settings are unchanged; configuring again is what makes the catalogue be read anew.
    engine::Addressables::Configure(Addressables::Settings());
    auto init = Finish(Addressables::InitializeAsync());
    EXPECT_EQ(init->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(init->OperationException().find("catalogue.json"), std::string::npos);
    // Even local content is out of reach, because keys are resolved through the catalogue.
    EXPECT_EQ(Finish(Addressables::LoadAssetAsync("logo", ContentKind::Sprite))->Status(), AsyncOperationStatus::Failed);
    EXPECT_FALSE(Addressables::Exists("logo"));
}

TEST_F(AddressablesTest, NoDownloadLoadOrCleaningGoesThroughALinkInTheCache) {
    content.Install();
    const std::string cache = ContentCache::path();
    const std::string outside = folder.Path() + "/outside";
    // symlink does not create missing parents, so they are made first. The ASSERT leaves this
    // lambda and not the test, which then goes on with a failure recorded.
    auto plant = [&](const std::string& target, const std::string& at) {
        engine::FileUtil::CreateDirectory(std::filesystem::path(at).parent_path().string());
        ASSERT_EQ(::symlink(target.c_str(), at.c_str()), 0) << at;
    };
    // Makes a witness file outside the cache. The folders bear the hashes of the two remote
    // bundles, so a link followed by mistake would land exactly on one of them: with book1_bg
    // linked to outside, book1_bg/a13f5c88 is outside/a13f5c88.
    auto keep = [&](const std::string& name) {
        engine::FileUtil::CreateDirectory(outside + "/" + name);
        engine::FileUtil::WriteAllText(outside + "/" + name + "/keep.txt", "keep");
    };
    keep("a13f5c88");
    keep("b2c4d6e8");
    keep("old");

    // A folder link in place of a bundle's folder: the download neither writes there nor deletes
    // the folder it finds.
    plant(outside, cache + "/book1_bg");
    auto linked = Finish(Addressables::DownloadDependenciesAsync("bg_forest"));
    EXPECT_EQ(linked->Status(), AsyncOperationStatus::Failed);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "a link is in the way at \"book1_bg\""));

    // A link in place of a cached version: the link goes, not what it points at.
    plant(outside + "/b2c4d6e8", cache + "/book1_audio/b2c4d6e8");
    // book1_audio itself is a real folder here and only the version below it is a link. That case
    // is recoverable: the link is replaced by a real folder and the load succeeds.
    auto replaced = Finish(Addressables::LoadAssetAsync("intro", ContentKind::Video));
    EXPECT_EQ(replaced->Status(), AsyncOperationStatus::Succeeded) << replaced->OperationException();
    EXPECT_FALSE(std::filesystem::is_symlink(cache + "/book1_audio/b2c4d6e8"));

    // A cached file replaced by a link is not read.
    engine::FileUtil::WriteAllText(outside + "/notes.txt", "secret");
    // symlink fails if the path already exists, so the cached file has to go first.
    engine::FileUtil::DeleteFile(cache + "/book1_audio/b2c4d6e8/video/intro.json");
    plant(outside + "/notes.txt", cache + "/book1_audio/b2c4d6e8/video/intro.json");
    auto read = Finish(Addressables::LoadAssetAsync("intro", ContentKind::Video));
    EXPECT_EQ(read->Status(), AsyncOperationStatus::Failed);

    // Cleaning and clearing remove links, never what they point at.
    plant(outside + "/old", cache + "/book1_audio/old");
    plant(outside, cache + "/gone");
    EXPECT_GE(ContentCache::CleanUnreferenced(), 0);
    EXPECT_TRUE(ContentCache::ClearCache());
    for (const char* name : {"a13f5c88", "b2c4d6e8", "old"})
        EXPECT_EQ(engine::FileUtil::ReadAllText(outside + "/" + name + "/keep.txt"), "keep") << name;
    EXPECT_EQ(engine::FileUtil::ReadAllText(outside + "/notes.txt"), "secret");
    // The three keep.txt files and notes.txt.
    EXPECT_EQ(engine::FileUtil::ListFilesRecursive(outside).size(), 4u) << "nothing written outside";

    // The cache folder itself a link: refused as well.
    auto settings = Addressables::Settings();
    settings.cachePath = folder.Path() + "/linked-cache";
    plant(outside, settings.cachePath);
    Addressables::Configure(settings);
    // The cache path resolves to a usable directory here, so the failure comes from refusing the
    // link and not from a folder that cannot be made.
    EXPECT_EQ(Finish(Addressables::DownloadDependenciesAsync("bg_forest"))->Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(engine::FileUtil::ListFilesRecursive(outside).size(), 4u);
}

// An entry whose file path is refused is dropped with a log line, and the rest of the catalogue
// stays usable.
TEST(ContentCatalog, RefusesOnlyTheEntriesThatLeaveTheContentFolder) {
    testing_support::LogCapture logs;
    // "a/../../b" begins inside the folder but ends above it: into a, back out, then one level too
    // far. An absolute path and an empty one are refused as well.
    for (const char* file : {"../secret.png", "/etc/passwd", "a/../../b", "a\\b.png", ""}) {
        std::string error;
        auto catalog = engine::ContentCatalog::FromJson(
            std::string(R"({"bundles": {"b": {"hash": "h1", "size": 1}}, "entries": [{"key": "k", "kind": "sprite", "bundle": "b", "file": ")") +
                file + R"("}, {"key": "ok", "kind": "text", "bundle": "b", "file": "t/ok.txt"}]})",
            &error);
        ASSERT_TRUE(catalog) << file << ": " << error;
        EXPECT_FALSE(catalog->Find("k")) << file;
        EXPECT_TRUE(catalog->Find("ok")) << file;
    }
    // One message for each of the five paths, since every catalogue holds one bad entry and one
    // good one.
    EXPECT_EQ(logs.Count("is not a relative path inside the folder; the entry is left out"), 5);
}

TEST(ContentCatalog, AFieldOfTheWrongTypeIsAClearErrorNotAThrow) {
    const std::string entry = R"("entries": [{"key": "k", "kind": "text", "bundle": "b", "file": "f.txt"}])";
    // Each text parses as JSON, so the refusal has to come from the checks on the fields. Besides
    // wrong types there are two numbers that do not fit: a fractional size and a length of 1e300.
    // Unlike a bad path, such a field rejects the whole catalogue.
    for (const std::string text : {
             R"({"bundles": {"b": {"hash": 5}}, "entries": []})",
             R"({"bundles": {"b": {"hash": "h1", "size": 1, "local": "yes"}}, "entries": []})",
             R"({"bundles": {"b": {"hash": "h1", "size": 1.5}}, "entries": []})",
             R"({"bundles": {"b": {"hash": "h1", "size": 1}}, "entries": [{"key": 7}]})",
             R"({"bundles": {"b": {"hash": "h1", "size": 1}}, "entries": [{"key": "k", "kind": 1, "bundle": "b", "file": "f"}]})",
             R"({"bundles": {"b": {"hash": "h1", "size": 1}}, "entries": [{"key": "k", "kind": "text", "bundle": ["b"], "file": "f"}]})",
             R"({"bundles": {"b": {"hash": "h1", "size": 1}}, "entries": [{"key": "k", "kind": "text", "bundle": "b", "file": {}}]})",
             R"({"bundles": {"b": {"hash": "h1", "size": 1}}, "entries": [{"key": "k", "kind": "audio", "bundle": "b", "file": "f", "length": "2"}]})",
             R"({"bundles": {"b": {"hash": "h1", "size": 1}}, "entries": [{"key": "k", "kind": "audio", "bundle": "b", "file": "f", "length": 1e300}]})",
         }) {
        std::string error;
        std::optional<engine::ContentCatalog> catalog;
        EXPECT_NO_THROW(catalog = engine::ContentCatalog::FromJson(text, &error)) << text;
        EXPECT_FALSE(catalog) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // The counterpart with correct types is accepted, so the refusals above are not caused by the
    // general shape of the JSON.
    EXPECT_TRUE(engine::ContentCatalog::FromJson(R"({"bundles": {"b": {"hash": "h1", "size": 1}}, )" + entry + "}", &error)) << error;
}

TEST_F(AddressablesTest, AMalformedCatalogueFailsItsOperationsOnceEachAndCleansNothing) {
    content.Install();
    // Fills the cache with book1_bg, so that the cleaning below has something it could wrongly
    // delete.
    ASSERT_EQ(Finish(Addressables::LoadAssetAsync("bg_script", ContentKind::Text))->Status(), AsyncOperationStatus::Succeeded);
    engine::FileUtil::WriteAllText(Addressables::Settings().catalogPath, R"({"bundles":{"b":{"hash":5}},"entries":[]})");
    // Makes the engine read the overwritten catalogue; the cached bundle stays on disk, no longer
    // described by any catalogue.
    Addressables::Configure(Addressables::Settings());
    auto init = Finish(Addressables::InitializeAsync());
    EXPECT_EQ(init->Status(), AsyncOperationStatus::Failed);
    EXPECT_NE(init->OperationException().find("a hash of letters and digits"), std::string::npos) << init->OperationException();
    EXPECT_EQ(ContentCache::CleanUnreferenced(), 0) << "without a catalogue nothing counts as unreferenced";
    EXPECT_TRUE(engine::FileUtil::DirectoryExists(ContentCache::path() + "/book1_bg/a13f5c88"));
}

}  // namespace
