// The story camera: every word-count form with its hold and end framing, taps, CG animations and
// the recentring on fade-outs.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/media/animation/AnimatorOverrideController.h"
#include "game/story/engine/assets/CameraHandler.h"
#include "game/story/reader/dialogue/UINarratorDialogWindow.h"
#include "tests/game/story/engine/EffectsFixture.h"

namespace story_test {
namespace {

using Tavrek::Story::CameraHandler;

// Plays "@camera" rows and checks how long each holds the story, where the camera ends and what a
// tap does meanwhile. The helpers look the camera up afresh on each call, so they stay valid when
// a table test shuts one scene down and boots the next, but they need a running scene. The two
// table tests send one form at a time through PlayOne; the others play several rows in one chapter
// and step through them with RunUntilPlayed. Positions are compared with the middle framing, the
// camera's place at rest.
CameraHandler& camera() { return *engine::FindObjectOfType<CameraHandler>(); }
engine::Vector3 CameraAt() { return camera().m_camTrans->position(); }
engine::Vector3 Middle() { return camera().m_camPos[1]->position(); }
float Distance(engine::Vector3 a, engine::Vector3 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}
// Raises the click event itself rather than clicking a window, so its listeners have run when this
// returns and the checks can follow at once.
void Tap() { Tavrek::Story::UI::UINarratorDialogWindow::onClickDialog.Invoke(); }

// Each argument is evaluated once into a local, and do/while keeps the macro a single statement.
// As a macro, not a function, it reports failures at the line of the test that used it.
#define EXPECT_AT(actual, expected)                       \
    do {                                                  \
        const engine::Vector3 a_ = (actual), e_ = (expected); \
        EXPECT_NEAR(a_.x, e_.x, 1e-4);                    \
        EXPECT_NEAR(a_.y, e_.y, 1e-4);                    \
        EXPECT_NEAR(a_.z, e_.z, 1e-4);                    \
    } while (0)

class Camera : public EffectsFixture {
protected:
    // Plays one camera row between two narrator lines: the seconds it held the story and the
    // farthest the camera went from the middle meanwhile.
    struct Held {
        double seconds;
        float farthest;
    };
    // Rows: 0 the line before, 1 the camera row, 2 the line after. The hold is the time between
    // the playing of rows 1 and 2.
    Held PlayOne(const std::string& line) {
        Load({Say("narrator", "before"), Cmd("@camera", line), Say("narrator", "after"), Cmd("@story", "ends")});
        engine::Prefs::DeleteAll();  // each form from row 0
        // A fixed seed gives the same random offsets on each run, so the lower bound on a shake's
        // reach cannot fail by chance.
        engine::Random::InitState(7);
        Begin();
        float farthest = 0;
        // EXPECT, not ASSERT, because this function returns a value. The distance is sampled
        // inside the wait, from the camera row until the next line.
        EXPECT_TRUE(RunUntil([&] {
            if (playedAt.count(1)) farthest = std::max(farthest, Distance(CameraAt(), Middle()));
            return playedAt.count(2) > 0;
        }, 10)) << line;
        return {Between(1, 2), farthest};
    }
};

struct ShakeCase {
    const char* line;
    double hold;     // seconds the row holds the story
    float strength;  // 0: no shake
};

TEST_F(Camera, ShakeFormsByWordCount) {
    // A shake holds 0.25 s longer than its stated length: 2 seconds give 2.25. An unknown strength
    // word does not shake but still holds that 0.25 s, while three or six words match no form and
    // hold nothing.
    const ShakeCase cases[] = {
        {"shakes", 0.75, 0.5f},
        {"shakes strongly", 0.75, 1.0f},
        {"shakes for 2 seconds", 2.25, 0.5f},
        {"shakes slightly for 2 seconds", 2.25, 0.1f},
        {"shakes a b", 0, 0},
        {"shakes wildly", 0.25, 0},
        {"shakes slightly for 2 long seconds", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Held held = PlayOne(c.line);
        EXPECT_GE(held.seconds, c.hold - 1e-6);
        // The story moves on at frame boundaries, so a hold may run a few frames over, but never
        // under.
        EXPECT_LE(held.seconds, c.hold + 3 * kFrame);
        EXPECT_LE(held.farthest, c.strength + 1e-4f);
        if (c.strength > 0) {
            // Proves the camera really moved: strength 0.5 must take it more than 0.125 from the
            // middle, yet no farther than 0.5.
            EXPECT_GT(held.farthest, c.strength / 4);
        }
        EXPECT_EQ(camera().uiCanvas->renderMode, engine::RenderMode::ScreenSpaceCamera) << "world space only while it runs";
        ShutDown();
        // Row times left from this form would end PlayOne's wait for the next one at once.
        playedAt.clear();
    }
}

struct MoveCase {
    const char* line;
    double hold;
    engine::Vector3 end;  // the camera once every move has ended
    float size;
};

TEST_F(Camera, PanAndZoomFormsByWordCount) {
    // A zoom without a time holds nothing although its move may still be running, while one with
    // "2 seconds" holds for 2. Unknown words are not all alike: "pans to nowhere" does nothing,
    // but "zooms huge ... to somewhere" keeps size 5 and still moves to the framing of "left".
    const MoveCase cases[] = {
        {"pans left", 1.6, {0, 0, -10}, 5},
        {"pans to right", 1.5, {2, 0, -10}, 5},
        {"pans to LEFT", 1.5, {-2, 0, -10}, 5},
        {"pans to nowhere", 0, {0, 0, -10}, 5},
        {"zooms in top", 0, {0, 0.75f, -10}, 4},
        {"zooms more in down", 0, {0, -1, -10}, 3},
        {"zooms in 2 seconds to right", 2, {0.5f, -0.5f, -10}, 4},
        {"zooms more in 2 seconds to left", 2, {-0.5f, -0.5f, -10}, 3},
        {"zooms huge in 0.0005 seconds to somewhere", 0, {-0.5f, -0.5f, -10}, 5},
        {"zooms in on the top", 0, {0, 0, -10}, 5},
        {"zooms out", 1.5, {0, 0, -10}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Held held = PlayOne(c.line);
        EXPECT_GE(held.seconds, c.hold - 1e-6);
        EXPECT_LE(held.seconds, c.hold + 3 * kFrame);
        // Lets moves that outlast their row finish before the end framing is read.
        RunFor(1.6);
        EXPECT_AT(CameraAt(), c.end);
        EXPECT_FLOAT_EQ(camera().m_cam->orthographicSize, c.size);
        ShutDown();
        playedAt.clear();
    }
}

TEST_F(Camera, ATapAfterAShakeRecentresAndATapDuringAPanCompletesIt) {
    Play({Cmd("@camera", "shakes strongly"), Say("narrator", "a"), Cmd("@camera", "pans to right"), Say("narrator", "b"),
          Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(1));
    // Pushed off the middle by hand, because a finished shake may already rest there and the tap's
    // recentring would not show.
    camera().m_camTrans->SetPosition({0.3f, 0.2f, -10});
    ASSERT_TRUE(camera().m_shakeTweener.has_value()) << "the shake stays set until a tap";
    Tap();
    EXPECT_AT(CameraAt(), Middle());
    EXPECT_FALSE(camera().m_shakeTweener.has_value());

    ASSERT_TRUE(RunUntilPlayed(2));
    // A third of the 1.5 s pan, so the tap meets it halfway along.
    RunFor(0.5);
    EXPECT_FALSE(playedAt.count(3));
    Tap();
    EXPECT_AT(CameraAt(), (engine::Vector3{2, 0, -10}));
    // Two frames, not the second the pan had left: the tap also releases the row.
    ASSERT_TRUE(RunUntilPlayed(3, 2 * kFrame));
}

TEST_F(Camera, ATapCancelsARunningZoomResetWhichJumpsToRestAndGoesOn) {
    Play({Cmd("@camera", "zooms more in top"), Cmd("@hold", "2"), Cmd("@camera", "zooms out"), Say("narrator", "a"),
          Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(2));
    // The hold of 2 s let the zoom in finish, so this stops inside the 1.5 s reset of row 2.
    RunFor(0.5);
    ASSERT_TRUE(camera().m_zoomAction);
    Tap();
    ASSERT_TRUE(RunUntilPlayed(3, 3 * kFrame));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Zoom has been cancelled."));
    EXPECT_AT(CameraAt(), Middle());
    EXPECT_FLOAT_EQ(camera().m_cam->orthographicSize, 5);
    EXPECT_FALSE(camera().m_zoomTweener.has_value());
    // The cancelled reset neither skips a row nor plays one twice.
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Camera, CgClipsPlayThroughTheOverrideAndEndWithStop) {
    Play({Cmd("@camera", "pans to cg cg_test"), Cmd("@hold", "0.5"), Cmd("@camera", "pans to cg ended"),
          Cmd("@camera", "pans to cg missing"), Cmd("@camera", "pans to cg"), Cmd("@camera", "pans"),
          Cmd("@camera", "Shakes"), Say("narrator", "b"), Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(1));
    EXPECT_LE(Between(0, 1), 2 * kFrame) << "the row waits only for the animation's start";
    auto controller = std::dynamic_pointer_cast<engine::AnimatorOverrideController>(camera().m_camAnim->runtimeAnimatorController);
    ASSERT_TRUE(controller);
    // The clip is looked up under the chapter's name, here "Offline1" and "cg_test".
    EXPECT_EQ(controller->name(), "Offline1/cg_test");
    RunFrames(2);
    EXPECT_TRUE(camera().m_camAnim->GetCurrentAnimatorStateInfo(0).IsName("CG"));
    // Row 7 comes after the stop and the four bad rows, so reaching it shows that none of them
    // blocks the story.
    ASSERT_TRUE(RunUntilPlayed(7));
    RunFrames(2);
    EXPECT_TRUE(camera().m_camAnim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "Could not find the clip file missing"));
    EXPECT_EQ(logs().CountLevel(engine::LogLevel::Error), 4) << "the missing clip, two short pans, a capital verb";
    EXPECT_EQ(camera().uiCanvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
    EXPECT_EQ(Played(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(Camera, TheOverlayFadeOutRecentresTheCameraAtItsEnd) {
    Play({Cmd("@camera", "zooms in right"), Cmd("@hold", "2"), Cmd("@vfx", "fades out"), Say("narrator", "a"),
          Cmd("@story", "ends")});
    ASSERT_TRUE(RunUntilPlayed(2));
    EXPECT_AT(CameraAt(), (engine::Vector3{0.5f, -0.5f, -10}));
    // Long enough to be inside the fade but not at its end, which separates recentring at the end
    // from recentring at the start.
    RunFor(0.5);
    EXPECT_AT(CameraAt(), (engine::Vector3{0.5f, -0.5f, -10}));  // not at the start of the fade
    ASSERT_TRUE(RunUntilPlayed(3));
    EXPECT_AT(CameraAt(), Middle());
    EXPECT_FLOAT_EQ(camera().m_cam->orthographicSize, 4) << "the size stays";
}

}  // namespace
}  // namespace story_test
