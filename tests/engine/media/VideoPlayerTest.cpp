/*
 * Steps a VideoPlayer through engine frames and checks its state along with the order of the
 * events it raises. The video files are stubs of a few bytes, and an optional JSON file beside
 * them supplies length and frame rate. Preparation finishes on a later frame than the call that
 * asks for it, so the tests run frames before they look at the outcome.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/media/video/VideoPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {

// Boots an empty scene with one player whose three signals append to events, so a test can compare
// what happened and in which order.
class Video : public EngineFixture {
protected:
    engine::VideoPlayer* player = nullptr;
    std::vector<std::string> events;
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        player = &engine::CreateGameObject("Player").AddComponent<engine::VideoPlayer>();
        player->source = engine::VideoSource::Url;
        player->targetTexture = std::make_shared<engine::RenderTexture>(1080, 1920);
        player->prepareCompleted.Add([this](engine::VideoPlayer&) { events.push_back("prepared"); });
        player->loopPointReached.Add([this](engine::VideoPlayer&) { events.push_back("end"); });
        player->errorReceived.Add([this](engine::VideoPlayer&, const std::string& m) { events.push_back("error " + m); });
        RunFrames(1);
    }
    // Both streams are temporaries that close at the end of their statement, so the contents are
    // on disk before the player opens the returned path.
    std::string File(const std::string& name, const std::string& sidecar = {}) {
        std::string path = dataPath() + "/" + name;
        std::ofstream(path) << "webm";
        if (!sidecar.empty()) std::ofstream(path + ".json") << sidecar;
        return path;
    }
};

TEST_F(Video, AReadableFilePreparesOnTheNextFrameAndPlaysItsSidecarLength) {
    player->url = "file://" + File("v1.webm", R"({"length": 1.5, "frameRate": 20})");
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    RunFrames(1);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_EQ(events, std::vector<std::string>{"prepared"});
    EXPECT_DOUBLE_EQ(player->length(), 1.5);
    // 1.5 s * 20 frames per second = 30.
    EXPECT_EQ(player->frameCount(), 30u);
    player->SetFrame(0);
    player->Play();
    RunFor(1.0);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->targetTexture->IsCreated());
    EXPECT_NEAR(player->frame(), 20, 1);
    // 1.0 + 0.6 = 1.6 s passes the end at 1.5 s.
    RunFor(0.6);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(events.back(), "end");
    player->targetTexture->Release();
    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_EQ(player->time(), 0);
}

TEST_F(Video, AFileThatCannotBeReadRaisesTheErrorAndNeverPrepares) {
    // A missing file, a directory and an empty address. Three frames must bring one error, not one
    // per frame.
    for (std::string url : {dataPath() + "/missing.webm", std::string("file://") + dataPath(), std::string()}) {
        events.clear();
        player->url = url;
        player->Play();
        RunFrames(3);
        ASSERT_EQ(events.size(), 1u) << url;
        EXPECT_EQ(events[0].rfind("error Cannot read file", 0), 0u) << events[0];
        EXPECT_FALSE(player->isPrepared());
        EXPECT_FALSE(player->isPlaying());
    }
}

TEST_F(Video, ANewUrlNeedsPreparingAgainAndPlayPreparesFirst) {
    player->url = File("a.webm");
    player->Prepare();
    RunFrames(1);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->length(), engine::VideoPlayer::kDefaultLength);
    player->url = File("b.webm", "not json");
    EXPECT_FALSE(player->isPrepared());
    player->isLooping = true;
    player->Play();
    RunFrames(1);
    EXPECT_TRUE(player->isPlaying());
    // Six seconds cross the loop point once: the end event is raised but playback goes on.
    RunFor(6);
    EXPECT_TRUE(player->isPlaying()) << "looping";
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "prepared", "end"}));
}

TEST_F(Video, AClipWhoseFramesCannotBeCountedIsRefused) {
    player->source = engine::VideoSource::VideoClip;
    // The second clip would have 4e7 * 30 = 1.2e9 frames. The third has only 2 * 5000 = 10000, so
    // there the rate itself is refused.
    for (auto [length, rate] : std::vector<std::pair<double, double>>{{1e300, 999}, {4e7, 30}, {2, 5000}}) {
        events.clear();
        player->clip = std::make_shared<engine::VideoClip>("huge", length, rate);
        player->Play();
        RunFrames(2);
        EXPECT_FALSE(player->isPrepared()) << length;
        EXPECT_EQ(player->frameCount(), 0u) << length;
        ASSERT_EQ(events.size(), 1u) << length;
        EXPECT_EQ(events[0], "error Video clip huge has a length or frame rate out of range");
    }
    player->clip = std::make_shared<engine::VideoClip>("fine", 2, 25);
    player->Play();
    RunFrames(2);
    EXPECT_EQ(player->frameCount(), 50u);
}

}  // namespace
