// Backgrounds, music, sound effects, props and icons played by chapter rows on the virtual clock.
#include <gtest/gtest.h>

#include "game/foundation/audio/AudioManager.h"
#include "game/story/engine/assets/BackgroundHandler.h"
#include "game/story/engine/assets/BgmHandler.h"
#include "game/story/engine/assets/IconHandler.h"
#include "game/story/engine/assets/RequisiteHandler.h"
#include "game/story/engine/assets/SfxHandler.h"
#include "tests/game/story/engine/MediaFixture.h"

namespace story_test {
namespace {

using engine::Prefs;
using namespace Tavrek::Story;

// Upper time bounds below are a duration plus a few of these, so 1.0 + 3.5 * kFrame allows about
// 1.058 s.
constexpr double kFrame = 1.0 / 60;

// Stands last in scripts whose end state is checked: once this row has been played, the rows
// before it have advanced, and the hold keeps the story in place while the test looks.
const Row kWait = Cmd("@hold", "WaitForInput");

class StoryMedia : public MediaFixture {};

// The number beside a row is its index in the script, which playedAt, Played and Gap use as well.
// The script mixes letter cases, a picture that has to be loaded, one loaded earlier, one that is
// not listed and two malformed rows, so each way of advancing gets its own time check.
TEST_F(StoryMedia, BackgroundsFadeOverOneSecondToExactAlphasAndKeepTheLastOneFadedIn) {
    BootMedia({Say("narrator", "a"), Say("narrator", "b"),
               Cmd("@bg", "FADES In bg_a"),        // 2: one of the opening rows
               Say("narrator", "c"),
               Cmd("@bg", "fades in bg_b"),        // 4
               Cmd("@bg", "fades out"),            // 5
               Cmd("@bg", "fades in bg_a"),        // 6: loaded already
               Cmd("@bg", "fades in bg_missing"),  // 7: not listed
               Cmd("@bg", "shows bg_a"),           // 8: not a background command
               Cmd("@bg", "fades"),                // 9
               kWait});
    auto& bg = *BackgroundHandler::Instance();
    int fadedOut = 0;
    double fadedOutAt = -1;
    // Stores the clock as well as the count, so the moment of the event can be compared with the
    // moment row 5 was played.
    bg.onCmdFadedOut.Add([&] { ++fadedOut, fadedOutAt = engine::Time::timeAsDouble(); });
    Start();
    ASSERT_TRUE(RunUntilPlayed(2));
    RunFor(0.5);
    // Half of a one-second fade gives alpha 0.5. The tolerance of 0.05 is three frames' worth,
    // which leaves room for the picture to load before the fade begins.
    EXPECT_NEAR(bg.backgroundImage->color.a, 0.5f, 0.05f);
    EXPECT_EQ(bg.backgroundImage->sprite.get()->name(), "bg_a");
    ASSERT_TRUE(RunUntilPlayed(3));
    // Compared without a tolerance: the fade has to land on exactly 1, not on whatever the last
    // frame's step came to.
    EXPECT_EQ(bg.backgroundImage->color.a, 1.f);
    // The 1e-6 absorbs rounding in the summed frame times; a fade that is even one frame short
    // still fails.
    EXPECT_GE(Gap(2, 3), 1.0 - 1e-6);
    EXPECT_LE(Gap(2, 3), 1.0 + 3.5 * kFrame) << "the first fade waits for its picture's load";
    EXPECT_EQ(Prefs::GetString(ChapterKey("StartStoryBG")), "bg_a");

    ASSERT_TRUE(RunUntilPlayed(5));
    EXPECT_EQ(Prefs::GetString(ChapterKey("StoryBG")), "bg_b");
    EXPECT_EQ(Prefs::GetString(ChapterKey("StartStoryBG")), "bg_a") << "row 4 is past the opening rows";
    EXPECT_EQ(fadedOut, 1) << "raised as the fade-out starts";
    // Exact equality holds because the event is raised in the same clock tick that plays the row,
    // before any fading time passes.
    EXPECT_EQ(fadedOutAt, playedAt[5]);
    ASSERT_TRUE(RunUntilPlayed(6));
    // Row 6 has just been played and its picture is loaded already, so the new sprite is in place
    // at once, with the alpha still at the start of the fade.
    EXPECT_EQ(bg.backgroundImage->color.a, 0.f);
    EXPECT_EQ(bg.backgroundImage->sprite.get()->name(), "bg_a");
    ASSERT_TRUE(RunUntilPlayed(10));
    // Neither row has to load anything, so the allowance is 1.5 frames here instead of the 3.5
    // given to the first fade.
    for (auto [from, to] : {std::pair{5, 6}, {6, 7}}) {
        EXPECT_GE(Gap(from, to), 1.0 - 1e-6) << "row " << from;
        EXPECT_LE(Gap(from, to), 1.0 + 1.5 * kFrame) << "row " << from;
    }
    // Row 6 left the picture fully visible, and the missing background in row 7 does not disturb
    // it.
    EXPECT_EQ(bg.backgroundImage->color.a, 1.f);
    EXPECT_EQ(playedAt[10], playedAt[7]) << "a missing background and malformed rows advance at once";
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Cannot get Background Assets (Online)"));
    // The two are rows 8 and 9. Row 7 is well formed and gives the warning above instead.
    EXPECT_EQ(logs().Count("is not a background command"), 2);
    // Written by row 6; the name that could not be found in row 7 has not replaced it.
    EXPECT_EQ(Prefs::GetString(ChapterKey("StoryBG")), "bg_a");
}

// Calls FadeOut directly and does not start the story, so no row takes part in the timing. This
// layer takes 0.5 s, where a background row takes 1 s.
TEST_F(StoryMedia, TheSecondBackgroundLayerFadesOutInHalfASecondAndIsCleared) {
    BootMedia({kWait});
    auto& bg = *BackgroundHandler::Instance();
    bg.m_spriteRenderer->sprite = std::make_shared<engine::Sprite>("cg");
    auto fade = bg.FadeOut();
    // Half of the 0.5 s fade, so the alpha has dropped from 1 to about 0.5.
    RunFor(0.25);
    EXPECT_NEAR(bg.m_spriteRenderer->color.a, 0.5f, 0.03f);
    EXPECT_FALSE(fade.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return fade.IsCompleted(); }, 0.5));
    EXPECT_EQ(bg.m_spriteRenderer->color.a, 0.f);
    EXPECT_EQ(bg.m_spriteRenderer->sprite, nullptr);
}

// Music rows advance at once while their fades go on in the background. The hold rows give the
// fades time to finish, and a check that looks at the middle of a fade counts from the row after
// it.
TEST_F(StoryMedia, MusicKeepsTheSameClipFadesBetweenTracksAndKeepsTheLastTrackStarted) {
    BootMedia({Say("narrator", "a"),
               Cmd("@bgm", "plays bgm_a"),     // 1
               Cmd("@bgm", "plays bgm_a"),     // 2: the same clip
               Cmd("@hold", "1"),              // 3
               Cmd("@bgm", "fades in bgm_b"),  // 4: another track playing
               Cmd("@hold", "2"),              // 5
               Cmd("@bgm", "fades in bgm_b"),  // 6: the same track playing
               Cmd("@bgm", "fades Out"),       // 7: "Out" is not "out"
               Cmd("@hold", "1"),              // 8
               Cmd("@bgm", "fades out"),       // 9
               Cmd("@hold", "1"),              // 10
               Cmd("@bgm", "plays x bgm_a"),   // 11: the last word names it
               Cmd("@bgm", "stops"),           // 12
               kWait});
    // Both tracks go through this one source, so a change of track cannot overlap: the old clip
    // fades out for 0.5 s, then the new one fades in for 0.5 s.
    auto& source = *BgmHandler::Instance()->m_camAudioSource;
    Start();
    ASSERT_TRUE(RunUntilPlayed(3));
    EXPECT_EQ(source.clip->name(), "bgm_a");
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.volume(), 1.f);
    // The single message comes from row 2, which asks for the clip row 1 has started.
    EXPECT_EQ(logs().Count("--------背音同樣既名 唔做動作--------"), 1);
    EXPECT_EQ(playedAt[3], playedAt[2]) << "music rows advance at once";

    ASSERT_TRUE(RunUntilPlayed(5));
    // The key already names the new track although the source still plays the old one, as the clip
    // check a quarter of a second later shows.
    EXPECT_EQ(Prefs::GetString(ChapterKey("StoryBGM")), "bgm_b");
    RunFor(0.25);
    EXPECT_EQ(source.clip->name(), "bgm_a");
    EXPECT_NEAR(source.volume(), 0.5f, 0.05f);
    // Now 0.75 s after row 4: 0.5 s went on fading bgm_a out and 0.25 s on fading bgm_b in, which
    // puts the new clip at half volume.
    RunFor(0.5);
    EXPECT_EQ(source.clip->name(), "bgm_b") << "the new track starts once the old one is silent";
    EXPECT_NEAR(source.volume(), 0.5f, 0.05f);
    RunFor(0.5);
    EXPECT_EQ(source.volume(), 1.f);

    // The key holds bgm_b already, so a rewrite by row 6 would not be visible without a different
    // value put there first.
    Prefs::SetString(ChapterKey("StoryBGM"), "overwritten");
    ASSERT_TRUE(RunUntilPlayed(8));
    EXPECT_EQ(Prefs::GetString(ChapterKey("StoryBGM")), "bgm_b") << "fading in the playing track rewrites the key";
    RunFor(0.5);
    EXPECT_EQ(source.volume(), 1.f) << "and changes nothing else; \"fades Out\" only advances";
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(logs().Count("is not a music command"), 1);
    ASSERT_TRUE(RunUntilPlayed(10));
    // Row 10 is played in the same tick as row 9, so this half second covers the whole fade-out.
    RunFor(0.5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.volume(), 0.f);

    ASSERT_TRUE(RunUntilPlayed(13));
    // Row 11 starts bgm_a at the volume 0 that the fade-out left, and row 12 stops it in turn; the
    // clip stays assigned.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clip->name(), "bgm_a");
    EXPECT_EQ(source.volume(), 0.f) << "plays keeps the volume";
    EXPECT_EQ(Prefs::GetString(ChapterKey("StoryBGM")), "bgm_a") << "stops keeps the key";
}

// Unlike music, a fade-in of the clip that is already playing runs the full sequence: 0.5 s down
// and 0.5 s up. The holds of 1 s are just long enough for that.
TEST_F(StoryMedia, SoundEffectsFadeEvenTheSameClipAndFadeOutWhenASceneLoadBegins) {
    BootMedia({Cmd("@sfx", "fades in sfx_a"),  // 0: nothing playing
               Cmd("@hold", "1"),              // 1
               Cmd("@sfx", "fades in sfx_a"),  // 2: the same clip playing
               Cmd("@hold", "1"),              // 3
               Cmd("@sfx", "plays sfx_b"),     // 4
               kWait});
    auto& source = *SfxHandler::Instance()->m_camAudioSource;
    Start();
    ASSERT_TRUE(RunUntilPlayed(1));
    // With nothing to fade out first, the fade-in starts straight away and is half done after 0.25
    // s.
    RunFor(0.25);
    EXPECT_NEAR(source.volume(), 0.5f, 0.05f);
    ASSERT_TRUE(RunUntilPlayed(2));
    RunFor(0.25);
    // Row 2 began at full volume, so one half means the clip is on its way down; had the row been
    // ignored, the volume would still be 1.
    EXPECT_NEAR(source.volume(), 0.5f, 0.05f) << "fading out again";
    ASSERT_TRUE(RunUntilPlayed(5));
    EXPECT_EQ(source.clip->name(), "sfx_b");
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Prefs::GetString(ChapterKey("StoryBGM")), "") << "effects are not kept";

    // Raises the event by hand, so the handler's reaction can be watched without a scene being
    // loaded.
    SceneController::instance->onSceneLoad.Invoke();
    RunFor(0.25);
    EXPECT_NEAR(source.volume(), 0.5f, 0.05f);
    // The extra frame lets the last step of the 0.5 s fade run and stop the source.
    RunFor(0.25 + kFrame);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(StoryMedia, WithEffectsSwitchedOffSoundRowsOnlyAdvance) {
    BootMedia({Cmd("@sfx", "plays sfx_a"), Cmd("@sfx", "fades in sfx_b"), Cmd("@sfx", "bad"), kWait});
    AudioManager::isSFXOn = false;
    Start();
    // Kept in a variable because a failed ASSERT returns from the test at once, and the static
    // switch has to be turned on again before that for the tests that follow.
    const bool reached = RunUntilPlayed(3);
    AudioManager::isSFXOn = true;
    ASSERT_TRUE(reached);
    EXPECT_FALSE(SfxHandler::Instance()->m_camAudioSource->isPlaying());
    EXPECT_EQ(SfxHandler::Instance()->m_camAudioSource->clip, nullptr);
    // Row 2 is malformed, yet nothing is reported: with effects off, a row is passed over before
    // its words are checked.
    EXPECT_EQ(logs().Count("is not a sound command"), 0);
}

TEST_F(StoryMedia, ADisabledMusicHandlerIgnoresSceneLoads) {
    BootMedia({Cmd("@bgm", "plays bgm_a"), kWait});
    Start();
    ASSERT_TRUE(RunUntilPlayed(1));
    BgmHandler::Instance()->SetEnabled(false);
    SceneController::instance->onSceneLoad.Invoke();
    // Twice the half second a music fade takes, so a fade started by the event would have ended in
    // silence by now.
    RunFor(1);
    EXPECT_EQ(BgmHandler::Instance()->m_camAudioSource->volume(), 1.f);
}

// The prop's picture has to load before it can be tapped. The tap, not the end of the fade-in,
// steps the story. Row 4 fades out with no prop showing and still takes the full 1.5 s.
TEST_F(StoryMedia, APropHoldsTheStoryUntilItsFirstTapAndFadesOutInOneAndAHalfSeconds) {
    BootMedia({Say("narrator", "a"),
               Cmd("@req", "fades in req_a"),        // 1
               Say("narrator", "tapped"),            // 2
               Cmd("@req", "FADES out"),             // 3
               Cmd("@req", "fades out"),             // 4: no prop showing
               Cmd("@req", "fades in req_missing"),  // 5
               Cmd("@req", "fades"),                 // 6
               kWait});
    auto& req = *RequisiteHandler::Instance();
    std::vector<double> fadedOut;
    req.onCmdFadedOut.Add([&] { fadedOut.push_back(engine::Time::timeAsDouble()); });
    Start();
    ASSERT_TRUE(RunUntilPlayed(1));
    EXPECT_FALSE(req.m_boxCollider2D->enabled()) << "not before the picture is loaded";
    RunFor(0.5);
    EXPECT_TRUE(req.m_boxCollider2D->enabled());
    // After 0.5 s of a 1.5 s fade the alpha is about 0.33; the tolerance covers the frames spent
    // loading.
    EXPECT_NEAR(req.m_spriteRenderer->color.a, 0.5f / 1.5f, 0.05f);
    ASSERT_TRUE(req.m_boxCollider2D->Press()) << "a tap during the fade-in";
    // Checked without running another frame, so the tap itself has to play row 2.
    EXPECT_TRUE(playedAt.contains(2));
    EXPECT_FALSE(req.m_boxCollider2D->enabled());
    EXPECT_FALSE(req.m_boxCollider2D->Press()) << "only the first tap counts";

    ASSERT_TRUE(RunUntilPlayed(7, 8));
    // A second advance from the interrupted fade-in would show up here as an extra or repeated
    // index.
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "the fade-in's end does not advance again";
    EXPECT_EQ(req.m_spriteRenderer->sprite, nullptr);
    EXPECT_EQ(req.m_spriteRenderer->color.a, 0.f);
    for (auto [from, to] : {std::pair{3, 4}, {4, 5}}) {
        EXPECT_GE(Gap(from, to), 1.5 - 1e-6) << "row " << from;
        EXPECT_LE(Gap(from, to), 1.5 + 2.5 * kFrame) << "row " << from;
    }
    // Rows 3 and 4 each raise the event, the second one without a prop. Backgrounds raise theirs
    // at the start of the fade, props at the end.
    ASSERT_EQ(fadedOut.size(), 2u);
    EXPECT_LE(fadedOut[0], playedAt[4]);
    EXPECT_GE(fadedOut[0], playedAt[4] - 1.5 * kFrame) << "raised at the end of the fade";
    EXPECT_EQ(playedAt[7], playedAt[5]) << "a missing prop with none showing and a malformed row advance at once";
}

TEST_F(StoryMedia, AMissingPropAfterATappedOneGoesOnAndLeavesThatPropShowing) {
    BootMedia({Cmd("@req", "fades in req_a"), Cmd("@req", "fades in req_missing"), Cmd("@req", "shows req_a"), kWait});
    auto& req = *RequisiteHandler::Instance();
    Start();
    ASSERT_TRUE(RunUntil([&] { return req.m_boxCollider2D->enabled(); }, 2));
    // Longer than the 1.5 s fade-in, so the prop is fully visible and the story still waits for
    // the tap.
    RunFor(2);
    EXPECT_FALSE(playedAt.contains(1));
    ASSERT_TRUE(req.m_boxCollider2D->Press());
    ASSERT_TRUE(RunUntilPlayed(3));
    // Rows 1 and 2 pass in the same tick as the tap. The collider was turned off by it, so a wait
    // in either row could not be ended.
    EXPECT_EQ(playedAt[3], playedAt[1]) << "no tap could end them";
    EXPECT_EQ(req.m_spriteRenderer->sprite.get()->name(), "req_a");
    EXPECT_EQ(req.m_spriteRenderer->color.a, 1.f);
}

TEST_F(StoryMedia, IconsGoToThePlayerSideOnlyForALowerCasePlayerName) {
    // Row 2 replaces the icon of row 0 on the other side, and the missing icon in row 3 leaves
    // both sides and both keys as they were.
    BootMedia({Cmd("@icon", "icon_ronin"), Cmd("@icon", "icon_player"), Cmd("@icon", "icon_Player"),
               Cmd("@icon", "icon_missing"), kWait});
    auto& icons = *IconHandler::Instance();
    Start();
    ASSERT_TRUE(RunUntilPlayed(4));
    EXPECT_EQ(icons.icon_player->name(), "icon_player");
    EXPECT_EQ(icons.icon->name(), "icon_Player");
    EXPECT_EQ(Prefs::GetString(ChapterKey("IconPlayer")), "icon_player");
    EXPECT_EQ(Prefs::GetString(ChapterKey("Icon")), "icon_Player");
}

}  // namespace
}  // namespace story_test
