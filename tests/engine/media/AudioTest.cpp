/*
 * Plays short clips on an AudioSource, lets time run and checks when the source reports that it is
 * playing. The fixture gives the source a 1 s clip, and the durations below are chosen just before
 * and just after the moment a sound should end. Play, Stop, Pause and deactivation are read back
 * at once, without a frame in between. The mixer test at the end needs no engine and works on a
 * mixer of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/time/Time.h"
#include "engine/media/audio/AudioMixer.h"
#include "engine/media/audio/AudioSource.h"
#include "engine/tween/MediaTweens.h"
#include "tests/support/EngineFixture.h"

namespace {

class Audio : public EngineFixture {
protected:
    engine::AudioSource* source = nullptr;
    // One second long, so a playing time in the tests is simply 1 divided by the pitch.
    std::shared_ptr<engine::AudioClip> click = std::make_shared<engine::AudioClip>("button_click", 1.f);
    void SetUp() override {
        EngineFixture::SetUp();
        BootEmpty();
        source = &engine::CreateGameObject("Sound").AddComponent<engine::AudioSource>();
        source->clip = click;
        RunFrames(1);
    }
};

TEST_F(Audio, APlayingSourceLastsTheClipsLengthOverPitchOnUnscaledTime) {
    struct Case {
        float pitch;
        bool loop;
        float timeScale;
        double stillPlaying;
        double stopped;
    };
    // At pitch 2 the clip lasts 1 / 2 = 0.5 s, hence the checks at 0.45 and 0.55. A negative end
    // marks the looping case, which is not expected to stop by itself.
    const Case cases[] = {
        {1, false, 1, 0.95, 1.05},
        {2, false, 1, 0.45, 0.55},
        {1, false, 0, 0.95, 1.05},  // a time scale does not slow sound
        {1, true, 1, 3.0, -1},
    };
    for (const auto& c : cases) {
        source->pitch = c.pitch;
        source->loop = c.loop;
        // Set anew in each case, so the 0 of the third does not carry over into the fourth.
        engine::Time::SetTimeScale(c.timeScale);
        source->Play();
        RunFor(c.stillPlaying);
        EXPECT_TRUE(source->isPlaying()) << c.pitch << " " << c.timeScale;
        if (c.stopped > 0) {
            RunFor(c.stopped - c.stillPlaying);
            EXPECT_FALSE(source->isPlaying()) << c.pitch << " " << c.timeScale;
            // Having played out, the source is back at the start rather than resting at the clip's
            // end.
            EXPECT_EQ(source->time(), 0);
        }
        source->Stop();
    }
}

TEST_F(Audio, OneShotsKeepTheSourcePlayingAndStopOrPauseCoverThem) {
    // Play has not been called, so the one-shot alone must make the source count as playing, for
    // its own 0.5 s and not for the length of the source's clip.
    source->PlayOneShot(std::make_shared<engine::AudioClip>("adorable", 0.5f), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.45);
    EXPECT_TRUE(source->isPlaying());
    RunFor(0.1);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(click);
    RunFor(0.5);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // Longer than the clip itself: if paused time ran, the sound would be over by now.
    RunFor(2);
    source->UnPause();
    EXPECT_NEAR(source->time(), 0.5f, 0.02f) << "paused time does not run";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, ADisabledSourceDoesNotPlayAndPlayOnAwakeStartsOnEnable) {
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(logs().Contains(engine::LogLevel::Warning, "Can not play a disabled audio source"));

    engine::AudioSource* music = nullptr;
    Boot({{"Title", [&](engine::Scene& s) {
              music = &s.CreateObject("Music").AddComponent<engine::AudioSource>();
              // The clip is set while the scene is being built, and no Play call follows: the
              // source has to start by itself when the scene comes up.
              music->clip = std::make_shared<engine::AudioClip>("vornbg", 60.f);
              music->loop = true;
          }}});
    EXPECT_TRUE(music->isPlaying());
    music->gameObject().SetActive(false);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(Audio, VolumeIsClampedAndFadesWithATween) {
    source->SetVolume(3);
    EXPECT_EQ(source->volume(), 1);
    // The clamp above left the volume at 1, so a linear fade to 0 over 0.5 s passes 0.5 after 0.25
    // s.
    engine::TweenVolume(*source, 0, 0.5f).SetEase(engine::Ease::Linear);
    RunFor(0.25);
    EXPECT_NEAR(source->volume(), 0.5f, 0.02f);
    RunFor(0.25);
    // Compared exactly, as the finished fade must land on its target and not merely near it.
    EXPECT_EQ(source->volume(), 0);
}

TEST(AudioMixer, ExposedParametersReadAndWriteOthersRefuse) {
    engine::AudioMixer mixer("Master");
    mixer.ExposeParameter("BGMVolume");
    mixer.ExposeParameter("SFXVolume", -10);
    // A value that no parameter has, so a read that left it untouched would show.
    float v = 99;
    EXPECT_TRUE(mixer.GetFloat("SFXVolume", v));
    EXPECT_EQ(v, -10);
    EXPECT_TRUE(mixer.SetFloat("BGMVolume", -144));
    EXPECT_TRUE(mixer.GetFloat("BGMVolume", v));
    EXPECT_EQ(v, -144);
    // A name that was not exposed is refused for writing as well as for reading.
    EXPECT_FALSE(mixer.SetFloat("Volume", 0));
    EXPECT_FALSE(mixer.GetFloat("Volume", v));
    auto music = mixer.Group("Music");
    // Asking for a group again returns the same one, while FindGroup just looks: "SFX" was never
    // asked for through Group, and a parameter named "SFXVolume" does not make one.
    EXPECT_EQ(mixer.Group("Music"), music);
    EXPECT_EQ(music->audioMixer(), &mixer);
    EXPECT_EQ(mixer.FindGroup("SFX"), nullptr);
}

}  // namespace
