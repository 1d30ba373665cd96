// The home download queue: requests measured at once and downloaded one at a time in order, each
// into its loading job; the storage check against what is still to download, the retry that
// releases every waiting request, and failures that leave the job open.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/foundation/startup/FileCacheFixture.h"

namespace filecache_test {
namespace {

using engine::ContentCache;

// Drives the home download handler through its request call and watches it from outside, through
// loading jobs, completion callbacks, the log and the storage popup. Ask opens a job first and
// hands its number to the handler, so a job that no longer exists is the sign that a request has
// ended, while the finished flag tells whether its callback ran. The queue moves on only as frames
// run. Free space has to be set before the requests or the retry that should be measured against
// it.
class HomeDownloadQueue : public FileCache {
protected:
    struct Request {
        int job;
        bool finished = false;
    };
    // The callback captures a reference to the request, and callers keep the returned reference
    // across further calls. Each request is therefore allocated on its own: the vector may move
    // its pointers when it grows, but the Request stays where it is.
    Request& Ask(std::vector<std::string> keys) {
        requests_.push_back(std::make_unique<Request>(Request{sc().StartNewLoadingJob()}));
        Request& request = *requests_.back();
        home().DownloadAssests(std::move(keys), request.job, [&request] { request.finished = true; });
        return request;
    }
    bool Open(const Request& request) { return sc().IsJobExist(request.job); }
    void PressRetry() { home().storageSpaceInsufficientPopupBtn->onClick.Invoke(); }
    std::string Started(const Request& request) {
        return "Start AddressableAtHome download job: " + std::to_string(request.job);
    }

    std::vector<std::unique_ptr<Request>> requests_;
};

TEST_F(HomeDownloadQueue, RequestsDownloadOneAtATimeInOrderWithTheirSizesAndProgress) {
    auto& first = Ask({"book1_forest", "book1_calm"});
    auto& second = Ask({"book2_city"});
    RunFrames(3);
    // Both sizes are known after three frames although the second request has not started, so
    // measuring does not wait for the download queue.
    EXPECT_FLOAT_EQ(sc().ReadTotalDownloadSize(first.job), 3.f);
    EXPECT_FLOAT_EQ(sc().ReadTotalDownloadSize(second.job), 3.f);
    std::vector<float> progress;
    // Progress is sampled once before each frame until the job disappears, so the samples cover
    // only the time the job was open.
    while (Open(first)) {
        progress.push_back(sc().ReadJobProgress(first.job));
        EXPECT_FALSE(logs().Contains(Started(second))) << "the second waits for the first";
        RunFrames(1);
    }
    EXPECT_TRUE(first.finished);
    ASSERT_GE(progress.size(), 3u);
    // Equal neighbours count as sorted, so frames without progress are fine and only a step
    // backwards fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // With one of two keys finished the progress is 1/2 = 0.5, and the upper bound leaves out a
    // sample of the completed job.
    EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](float p) { return p >= 0.5f && p < 1.f; }))
        << "the second key starts from one finished key of two";
    ASSERT_TRUE(RunUntil([&] { return !Open(second); }));
    EXPECT_TRUE(second.finished);
    EXPECT_TRUE(logs().Contains("Finish download job: " + std::to_string(second.job)));
}

TEST_F(HomeDownloadQueue, NoKeysClosesAtOnceAndCachedContentSkipsTheStorageCheck) {
    auto& empty = Ask({});
    EXPECT_FALSE(Open(empty));
    // The job closes inside the call, before any frame has run, and the callback is not called. A
    // caller that passes no keys can't wait for the callback.
    EXPECT_FALSE(empty.finished);
    EXPECT_TRUE(logs().Contains("Finish download job: " + std::to_string(empty.job) + " because it has 0 key to download"));

    auto& download = Ask({"book2_city"});
    ASSERT_TRUE(RunUntil([&] { return !Open(download); }));
    // Clearing the log here makes the later checks speak for the cached request alone, since the
    // first download wrote its own lines.
    logs().Clear();
    ContentCache::SetFreeSpace(0);
    auto& cached = Ask({"book2_city"});
    ASSERT_TRUE(RunUntil([&] { return !Open(cached); }));
    EXPECT_TRUE(cached.finished);
    EXPECT_FALSE(logs().Contains("Storage required"));
    EXPECT_FLOAT_EQ(sc().ReadTotalDownloadSize(cached.job), 0.f);
    EXPECT_TRUE(logs().Contains(Started(cached)));
}

TEST_F(HomeDownloadQueue, EachRequestIsCheckedAgainstWhatIsStillToDownload) {
    ContentCache::SetFreeSpace(4 * kMb);
    auto& earlier = Ask({"book2_city"});
    // Waiting for the job to close matters: two open requests of 3 MB would be added up to 6 MB
    // and exceed the 4 MB.
    ASSERT_TRUE(RunUntil([&] { return !Open(earlier); }));
    // 3 MB were downloaded earlier in the run; the next 3 MB still fit in 4 MB.
    auto& later = Ask({"book3_sea"});
    ASSERT_TRUE(RunUntil([&] { return !Open(later); }));
    EXPECT_FALSE(home().IsStoragePopupShown());
    EXPECT_FALSE(logs().Contains(engine::LogLevel::Warning, "Not enough storage."));
}

TEST_F(HomeDownloadQueue, ShortStorageHoldsEveryWaiterBehindThePopupAndOneRetryReleasesThemAll) {
    ContentCache::SetFreeSpace(4 * kMb);
    auto& first = Ask({"book2_city"});
    auto& second = Ask({"book3_sea"});  // 3 + 3 MB measured together exceed 4 MB
    auto& third = Ask({"book1_forest"});
    RunFrames(5);
    EXPECT_TRUE(home().IsStoragePopupShown());
    EXPECT_TRUE(logs().Contains("Storage required: 6MB, Available: 4MB"));
    PressRetry();  // still short for all of them
    RunFrames(3);
    EXPECT_TRUE(home().IsStoragePopupShown());
    // The log is not cleared in between, so this count takes in the checks before the retry as
    // well as those after it.
    EXPECT_EQ(logs().Count("Not enough storage."), 4);

    ContentCache::SetFreeSpace(100 * kMb);
    PressRetry();
    RunFrames(2);
    EXPECT_FALSE(home().IsStoragePopupShown());
    // The jobs still download one after another once released, so each gets its own wait, in the
    // order of the requests.
    for (auto* request : {&first, &second, &third}) {
        ASSERT_TRUE(RunUntil([&] { return !Open(*request); })) << request->job;
        EXPECT_TRUE(request->finished);
    }
}

TEST_F(HomeDownloadQueue, AnUnknownKeyShowsTheErrorPopupAndLeavesTheJobOpen) {
    auto& request = Ask({"no_such_key"});
    // This job is expected never to close, so the test runs for a fixed second instead of waiting
    // for an end.
    RunFor(1);
    EXPECT_TRUE(Open(request));
    EXPECT_FALSE(request.finished);
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "AddressableAtHomeHandler GetDownloadSizeAsync Error\n"));
    EXPECT_TRUE(PopupError::instance->isPopupShown());
}

}  // namespace
}  // namespace filecache_test
