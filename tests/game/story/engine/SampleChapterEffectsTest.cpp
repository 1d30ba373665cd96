// The rows of the built-in chapter 1 that effects, videos and the camera play, with their lines,
// on the game's own catalogue and encrypted sample video: the video is decrypted and played, the
// effect pictures and the camera override load, and the camera rows take their time.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/media/animation/AnimatorOverrideController.h"
#include "game/services/EncryptFile.h"
#include "game/story/engine/assets/CameraHandler.h"
#include "game/story/engine/assets/VfxHandler.h"
#include "game/story/engine/assets/VideoHandler.h"
#include "game/story/reader/popups/GameAndEndHandler.h"
#include "tests/game/story/engine/StoryFixture.h"

namespace story_test {
namespace {

const std::string kContent = std::string(TAVREK_SOURCE_DIR) + "/content";

// Cuts the real chapter down to the rows this test can play through, on a copy of the game's
// media.
class SampleChapter : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        std::filesystem::copy(kContent + "/addressables", content_.Path() + "/addressables", std::filesystem::copy_options::recursive);
        std::vector<Row> rows;
        const auto script = nlohmann::json::parse(*engine::FileUtil::ReadAllText(kContent + "/resources/Offline1/0/1.json"));
        for (const auto& row : script) {
            // A field missing from the row reads as an empty string rather than throwing.
            const std::string type = row.value("Type", ""), actor = row.value("Actor", ""), line = row.value("Line", "");
            // The closing story row is kept because the test ends on the end-of-chapter screen,
            // and holds are kept so that the story still pauses where the chapter does.
            const bool kept = actor == "@video" || actor == "@vfx" || actor == "@camera" || actor == "@particlevfx" ||
                              (actor == "@story" && line == "ends") || actor == "@hold";
            // Dialogue containing a brace is left out. Rows therefore move up, and their numbers
            // no longer match the chapter's, which is why the test looks rows up by actor and
            // line.
            if (kept || (type == "dialog" && line.find('{') == std::string::npos)) rows.push_back({type, actor, line});
        }
        WriteChapter(rows);
    }
};

// Plays the shortened chapter in one run, noting short-lived states as they pass, and checks
// afterwards what was seen, what was cleaned up and how long the camera rows took.
TEST_F(SampleChapter, PlaysItsVideoEffectsAndCameraRowsToTheEnd) {
    BootStory();
    const std::string storage = std::string(TAVREK_SOURCE_DIR) + "/content/cloud/storage";
    auto& decrypt = engine::CreateGameObject("EncryptFile").AddComponent<EncryptFile>();
    // Key, vector and encrypted file must be in place before Start, since the story may ask for
    // its video as soon as it runs.
    decrypt.ImportKey(storage + "/ENCKeyIV/key.txt");
    decrypt.ImportIV(storage + "/ENCKeyIV/iv.txt");
    engine::FileUtil::CreateDirectory(EncryptFile::VideoFolder());
    engine::FileUtil::WriteAllBytes(EncryptFile::EncryptedPath("video_ferry"),
                                    *engine::FileUtil::ReadAllBytes(storage + "/Video/video_ferry.enc"));
    std::map<std::string, double> playedAt;  // by Actor + " " + Line
    // emplace keeps the first time when the same actor and line come again, so a repeated camera
    // row cannot shift the measured gaps.
    story().onPlotExecute.Add([&](Plot& plot) { playedAt.emplace(plot.Actor + " " + plot.Line, engine::Time::timeAsDouble()); });
    bool cgPlayed = false, flashbackFadedIn = false;
    auto& vfx = *Tavrek::Story::VfxHandler::Instance();
    Start();
    // The condition doubles as a probe and as the reader: on each call it looks at the camera and
    // the overlay, then clicks the next button if it is active. Without that click the story would
    // stop at its first pause.
    ASSERT_TRUE(RunUntil([&] {
        auto* camera = engine::FindObjectOfType<Tavrek::Story::CameraHandler>();
        // The flags are gathered with |= because a later row replaces the animation and hides the
        // picture; looking only at the end would miss both.
        cgPlayed |= camera->m_camAnim->runtimeAnimatorController->name() == "Offline1/cg_ferry";
        auto overlay = vfx.m_spriteRenderer->sprite.get();
        // The overlay may have no picture yet, so it is tested before its name is read. An opacity
        // of exactly 1 shows that the fade-in was completed, not merely begun.
        flashbackFadedIn |= overlay && overlay->name() == "vfx_flashback" && vfx.m_spriteRenderer->color.a == 1.f;
        if (buttonNext().gameObject().activeSelf()) buttonNext().onClick.Invoke();
        return Tavrek::Story::UI::GameAndEndHandler::instance->endChapterShown;
    }, 120)) << "stopped at row " << story().plotIndex();

    EXPECT_TRUE(logs().Contains("Video decrypted successfully to "));
    EXPECT_TRUE(logs().Contains("Finish preload video video_ferry"));
    EXPECT_FALSE(Tavrek::Story::VideoHandler::Instance()->rawImageObj->activeSelf());
    EXPECT_TRUE(cgPlayed);
    EXPECT_TRUE(flashbackFadedIn);
    EXPECT_FALSE(vfx.effectBG->enabled()) << "shown, then hidden";
    EXPECT_FALSE(engine::Prefs::HasKey("Offline1/1/StoryVFX"));
    // pans left 1.6 s, to right 1.5 s, zoom reset 1.5 s, two zooms at once, two of 2 s, reset 1.5 s.
    EXPECT_NEAR(playedAt.at("@camera zooms out") - playedAt.at("@camera pans left"), 1.6 + 1.5, 0.1);
    // The second zoom may start only when the first has used up its two seconds, so the gap
    // between the two rows equals the duration written in the first.
    EXPECT_NEAR(playedAt.at("@camera zooms more in 2 seconds to left") - playedAt.at("@camera zooms in 2 seconds to right"), 2, 0.1);
    EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace story_test
