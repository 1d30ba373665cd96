// Story videos: decrypted, prepared one at a time, played, stopped with the next one prepared;
// missing files, wrong keys and refused names end their rows with an error.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/io/FileUtil.h"
#include "game/services/EncryptFile.h"
#include "game/story/engine/assets/VideoHandler.h"
#include "tests/game/story/engine/EffectsFixture.h"
#include "tests/support/AesCbc.h"

namespace story_test {
namespace {

using Tavrek::Story::VideoHandler;

// Runs scripts of video rows against encrypted files that the tests write themselves, and follows
// each video from its encrypted copy to a decrypted one in the temporary folder and on to the
// player. Load builds the scene and hands over key and IV, Cache then writes the encrypted copies,
// and Begin starts the chapter; the copies have to be there by then, since the first video is
// prepared from the start. After that, stopping a video is what prepares the next one. A video
// that cannot be prepared must still let its row end.
const std::vector<unsigned char> kKey(16, 0x42);
// CBC takes an IV as long as the AES block, 16 bytes. The same one encrypts the test files and
// goes into the component that decrypts them.
const std::vector<unsigned char> kIv(16, 0x07);

VideoHandler& video() { return *VideoHandler::Instance(); }
// Where the decrypted copy of a video lies, which is also the address the player is given.
std::string Webm(const std::string& name) { return engine::FileUtil::Combine(engine::Application::temporaryCachePath(), name + ".webm"); }

class Videos : public EffectsFixture {
protected:
    // Hides the fixture's method of the same name and calls it first, because the decrypting
    // component needs the scene to be there.
    void Load(const std::vector<Row>& rows) {
        EffectsFixture::Load(rows);
        auto& decrypt = engine::CreateGameObject("EncryptFile").AddComponent<EncryptFile>();
        decrypt.encryptKey = kKey;
        decrypt.encryptIV = kIv;
        // Key and IV are put in directly, so both flags are raised by hand to report them as
        // imported.
        decrypt.isKeyImported = decrypt.isIVImported = true;
    }
    // The cached encrypted copy of a video whose plain content is "<name> frames".
    static void Cache(const std::string& name, const std::vector<unsigned char>& key = kKey) {
        engine::FileUtil::CreateDirectory(EncryptFile::VideoFolder());
        const std::string cipher = testing_support::AesCbcEncrypt(name + " frames", key, kIv);
        engine::FileUtil::WriteAllText(EncryptFile::EncryptedPath(name), cipher);
    }
    static bool Showing() { return video().rawImageObj->activeSelf(); }
};

TEST_F(Videos, PlaysPreparesTheFirstVideoStopsPreparesTheNextAndTheLastStaysLoaded) {
    // Row 6 names v1 a second time. The test expects two preparations in all, v1 at the start and
    // v2 at the stop in row 2, so row 6 starts no third one and the address stays that of v2.
    Load({Cmd("@video", "plays v1"), Say("narrator", "watching"), Cmd("@video", "stops v1"), Cmd("@video", "plays v2"),
          Say("narrator", "watching again"), Cmd("@video", "stops v2"), Cmd("@video", "plays v1"), Say("narrator", "end"),
          Cmd("@story", "ends")});
    Cache("v1");
    Cache("v2");
    Begin();
    ASSERT_TRUE(RunUntilPlayed(1));
    EXPECT_TRUE(logs().Contains("Start preload video v1"));
    EXPECT_TRUE(logs().Contains("Finish preload video v1"));
    EXPECT_EQ(video().videoPlayer->url, Webm("v1"));
    EXPECT_EQ(engine::FileUtil::ReadAllText(Webm("v1")).value_or(""), "v1 frames");
    EXPECT_TRUE(video().videoPlayer->isPlaying());
    EXPECT_TRUE(Showing());

    ASSERT_TRUE(RunUntilPlayed(4));
    // Neither row 2 nor row 3 may make the story wait for the preparation of v2, so the two
    // together take at most two frames.
    EXPECT_LE(Between(2, 4), 2 * kFrame) << "stop and the next play go on at once";
    EXPECT_EQ(video().videoPlayer->url, Webm("v2")) << "the stop prepared the next registered video";
    // The picture may follow the row by a little: two frames later the prepared video must be
    // running and visible.
    RunFrames(2);
    EXPECT_TRUE(video().videoPlayer->isPlaying());
    EXPECT_TRUE(Showing());

    ASSERT_TRUE(RunUntilPlayed(7));
    EXPECT_EQ(video().videoPlayer->url, Webm("v2")) << "after the last video its address stays";
    EXPECT_EQ(logs().Count("Start preload video"), 2);
    EXPECT_FALSE(video().isPreloading);
}

TEST_F(Videos, StopHidesTheSurfaceAndReleasesTheTexture) {
    Load({Cmd("@video", "plays v1"), Cmd("@hold", "0.5"), Cmd("@video", "stops v1"), Say("narrator", "a"), Cmd("@story", "ends")});
    Cache("v1");
    Begin();
    ASSERT_TRUE(RunUntilPlayed(2));
    ASSERT_TRUE(RunUntilPlayed(3));
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(video().videoPlayer->isPlaying());
    // The player may have no target texture at this point; if it has one, its memory must have
    // been released.
    if (auto texture = video().videoPlayer->targetTexture) {
        EXPECT_FALSE(texture->IsCreated());
    }
}

// Row 1 is a stop without a name. If the last word of such a row were taken for a video, "stops"
// would be queued for preparation, and v2 would never get its turn.
TEST_F(Videos, ABareStopsOrAnotherWordIsNeverPreparedAndBlocksNothing) {
    Load({Cmd("@video", "plays v1"), Cmd("@video", "stops"), Cmd("@video", "plays v2"), Cmd("@hold", "0.5"),
          Cmd("@video", "stops v2"), Say("narrator", "a"), Cmd("@story", "ends")});
    Cache("v1");
    Cache("v2");
    Begin();
    ASSERT_TRUE(RunUntilPlayed(3));
    EXPECT_FALSE(logs().Contains("Start preload video stops"));
    EXPECT_EQ(video().videoPlayer->url, Webm("v2"));
    ASSERT_TRUE(RunUntilPlayed(5));
    EXPECT_FALSE(video().isPreloading);
}

// One way for a video to fail: whether an encrypted copy is written, whether that copy uses
// another key than the component's, and the log text that tells the cause.
struct FailCase {
    const char* name;
    bool cached;
    bool wrongKey;
    const char* log;
};

TEST_F(Videos, AVideoThatCannotBePreparedEndsItsRowWithAnError) {
    const FailCase cases[] = {
        {"v_missing", false, false, "File does not exist at "},
        {"v_badkey", true, true, "wrong key or damaged file"},
        {"..", false, false, "refused video name"},
        {"../v_outside", false, false, "refused video name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load({Cmd("@video", std::string("plays ") + c.name), Say("narrator", "a"), Cmd("@story", "ends")});
        // A copy encrypted with other bytes is found and read, but its decryption must fail. The
        // rows that are not cached leave the file absent.
        if (c.cached) Cache(c.name, c.wrongKey ? std::vector<unsigned char>(16, 0x99) : kKey);
        // Each round starts without preferences saved by the round before.
        engine::Prefs::DeleteAll();
        Begin();
        // The limit of two seconds shows that a failed preparation releases the row instead of
        // keeping it waiting.
        ASSERT_TRUE(RunUntilPlayed(1, 2));
        EXPECT_TRUE(logs().Contains(c.log));
        EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, std::string("Video ") + c.name + " cannot be played"));
        EXPECT_FALSE(Showing());
        EXPECT_FALSE(video().isPreloading);
        EXPECT_FALSE(engine::FileUtil::FileExists(Webm("v_badkey"))) << "no partial copy is left";
        ShutDown();
        // The times of the finished round have to go, or its row 1 would be taken for row 1 of the
        // next chapter.
        playedAt.clear();
    }
}

TEST_F(Videos, ThePathRefusalTouchesNoFileOutsideTheVideoFolder) {
    Load({Cmd("@video", "plays ../outside"), Say("narrator", "a"), Cmd("@story", "ends")});
    const std::string outside = engine::Application::persistentDataPath() + "/outside.enc";
    // The file outside is encrypted with the right key, so it would decrypt without trouble: the
    // refusal of the name alone must keep a copy from appearing beside the temporary folder.
    engine::FileUtil::WriteAllText(outside, testing_support::AesCbcEncrypt("secret", kKey, kIv));
    Begin();
    ASSERT_TRUE(RunUntilPlayed(1, 2));
    EXPECT_TRUE(engine::FileUtil::FileExists(outside));
    EXPECT_FALSE(engine::FileUtil::FileExists(engine::FileUtil::Combine(engine::Application::temporaryCachePath(), "../outside.webm")));
    // Letters, digits, hyphen, underscore and inner dots pass. Empty names, a leading dot,
    // slashes, backslashes, spaces and other signs are refused.
    for (const char* name : {"v1", "a-b_c.2", "Ferry01"}) EXPECT_TRUE(EncryptFile::IsSafeVideoName(name)) << name;
    for (const char* name : {"", ".", "..", ".hidden", "a/b", "a\\b", "a b", "~x", "a;rm"}) EXPECT_FALSE(EncryptFile::IsSafeVideoName(name)) << name;
}

}  // namespace
}  // namespace story_test
