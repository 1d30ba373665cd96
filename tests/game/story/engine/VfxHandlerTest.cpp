// Effect pictures on the instant layer and the faded overlay, their saved record, and the
// particle table.
#include <gtest/gtest.h>

#include "engine/core/Prefs.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/story/engine/assets/ParticleVfxHandler.h"
#include "game/story/engine/assets/VfxHandler.h"
#include "tests/game/story/engine/EffectsFixture.h"

namespace story_test {
namespace {

using Tavrek::Story::ParticleVfxHandler;
using Tavrek::Story::VfxHandler;

// Plays short scripts of picture and particle rows through the story engine and compares the
// scene, the saved preferences and the log with what the rows should leave behind. Row numbers
// count from zero, so waiting for row 2 means that rows 0 and 1 have finished. Pictures have two
// places: an instant layer, and an overlay with a backdrop that fades over one second; both write
// the same record, which names the picture to bring back on a resume. Particles are looked up by
// name in a table.
const char* const kRecord = "Offline1/1/StoryVFX";

VfxHandler& vfx() { return *VfxHandler::Instance(); }
// An image without a sprite gives an empty name, so a comparison fails with a readable text
// instead of reading through a null pointer.
std::string SpriteName(engine::Image& image) { return image.sprite.get() ? image.sprite.get()->name() : ""; }

class Vfx : public EffectsFixture {};

TEST_F(Vfx, ShowsAndHidesTheInstantLayerAndKeepTheRecord) {
    // Rows 1, 3 and 5 are the picture rows, and the narrator lines between them are stops: once
    // row 2 has played, the effect of row 1 is complete and can be checked.
    Play({Say("narrator", "a"), Cmd("@vfx", "shows vfx_a"), Say("narrator", "b"), Cmd("@vfx", "shows vfx_missing"),
          Say("narrator", "c"), Cmd("@vfx", "hides"), Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(2));
    EXPECT_TRUE(vfx().effectBG->enabled());
    EXPECT_EQ(SpriteName(*vfx().effectBG), "vfx_a");
    EXPECT_EQ(engine::Prefs::GetString(kRecord), "vfx_a");
    ASSERT_TRUE(RunUntilPlayed(4));
    EXPECT_EQ(SpriteName(*vfx().effectBG), "vfx_a") << "a missing picture changes nothing";
    EXPECT_EQ(engine::Prefs::GetString(kRecord), "vfx_a");
    ASSERT_TRUE(RunUntilPlayed(6));
    EXPECT_FALSE(vfx().effectBG->enabled());
    EXPECT_EQ(vfx().effectBG->sprite.get(), nullptr);
    // Hiding removes the key altogether, so a later resume finds no picture to restore.
    EXPECT_FALSE(engine::Prefs::HasKey(kRecord));
}

TEST_F(Vfx, FadesInAndOutHoldTheStoryForOneSecondAndEndAtTheirAlphas) {
    int fadedOut = 0;
    Play({Say("narrator", "a"), Cmd("@vfx", "fades in vfx_b"), Say("narrator", "b"), Cmd("@vfx", "fades out"),
          Say("narrator", "c"), Cmd("@story", "ends")});
    // The listener is added after the start, but in time: the fade-out is row 3, and the
    // one-second fade of row 1 still lies before it.
    vfx().onCmdFadedOut.Add([&] { ++fadedOut; });
    ASSERT_TRUE(RunUntilPlayed(2));
    // The row after a fade waits for its end. The lower bound allows for rounding in the summed
    // frame times, the upper one for the two frames it may take to notice the end and step on.
    EXPECT_GE(Between(1, 2), 1.0 - 1e-9);
    EXPECT_LE(Between(1, 2), 1.0 + 2 * kFrame);
    EXPECT_FLOAT_EQ(vfx().m_spriteRenderer->color.a, 1);
    // The backdrop stops at its own lower alpha while the picture goes on to fully opaque.
    EXPECT_FLOAT_EQ(vfx().BG->color.a, VfxHandler::kBackdropAlpha);
    EXPECT_EQ(SpriteName(*vfx().m_spriteRenderer), "vfx_b");
    EXPECT_EQ(engine::Prefs::GetString(kRecord), "vfx_b");
    EXPECT_FALSE(vfx().effectBG->enabled()) << "the overlay is not the instant layer";

    ASSERT_TRUE(RunUntilPlayed(4));
    EXPECT_GE(Between(3, 4), 1.0 - 1e-9);
    EXPECT_LE(Between(3, 4), 1.0 + 2 * kFrame);
    EXPECT_FLOAT_EQ(vfx().m_spriteRenderer->color.a, 0);
    EXPECT_FLOAT_EQ(vfx().BG->color.a, 0);
    EXPECT_EQ(vfx().m_spriteRenderer->sprite.get(), nullptr);
    // The event comes once for the whole fade, not once for the picture and once for the backdrop.
    EXPECT_EQ(fadedOut, 1);
    EXPECT_FALSE(engine::Prefs::HasKey(kRecord));
}

// The two layers share one record but not their pictures: a fade-out empties the overlay and
// deletes the key even when the instant layer wrote it, and the instant picture stays on screen.
TEST_F(Vfx, FadesOutAfterShowsRemovesTheRecordButKeepsTheInstantLayer) {
    Play({Cmd("@vfx", "shows vfx_a"), Cmd("@vfx", "fades out"), Say("narrator", "a"), Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(2));
    EXPECT_EQ(SpriteName(*vfx().effectBG), "vfx_a");
    EXPECT_TRUE(vfx().effectBG->enabled());
    EXPECT_FALSE(engine::Prefs::HasKey(kRecord));
}

TEST_F(Vfx, TheNextButtonFadesTheOverlayAndAdvancesOnceLeavingRecordAndBackdrop) {
    Play({Cmd("@vfx", "fades in vfx_b"), Cmd("@hold", "WaitForInput"), Say("narrator", "after"), Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(1));
    // The hold in row 1 keeps the story waiting, and the test switches the button on itself before
    // it clicks.
    vfx().buttonNext->gameObject().SetActive(true);
    vfx().buttonNext->onClick.Invoke();
    EXPECT_FALSE(vfx().buttonNext->gameObject().activeSelf());
    RunFor(0.9);
    EXPECT_FALSE(playedAt.count(2)) << "the story goes on when the overlay has faded";
    // The 0.9 s above and the 0.2 s allowed here enclose the one-second fade: row 2 may not come
    // before 0.9 s and must come by 1.1 s.
    ASSERT_TRUE(RunUntilPlayed(2, 0.2));
    EXPECT_EQ(vfx().m_spriteRenderer->sprite.get(), nullptr);
    // Unlike the fade-out row, the button clears just the overlay picture; the record and the
    // backdrop's alpha stay as the fade-in left them.
    EXPECT_EQ(engine::Prefs::GetString(kRecord), "vfx_b");
    EXPECT_FLOAT_EQ(vfx().BG->color.a, VfxHandler::kBackdropAlpha);
    RunFrames(3);
    // Three more frames give a second advance time to show; the exact list would then differ.
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Vfx, MalformedRowsLogAnErrorAndAdvanceOnce) {
    // The three bad rows are an unknown fade direction, a missing picture name and an unknown
    // verb. Each must log one error and still pass the story on, or the chapter would hang there.
    Play({Cmd("@vfx", "fades sideways vfx_a"), Cmd("@vfx", "shows"), Cmd("@vfx", "blinks vfx_a"), Say("narrator", "a"),
          Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(3));
    EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 3);
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(vfx().effectBG->enabled());
}

TEST_F(Vfx, AResumeShowsTheSavedPictureOnTheInstantLayer) {
    Play({Say("narrator", "a"), Cmd("@hold", "WaitForInput"), Cmd("@vfx", "fades in vfx_b"), Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(1));
    // The restore is called directly while row 1 holds the story, so the fade-in in row 2 has not
    // run and cannot be the source of the picture.
    auto done = vfx().ReadOldRecord("vfx_b");
    ASSERT_TRUE(RunUntil([&] { return done.IsCompleted(); }, 1));
    EXPECT_TRUE(vfx().effectBG->enabled());
    EXPECT_EQ(SpriteName(*vfx().effectBG), "vfx_b");
    // A picture recorded by a fade comes back on the instant layer without fading, and the overlay
    // stays empty.
    EXPECT_EQ(vfx().m_spriteRenderer->sprite.get(), nullptr);
}

class Particles : public EffectsFixture {
protected:
    // The table's keys are lower case. A name that is not in it makes at() throw, which fails the
    // test at once.
    static engine::ParticleSystem& Effect(const std::string& name) { return *ParticleVfxHandler::instance->particleVFXDict.at(name); }
};

TEST_F(Particles, RowsPlayAndStopEffectsAndSwitchOnlyEyeEffectsOnAndOff) {
    // Rows match names without regard to case: "ChoiceStar" and "EyeJun" reach the entries
    // choicestar and eyejun. Row 6 has no name and row 7 an unknown one; row 8 playing shows that
    // neither stops the story.
    Load({Cmd("@particlevfx", "plays ChoiceStar"), Cmd("@particlevfx", "plays choicestar"), Cmd("@particlevfx", "plays EyeJun"),
          Say("narrator", "a"), Cmd("@particlevfx", "stops eyejun"), Cmd("@particlevfx", "stops choicestar"),
          Cmd("@particlevfx", "plays"), Cmd("@particlevfx", "plays sparkles"), Say("narrator", "b"), Cmd("@story", "ends")});
    // The audio manager has to exist before the chapter begins, because row 0 already plays a
    // sound.
    engine::CreateGameObject("Audio").AddComponent<AudioManager>();  // no sounds: each play logs its name
    Begin();
    ASSERT_TRUE(RunUntilPlayed(3));
    EXPECT_TRUE(Effect("choicestar").isPlaying());
    EXPECT_TRUE(Effect("eyejun").isPlaying());
    EXPECT_TRUE(Effect("eyejun").gameObject().activeSelf());
    EXPECT_EQ(logs().Count("The sound: adorable is not"), 2) << "choicestar plays its sound on every row";
    ASSERT_TRUE(RunUntilPlayed(8));
    EXPECT_FALSE(Effect("eyejun").isPlaying());
    EXPECT_FALSE(Effect("eyejun").gameObject().activeSelf());
    EXPECT_FALSE(Effect("choicestar").isPlaying());
    EXPECT_TRUE(Effect("choicestar").gameObject().activeSelf()) << "other effects keep their object's state";
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "ParticleVFX error: Incorrect command format"));
    EXPECT_TRUE(logs().Contains("No particle vfx of name: sparkles"));
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Particles, APlayingEffectIsNotRestartedByAnotherPlaysRow) {
    Play({Cmd("@particlevfx", "plays choicestar"), Cmd("@hold", "0.5"), Cmd("@particlevfx", "plays choicestar"),
          Say("narrator", "a"), Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(3));
    // The hold lasts 0.5 s, so an effect left alone is past 0.4 s here, while a restart by row 2
    // would have put its time back near zero.
    EXPECT_GT(Effect("choicestar").time(), 0.4f) << "the second row left the effect running on";
}

TEST_F(Particles, OtherCodeEnablesAndDisablesByNameAndUnknownNamesDoNothing) {
    Play({Say("narrator", "a"), Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(0));
    auto& handler = *ParticleVfxHandler::instance;
    // These calls take the table's key directly, without a row. In contrast to the plays and stops
    // rows, disabling here also switches off the object of an effect that is not an eye effect.
    handler.EnableParticle("style");
    EXPECT_TRUE(Effect("style").isPlaying());
    handler.DisableParticle("style");
    EXPECT_FALSE(Effect("style").isPlaying());
    EXPECT_FALSE(Effect("style").gameObject().activeSelf());
    // A name the table does not hold must be passed over without an exception, and a capital
    // letter makes "Style" such a name.
    handler.EnableParticle("nothing");
    handler.DisableParticle("Style");
    EXPECT_FALSE(Effect("style").gameObject().activeSelf());
}

}  // namespace
}  // namespace story_test
