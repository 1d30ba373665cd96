// The video key download, the cloud download of encrypted videos by size into a loading job, and
// their decryption, against the cloud-storage folder stand-in.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/io/FileUtil.h"
#include "game/services/EncryptFile.h"
#include "game/services/FirebaseManager.h"
#include "game/story/engine/assets/VideoHandler.h"
#include "platform/cloud/CloudStorage.h"
#include "tests/game/foundation/startup/LoadingTestScene.h"
#include "tests/support/AesCbc.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::cloud::CloudStorage;

// Follows an encrypted video from a temporary bucket folder to a decrypted file. FirebaseManager
// fetches the key, the vector and the .enc files, EncryptFile imports the first two and decrypts
// the videos, and SceneController holds the job progress that the tests poll to learn when a load
// has ended. Bucket files that the start-up reads must be in place before BootOnline, since that
// call starts the key download. Failures are armed after it, so that they hit the video and not
// the key.
const std::vector<unsigned char> kKey(32, 0x5a);  // AES-256
// AES works in 16-byte blocks, and in CBC mode the vector has the length of one block whatever the
// key size.
const std::vector<unsigned char> kIv(16, 0x11);

class EncryptedAssets : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The key file ends in a newline and the vector file does not, so the import has to accept
        // both forms.
        WriteCloud("ENCKeyIV/key.txt", testing_support::Base64(kKey) + "\n");
        WriteCloud("ENCKeyIV/iv.txt", testing_support::Base64(kIv));
    }
    void WriteCloud(const std::string& path, const std::string& bytes) {
        const auto file = std::filesystem::path(bucket_.Path()) / path;
        std::filesystem::create_directories(file.parent_path());
        engine::FileUtil::WriteAllText(file.string(), bytes);
    }
    void CloudVideo(const std::string& name, const std::string& plain) {
        // Padding fills the last block, so the stored file is larger than its text: 40 plain bytes
        // become 48. The size comparisons below depend on this.
        WriteCloud("Video/" + name + ".enc", testing_support::AesCbcEncrypt(plain, kKey, kIv));
    }
    // Boots with the Firebase manager and runs until it has initialised and the key download ended.
    void BootOnline() {
        Boot({{"Title", [](engine::Scene& scene) {
                   AddLoadingScreenAndErrorPopups(scene);
                   scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
                   scene.CreateObject("EncryptFile").AddComponent<EncryptFile>();
               }}});
        // The bucket is installed before the connection check, because going online is what lets
        // the manager initialise and ask for the key.
        CloudStorage::Install({bucket_.Path(), 40});
        SetReachable(true);
        InternetManager::instance->CheckInternetConnection(false);
        // Either outcome for the vector ends the wait, so the helper also serves the test that
        // takes a file out of the bucket. The frames after it let the remaining work of the
        // start-up finish.
        ASSERT_TRUE(RunUntil([this] { return logs().Contains("IV imported.") || logs().Contains("IV download failed"); }, 10));
        RunFrames(5);
    }
    static EncryptFile& decrypt() { return *EncryptFile::instance; }
    static SceneController& scenes() { return *SceneController::instance; }
    static std::string Data(const std::string& path) { return engine::Application::persistentDataPath() + "/" + path; }

    testing_support::TempFolder bucket_;
};

TEST_F(EncryptedAssets, TheKeyAndVectorAreDownloadedImportedAndDeleted) {
    BootOnline();
    EXPECT_TRUE(decrypt().isKeyImported);
    EXPECT_TRUE(decrypt().isIVImported);
    // Compared with the raw bytes, which shows that the Base64 text was decoded and the newline
    // dropped.
    EXPECT_EQ(decrypt().encryptKey, (std::vector<std::uint8_t>(kKey.begin(), kKey.end())));
    EXPECT_EQ(decrypt().encryptIV, (std::vector<std::uint8_t>(kIv.begin(), kIv.end())));
    EXPECT_TRUE(logs().Contains("ENC Key download finished. Stored in "));
    // Both downloaded files are gone once imported; from then on decryption relies on the bytes
    // held in encryptKey and encryptIV.
    EXPECT_FALSE(engine::FileUtil::FileExists(Data("ENCKeyIV/key.txt")));
    EXPECT_FALSE(engine::FileUtil::FileExists(Data("ENCKeyIV/iv.txt")));
    // Downloads pass through this folder on their way to the final path, so an empty one means
    // nothing was left half moved.
    EXPECT_TRUE(engine::FileUtil::ListFilesRecursive(Data("Downloading")).empty());
}

TEST_F(EncryptedAssets, AMissingKeyFileFailsItsDownloadAndLeavesTheKeyUnimported) {
    // SetUp wrote both files, so the key has to be removed before the boot starts its download.
    std::filesystem::remove(std::filesystem::path(bucket_.Path()) / "ENCKeyIV/key.txt");
    BootOnline();
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "ENC Key download failed with error."));
    EXPECT_TRUE(logs().Contains("PopupError check internet then show any error popup"));
    EXPECT_FALSE(decrypt().isKeyImported);
    // The two downloads are independent: losing the key does not stop the vector from being
    // imported.
    EXPECT_TRUE(decrypt().isIVImported);
    // A direct import from a path that does not exist logs an error and leaves the flag as it was;
    // it does not throw.
    decrypt().ImportKey(Data("ENCKeyIV/none.txt"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Key import file not exist!"));
    EXPECT_FALSE(decrypt().isKeyImported);
}

TEST_F(EncryptedAssets, ADownloadRaisesTheJobInStepsAndDecryptsTwiceReplacingTheCopy) {
    const std::string plain(500, 'f');
    CloudVideo("ferry", plain);
    BootOnline();
    const int job = scenes().StartNewLoadingJob();
    // A start value above zero shows that a load adds its share to the job and does not overwrite
    // it: 0.2 plus 0.5 gives the 0.7 awaited below.
    scenes().UpdateJobProgress(job, 0.2f);
    std::vector<float> seen;
    FirebaseManager::instance->LoadVideo("ferry", job, 0.5f);
    ASSERT_TRUE(RunUntil([&] {
        const float p = scenes().ReadJobProgress(job);
        // Only changes are stored, so frames in which no bytes arrived do not break the strictly
        // rising check.
        if (seen.empty() || seen.back() != p) seen.push_back(p);
        // The sum is made of float steps and may land just under 0.7, hence the tolerance.
        return p >= 0.7f - 1e-6f;
    }, 5));
    ASSERT_GT(seen.size(), 3u) << "progress moves over frames";
    // The first and last samples are left out: the first has no predecessor, and the last includes
    // the final tenth of the share. Until then the ceiling is 0.2 + 0.45 = 0.65, and the remaining
    // 0.05 comes when the download completes.
    for (size_t i = 1; i + 1 < seen.size(); ++i) {
        EXPECT_GT(seen[i], seen[i - 1]);
        EXPECT_LE(seen[i], 0.2f + 0.9f * 0.5f + 1e-6f) << "at most 0.9 of the share while bytes arrive";
    }
    EXPECT_NEAR(seen.back(), 0.7f, 1e-6);
    EXPECT_TRUE(logs().Contains("Video ferry ENC download finished. Stored in "));
    EXPECT_TRUE(engine::FileUtil::ListFilesRecursive(Data("Downloading")).empty());

    auto first = decrypt().DecryptVideo("ferry");
    ASSERT_TRUE(first);
    EXPECT_EQ(engine::FileUtil::ReadAllText(*first).value_or(""), plain);
    // Spoiling the output proves that the second call decrypts again: returning the existing file
    // would give back this text.
    engine::FileUtil::WriteAllText(*first, "stale");
    auto second = decrypt().DecryptVideo("ferry");
    EXPECT_EQ(second, first);
    EXPECT_TRUE(logs().Contains("Delete exist file and create new file!! Path:"));
    EXPECT_EQ(engine::FileUtil::ReadAllText(*second).value_or(""), plain);
}

TEST_F(EncryptedAssets, ACachedCopyIsComparedBySizeOnly) {
    CloudVideo("same", std::string(40, 's'));
    CloudVideo("changed", std::string(40, 'c'));
    BootOnline();
    engine::FileUtil::CreateDirectory(EncryptFile::VideoFolder());
    // 48 bytes match the encrypted size of the 40-byte cloud video while the content differs, so
    // only a comparison by size can call the files the same.
    const std::string sameSizeOtherBytes(48, 'x');
    engine::FileUtil::WriteAllText(EncryptFile::EncryptedPath("same"), sameSizeOtherBytes);
    // 16 bytes against 48 in the cloud forces a new download.
    engine::FileUtil::WriteAllText(EncryptFile::EncryptedPath("changed"), std::string(16, 'x'));
    // This video has no cloud copy at all; the local file is all that the third load can use.
    engine::FileUtil::WriteAllText(EncryptFile::EncryptedPath("offline"), std::string(16, 'o'));

    const int job = scenes().StartNewLoadingJob();
    FirebaseManager::instance->LoadVideo("same", job, 0.25f);
    // A load that skips the download still adds its whole share, otherwise a job with cached
    // videos would not reach its end.
    ASSERT_TRUE(RunUntil([&] { return scenes().ReadJobProgress(job) >= 0.25f; }, 2));
    EXPECT_TRUE(logs().Contains("Files are likely the same (based on size)."));
    EXPECT_EQ(engine::FileUtil::ReadAllText(EncryptFile::EncryptedPath("same")).value_or(""), sameSizeOtherBytes) << "not downloaded";

    FirebaseManager::instance->LoadVideo("changed", job, 0.25f);
    ASSERT_TRUE(RunUntil([&] { return scenes().ReadJobProgress(job) >= 0.5f; }, 2));
    EXPECT_TRUE(logs().Contains("Files are different."));
    EXPECT_EQ(engine::FileUtil::FileLength(EncryptFile::EncryptedPath("changed")).value_or(0), 48u);

    // Applies to the next metadata request, so it is set directly before the load it is meant for.
    // The local file is then kept and the share is still added, taking the job from 0.5 to 0.75.
    CloudStorage::Instance().FailNextMetadata();
    FirebaseManager::instance->LoadVideo("offline", job, 0.25f);
    ASSERT_TRUE(RunUntil([&] { return scenes().ReadJobProgress(job) >= 0.75f; }, 2));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Error getting metadata."));
    EXPECT_EQ(engine::FileUtil::FileLength(EncryptFile::EncryptedPath("offline")).value_or(0), 16u) << "used as it is";
}

TEST_F(EncryptedAssets, AFailedDownloadLeavesTheJobAndOpensTheErrorPopup) {
    CloudVideo("broken", std::string(400, 'b'));
    BootOnline();
    const int job = scenes().StartNewLoadingJob();
    // Set after BootOnline, because the key and vector downloads would otherwise use up the
    // failure.
    CloudStorage::Instance().FailNextDownload();
    FirebaseManager::instance->LoadVideo("broken", job, 0.5f);
    ASSERT_TRUE(RunUntil([&] { return logs().Contains("Video broken ENC download failed with error."); }, 5));
    RunFrames(3);
    // 0.45 is 0.9 of the 0.5 share, the most that arriving bytes can add. Staying below it shows
    // that a failed load is not counted as done.
    EXPECT_LT(scenes().ReadJobProgress(job), 0.45f);
    EXPECT_TRUE(logs().Contains("PopupError check internet then show any error popup"));
    // No partial file may remain at the final path, as a later load would compare its size and a
    // decryption would read it.
    EXPECT_FALSE(engine::FileUtil::FileExists(EncryptFile::EncryptedPath("broken")));
}

TEST_F(EncryptedAssets, RefusedNamesTouchNoFile) {
    // Lies at the bucket root, which is where Video/../secret.enc would lead if the name were
    // joined to the folder unchecked.
    WriteCloud("secret.enc", "x");
    BootOnline();
    const int job = scenes().StartNewLoadingJob();
    // A marker file: an accepted load clears this folder, so its survival shows that the refusal
    // comes before any file work.
    engine::FileUtil::WriteAllText(Data("Downloading/keep.txt"), "kept");
    for (const char* name : {"../secret", "..", "a/b", ""}) {
        FirebaseManager::instance->LoadVideo(name, job, 0.5f);
        EXPECT_THROW(decrypt().DecryptVideo(name), DecryptException) << name;
    }
    RunFrames(5);
    // Each name goes through both calls but leaves one log line; the decryption reports its
    // refusal by throwing.
    EXPECT_EQ(logs().Count("Refused video name"), 4);
    EXPECT_TRUE(engine::FileUtil::FileExists(Data("Downloading/keep.txt"))) << "the download folder was never emptied";
    EXPECT_FALSE(engine::FileUtil::FileExists(Data("secret.enc")));
    // A refused load adds nothing, so a caller waiting for its share would not see it arrive.
    EXPECT_FLOAT_EQ(scenes().ReadJobProgress(job), 0);
}

TEST_F(EncryptedAssets, DecryptionFailsOnAWrongKeyABadLengthOrBeforeTheImport) {
    BootOnline();
    engine::FileUtil::CreateDirectory(EncryptFile::VideoFolder());
    // Same text and vector but another key, so the length is valid and the failure has to come
    // from the decryption itself.
    engine::FileUtil::WriteAllText(EncryptFile::EncryptedPath("wrong"),
                                   testing_support::AesCbcEncrypt("frames", std::vector<unsigned char>(32, 1), kIv));
    // The six bytes of text fill one 16-byte block; cut to 15 the data is no longer a whole number
    // of blocks.
    engine::FileUtil::WriteAllText(EncryptFile::EncryptedPath("short"),
                                   testing_support::AesCbcEncrypt("frames", kKey, kIv).substr(0, 15));
    EXPECT_THROW(decrypt().DecryptVideo("wrong"), DecryptException);
    EXPECT_THROW(decrypt().DecryptVideo("short"), DecryptException);
    // A file that is not there is no exception: the result is empty and a warning is logged, so
    // callers must handle both outcomes.
    EXPECT_FALSE(decrypt().DecryptVideo("absent"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "File does not exist at "));
    // The key bytes stay in encryptKey, so the refusal below rests on the flag alone, for a file
    // that would otherwise decrypt.
    decrypt().isKeyImported = false;
    engine::FileUtil::WriteAllText(EncryptFile::EncryptedPath("fine"), testing_support::AesCbcEncrypt("frames", kKey, kIv));
    EXPECT_THROW(decrypt().DecryptVideo("fine"), DecryptException);
    const std::string webmFolder = engine::Application::temporaryCachePath();
    // None of the three failures may leave a .webm behind, since a player could take a partial
    // file for a finished video.
    for (const char* name : {"wrong", "short", "fine"})
        EXPECT_FALSE(engine::FileUtil::FileExists(engine::FileUtil::Combine(webmFolder, std::string(name) + ".webm"))) << name;
}

// Seven shares of 1/7 summed as floats fall one ulp short of 6/7 at the sixth video; the wait
// still ends.
TEST_F(EncryptedAssets, TheVideoDownloadOfAChapterEndsWhenItsSummedSharesFallShortByAnUlp) {
    BootOnline();
    engine::FileUtil::CreateDirectory(EncryptFile::VideoFolder());
    auto& scene = engine::CreateGameObject("Story");
    scene.AddComponent<Tavrek::Story::StoryHandler>();
    auto& videos = scene.AddComponent<Tavrek::Story::VideoHandler>();
    // Each video is stored in the cloud and locally from the same text, so the sizes match and
    // each load ends by adding its seventh of the job without a download.
    for (int i = 0; i < 7; ++i) {
        const std::string name = "v" + std::to_string(i);
        CloudVideo(name, "frames " + name);
        engine::FileUtil::WriteAllText(EncryptFile::EncryptedPath(name), testing_support::AesCbcEncrypt("frames " + name, kKey, kIv));
        videos.Register("Offline1", name);
    }
    // Registered like a video but not loaded as one. The shares must be divided by seven, not
    // eight, for the job to reach 1.
    videos.Register("Offline1", "stops");
    const int job = scenes().StartNewLoadingJob();
    auto done = videos.DownloadAssets(job, 1.f);
    // The time limit is the real check: a wait that compared the float sum exactly would hang
    // here.
    ASSERT_TRUE(RunUntil([&] { return done.IsCompleted(); }, 5));
    EXPECT_EQ(logs().Count("Files are likely the same (based on size)."), 7) << "\"stops\" is no video";
    EXPECT_FLOAT_EQ(scenes().ReadJobProgress(job), 1);
}

}  // namespace
