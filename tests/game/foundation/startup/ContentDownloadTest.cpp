// Addressable content downloaded into a loading job behind the storage check, the book records
// and the eviction of the least recently played book.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/catalogue/ui/UIStoryStageBookDetail.h"
#include "engine/io/FileUtil.h"
#include "tests/game/foundation/startup/FileCacheFixture.h"

namespace filecache_test {
namespace {

using engine::ContentCache;
using engine::LogLevel;
using Tavrek::Utility::FileSystem;

// Adds two drivers to the fixture: Download runs one download to its end and samples progress, and
// PlayBook wraps it in the record keeping that eviction depends on.
class ContentDownload : public FileCache {
protected:
    // Samples the job's progress every frame until the download ends.
    std::vector<float> Download(std::vector<std::string> keys, int job, float max) {
        std::vector<float> seen;
        auto task = fs().DownloadAssets(std::move(keys), job, max);
        // The cap of 600 frames turns a download that never ends into a failed expectation instead
        // of a hanging test.
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) {
            RunFrames(1);
            // Sampled after the frame, so the last value includes the frame in which the task
            // completed. A job that has closed reads as 1, so a run with a maximum of 1 still ends
            // its samples at 1.
            seen.push_back(sc().ReadJobProgress(job));
        }
        EXPECT_TRUE(task.IsCompleted());
        return seen;
    }
    // A story start of one book: recording, most recent, downloads, record saved, eviction.
    void PlayBook(const std::string& book, std::vector<std::string> keys) {
        // The order matters. The book is made current first so that the downloads are recorded
        // under it, it is moved to the recent end of the list before eviction looks for the
        // oldest, and its record is saved before old ones are cleared.
        records().InitNowAddressRecordData(book, 1);
        records().AddNewAddressBookStore();
        const int job = sc().StartNewLoadingJob();
        Download(std::move(keys), job, 1.f);
        // A maximum of 1 closes the job, so a job still open here means that the download failed
        // or stalled.
        EXPECT_FALSE(sc().IsJobExist(job)) << book;
        records().SaveAddressRecordData();
        records().ClearOldAddressRecordData();
    }
};

TEST_F(ContentDownload, ProgressSkipsOutAndEndsAtTheMaximum) {
    const int job = sc().StartNewLoadingJob();
    sc().StartNewLoadingJob();  // keeps the screen up once the job closes
    auto seen = Download({"book1_forest", "out", "book2_city"}, job, 0.9f);
    ASSERT_FALSE(seen.empty());
    EXPECT_FLOAT_EQ(seen.back(), 0.9f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 0.3f; })) << "moves within a key";
    // Samples both below 0.3 and from 0.3 up to 0.6 must occur, so progress can't jump from zero
    // straight to 0.9.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p >= 0.3f && p < 0.6f; }));
    EXPECT_FALSE(logs().Contains("with key out"));
    EXPECT_TRUE(logs().Contains("Real Start Addressable download job:  " + std::to_string(job)));
    // book1_bg has 2 MB and book2_bg 3 MB, which makes 5. The "out" entry sits in a local bundle
    // of size 0 and adds nothing.
    EXPECT_FLOAT_EQ(sc().ReadTotalDownloadSize(job), 5.f);
    EXPECT_TRUE(logs().Contains("Storage required: 5MB, Available: 100MB"));
    // The record holds the hashes of the two downloaded bundles in download order. The shared
    // local bundle's hash isn't among them, so eviction never goes after it on this book's
    // account.
    EXPECT_EQ(records().m_nowStoreAddressRecord, (std::vector<std::string>{"a13f5c88", "c0ffee42"}));
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "Final Str : a13f5c88"));
}

TEST_F(ContentDownload, NothingToDownloadSkipsTheStorageCheckAndStillWalksTheKeys) {
    const int first = sc().StartNewLoadingJob();
    // This first run puts the bundle in the cache. Its log is cleared afterwards, since its own
    // storage line would break the check that the second run logs none.
    Download({"book3_sea"}, first, 1.f);
    logs().Clear();
    const int job = sc().StartNewLoadingJob();
    sc().StartNewLoadingJob();
    Download({"book3_sea", "out"}, job, 0.5f);
    EXPECT_FALSE(logs().Contains("Storage required"));
    EXPECT_FLOAT_EQ(sc().ReadTotalDownloadSize(job), 0.f);
    // The job still moves to its maximum though nothing was fetched. Otherwise a story whose
    // content is already cached would leave its loading job unfinished.
    EXPECT_FLOAT_EQ(sc().ReadJobProgress(job), 0.5f);
    EXPECT_TRUE(logs().Contains("Finish downloading assets with job id " + std::to_string(job)));

    // An empty key list takes an early way out that must also bring the job to the maximum, here
    // 1, which closes it.
    Download({}, job, 1.f);
    EXPECT_TRUE(logs().Contains("Finish downloading assets with job id " + std::to_string(job) +
                                " because it has 0 key to download"));
    EXPECT_FALSE(sc().IsJobExist(job));
}

TEST_F(ContentDownload, ShortStorageWaitsBehindThePopupUntilARetryFindsSpace) {
    // 1 MB is free and book2_city needs 3 MB, so the check fails before anything is fetched.
    ContentCache::SetFreeSpace(1 * kMb);
    const int job = sc().StartNewLoadingJob();
    auto task = fs().DownloadAssets({"book2_city"}, job, 1.f);
    RunFrames(3);
    EXPECT_TRUE(home().IsStoragePopupShown());
    // Three frames pass but the message is logged once: the download waits for the button and
    // doesn't repeat the check every frame.
    EXPECT_EQ(logs().Count("Not enough storage."), 1);

    home().storageSpaceInsufficientPopupBtn->onClick.Invoke();  // still short
    RunFrames(3);
    EXPECT_TRUE(home().IsStoragePopupShown());
    EXPECT_EQ(logs().Count("Not enough storage."), 2);
    // 100 s is past the 90 s after which stalled progress normally raises the general error.
    RunFor(100);  // the stuck detector stands down while the popup tells the player what blocks
    EXPECT_FALSE(PopupError::instance->isPopupShown());
    EXPECT_FALSE(Cached("book2_bg")) << "nothing downloads meanwhile";

    // Free space is raised before the click because the click is what runs the check again. 10 MB
    // covers the 3 MB needed, so the task that has been waiting all along goes on and finishes.
    ContentCache::SetFreeSpace(10 * kMb);
    home().storageSpaceInsufficientPopupBtn->onClick.Invoke();
    Await(std::move(task));
    EXPECT_FALSE(home().IsStoragePopupShown());
    EXPECT_TRUE(Cached("book2_bg"));
    EXPECT_FALSE(sc().IsJobExist(job));
}

TEST_F(ContentDownload, EachDownloadIsCheckedAgainstWhatItStillNeeds) {
    ContentCache::SetFreeSpace(4 * kMb);
    Download({"book2_city"}, sc().StartNewLoadingJob(), 1.f);
    // Only book1_audio's 1 MB is still needed, and 2 MB is free. A check against the running total
    // of 3 + 1 = 4 MB would fail here.
    ContentCache::SetFreeSpace(2 * kMb);  // the 3 MB already downloaded are not needed again
    Download({"book1_calm"}, sc().StartNewLoadingJob(), 1.f);
    EXPECT_FALSE(logs().Contains("Not enough storage."));
    EXPECT_TRUE(Cached("book1_audio"));
    // The total adds up over downloads: 3 MB for book 2 and 1 MB for book 1's audio.
    EXPECT_EQ(fs().totalDownloadSize, 4 * kMb);
}

TEST_F(ContentDownload, AFailedSizeQueryOrDownloadShowsTheErrorPopupAndLeavesTheJobOpen) {
    const int job = sc().StartNewLoadingJob();
    // One unknown key makes the size query fail for the whole list, although the other key is
    // valid. The job never reaches its maximum and so stays open.
    Download({"book1_forest", "no_such_key"}, job, 1.f);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "FileSystem GetDownloadSizeAsync Error\nInvalid key: no_such_key"));
    EXPECT_TRUE(PopupError::instance->isPopupShown());
    EXPECT_TRUE(sc().IsJobExist(job));

    // Hidden again so that the popup seen below must come from the second failure.
    PopupError::instance->EnableGeneralErrorPopup(false);
    // Only the file on the content server's side goes. The catalogue still lists the entry, so the
    // size query succeeds and the error arises in the download itself.
    engine::FileUtil::DeleteFile(content.remoteRoot() + "/book3/sea.png");
    Download({"book1_calm", "book3_sea"}, job, 1.f);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "Addressable download error Missing content file book3/sea.png"));
    EXPECT_TRUE(PopupError::instance->isPopupShown());
    EXPECT_TRUE(sc().IsJobExist(job));
    // A closed job would read as 1, so a lower value also confirms that the job wasn't finished by
    // the failure.
    EXPECT_LT(sc().ReadJobProgress(job), 1.f);
    // The key before the failing one was downloaded and stays cached; a failure doesn't undo
    // earlier keys.
    EXPECT_TRUE(Cached("book1_audio"));
    EXPECT_FALSE(Cached("book3_bg"));
}

TEST_F(ContentDownload, AThirdBookEvictsTheLeastRecentlyPlayed) {
    PlayBook("book1", {"book1_forest", "book1_calm"});
    PlayBook("book2", {"book2_city"});
    // The list is joined with colons and runs from the least to the most recently played, so
    // eviction takes from the front.
    EXPECT_EQ(engine::Prefs::GetString("AddressRecord_BookCount"), "book1:book2");
    // Both of book 1's bundles are recorded, which is what lets eviction remove its audio as well
    // as its pictures.
    EXPECT_EQ(engine::Prefs::GetString("AddressRecord_book1"), "a13f5c88:b2c4d6e8");
    EXPECT_TRUE(Cached("book1_bg"));

    // The third book makes the list book1:book2:book3, one over the limit of two. The front entry
    // is dropped together with its record and its bundles.
    PlayBook("book3", {"book3_sea"});
    EXPECT_EQ(engine::Prefs::GetString("AddressRecord_BookCount"), "book2:book3");
    EXPECT_EQ(engine::Prefs::GetString("AddressRecord_book1"), "");
    EXPECT_FALSE(Cached("book1_bg"));
    EXPECT_FALSE(Cached("book1_audio"));
    EXPECT_TRUE(Cached("book2_bg"));
    EXPECT_TRUE(Cached("book3_bg"));
    // This text is logged when eviction deletes a path, so the tests use it to tell whether
    // anything was deleted.
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "_allPath2["));
    // Looks through all files in the cache, because Cached only answers for a bundle and wouldn't
    // show a leftover file that carries the hash.
    for (const auto& file : engine::FileUtil::ListFilesRecursive(ContentCache::path()))
        EXPECT_EQ(file.find("a13f5c88"), std::string::npos) << file;

    // Playing book2 again reorders the list and deletes nothing; book1's content downloads anew.
    logs().Clear();
    PlayBook("book2", {"book2_city"});
    // Replaying moves book2 from the front to the end without a second entry. The list stays at
    // two, so nothing is over the limit.
    EXPECT_EQ(engine::Prefs::GetString("AddressRecord_BookCount"), "book3:book2");
    EXPECT_FALSE(logs().Contains("_allPath2["));
    // Now the list is book3:book2:book1 and book3 goes, although book2 was first played before it.
    // Order of last play decides, not order of first download.
    PlayBook("book1", {"book1_forest"});
    EXPECT_TRUE(Cached("book1_bg"));
    EXPECT_FALSE(Cached("book3_bg"));
}

TEST_F(ContentDownload, OpeningAStoryStageBookStartsRecordingItsContent) {
    // The record exists before the page opens, as if the book's content had been fetched in an
    // earlier session.
    engine::Prefs::SetString("AddressRecord_Offline7", "c0ffee42:d00dfeed");
    auto& details = engine::CreateGameObject("UIPopupStoryStageBookDetails").AddComponent<UIStoryStageBookDetail>();
    auto init = details.Init("Offline7", "stage_story_main_004", 5, false, {});
    RunUntil([&] { return init.IsCompleted(); });
    EXPECT_EQ(records().m_nowBookID, "Offline7");
    EXPECT_EQ(records().m_nowChapterIndex, 4);
    // Init splits the saved record at the colon and continues from it. Starting empty would lose
    // track of the older bundles at the next save, and eviction could no longer find them.
    EXPECT_EQ(records().m_nowStoreAddressRecord, (std::vector<std::string>{"c0ffee42", "d00dfeed"}));
}

TEST_F(ContentDownload, RecordsKeepOneCopyOfAFragmentAndEvictionNeverReachesOutsideTheCache) {
    records().InitNowAddressRecordData("bookX", 2);
    records().AddNewAddressRecordData("xabcdefx");
    // "abcdef" is already contained in "xabcdefx", so it counts as a duplicate and isn't added.
    // The comparison is by substring, not by equality.
    records().AddNewAddressRecordData("abcdef");
    EXPECT_EQ(records().m_nowStoreAddressRecord, (std::vector<std::string>{"xabcdefx"}));

    // Both bundles are really in the cache, so the test can tell the one that should go from the
    // one that should stay.
    Download({"book2_city", "book3_sea"}, sc().StartNewLoadingJob(), 1.f);
    engine::FileUtil::CreateDirectory(dataPath() + "/keep");
    // The file name carries book 2's hash but lies in another folder under the data path. A search
    // by hash that went beyond the cache would delete it.
    engine::FileUtil::WriteAllText(dataPath() + "/keep/c0ffee42.txt", "outside the content cache");
    // A fragment too short to identify a bundle, one that names the cache folder itself, and one
    // that names the data folder's path: none deletes anything.
    const std::string cacheName = engine::FileUtil::Combine("", engine::ContentCache::path()).substr(dataPath().size() + 1);
    // Three books are one too many, so only "old" is evicted and the result is "b:c".
    engine::Prefs::SetString("AddressRecord_BookCount", "old:b:c");
    // The last fragment is a real bundle hash. Its bundle does get deleted, which proves that
    // eviction went through the whole record and wasn't stopped by the entries it skipped.
    engine::Prefs::SetString("AddressRecord_old", "c0f:" + cacheName + ":tavrek-test:c0ffee42");
    RunFrames(1);
    // The preferences were written directly, so the game is restarted to work from them and not
    // from the book set up in memory above.
    Restart();
    RunFrames(1);
    content.Install({}, kMb);
    records().ClearOldAddressRecordData();
    EXPECT_TRUE(Cached("book3_bg"));
    // Deleted through the valid hash, while book3_bg, which no fragment names, stays.
    EXPECT_FALSE(Cached("book2_bg"));
    EXPECT_TRUE(engine::FileUtil::FileExists(dataPath() + "/keep/c0ffee42.txt"));
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "Content record \"c0f\" is too short to delete by; skipped"));
    EXPECT_EQ(engine::Prefs::GetString("AddressRecord_BookCount"), "b:c");
}

}  // namespace
}  // namespace filecache_test

namespace filecache_test {
namespace {

using engine::ContentCache;
using Tavrek::Utility::FileSystem;

// The road of a story start: the chapter script over loopback HTTP and again offline, the book's
// content behind the storage check, the third book evicting the first, and a path from outside
// that would leave the data folder refused.
TEST_F(ContentDownload, StoryStartsCacheScriptsDownloadBehindTheStorageCheckAndEvictBeyondTwoBooks) {
    // Both loads use this one path, since the path in the data folder is what decides whether a
    // script is already there.
    const std::string script = FileSystem::ChapterScriptPath("book1", "1", "5f1d7c00aa");
    EXPECT_FALSE(Await(fs().LoadText(server.Url("/story.json"), script))->empty());
    SetReachable(false);
    EXPECT_FALSE(Await(fs().LoadText(server.Url("/story.json"), script))->empty());
    // One hit for two loads: the second was answered from the data folder while offline.
    EXPECT_EQ(server.Hits("/story.json"), 1);
    SetReachable(true);

    // Book 1 needs 2 + 1 = 3 MB, so 2 MB falls short even though either bundle alone would fit.
    // The check covers the whole download, not one bundle at a time.
    ContentCache::SetFreeSpace(2 * kMb);
    // The steps of PlayBook are written out here because the storage popup has to be answered in
    // the middle of the download.
    records().InitNowAddressRecordData("book1", 1);
    records().AddNewAddressBookStore();
    const int job = sc().StartNewLoadingJob();
    auto download = fs().DownloadAssets({"book1_forest", "book1_calm"}, job, 1.f);
    RunFrames(2);
    EXPECT_TRUE(home().IsStoragePopupShown());
    ContentCache::SetFreeSpace(100 * kMb);
    home().storageSpaceInsufficientPopupBtn->onClick.Invoke();
    Await(std::move(download));
    EXPECT_FALSE(sc().IsJobExist(job));
    records().SaveAddressRecordData();
    records().ClearOldAddressRecordData();

    PlayBook("book2", {"book2_city"});
    // The third book pushes book 1 out, as the list holds two.
    PlayBook("book3", {"book3_sea"});
    EXPECT_FALSE(Cached("book1_bg"));
    EXPECT_TRUE(Cached("book2_bg") && Cached("book3_bg"));
    EXPECT_EQ(engine::Prefs::GetString("AddressRecord_BookCount"), "book2:book3");

    // The path enters "books", and the two ".." steps then lead out of the data folder. It is
    // refused before any request is made, so the hit count below stays at 1.
    EXPECT_TRUE(Await(fs().Load(server.Url("/story.json"), "books/../../escape.json")).empty());
    EXPECT_TRUE(FileSystem::ChapterScriptPath("../..", "1", "x").empty());
    EXPECT_EQ(server.Hits("/story.json"), 1);
}

}  // namespace
}  // namespace filecache_test
