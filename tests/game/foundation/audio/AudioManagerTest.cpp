// Sounds by name, one-shots, fades, the home music and the music and effects switches.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "game/foundation/audio/AudioManager.h"
#include "tests/support/EngineFixture.h"

namespace audio_test {
namespace {

using engine::LogLevel;

// Drives an AudioManager through a booted scene with a made-up mixer and four sounds, then reads
// the result back from its sources, the mixer parameters, the stored preferences and the log.
// BuildAudio fills the manager when a scene is built, and the fixture reaches it through
// AudioManager::instance. Time passes through RunFor and RunFrames, so playback positions and
// fades are compared with the seconds run so far.
std::shared_ptr<engine::AudioMixer> Mixer() {
    auto mixer = std::make_shared<engine::AudioMixer>("Master");
    mixer->ExposeParameter("BGMVolume", 0);
    mixer->ExposeParameter("SFXVolume", 0);
    return mixer;
}

Sound MakeSound(const std::string& name, float length, const std::shared_ptr<engine::AudioMixerGroup>& group,
                bool loop = false, float volume = 1.f) {
    Sound sound;
    sound.sName = name;
    sound.sClip = std::make_shared<engine::AudioClip>(name, length);
    sound.sAudioMixerGroup = group;
    sound.sLoop = loop;
    sound.sVolume = volume;
    return sound;
}

void BuildAudio(engine::Scene& scene) {
    auto mixer = Mixer();
    auto& manager = scene.CreateObject("AudioManager").AddComponent<AudioManager>();
    manager.masterMixer = mixer;
    // The order matters: source(0) is the looping music and source(1) the click in the tests
    // below. The two "dup" entries differ in length, 2 and 7 seconds, so a duration tells which
    // one was found.
    manager.sounds = {MakeSound("vornbg", 10.f, mixer->Group("Music"), true, 0.8f),
                      MakeSound("button_click", 0.25f, mixer->Group("SFX")),
                      MakeSound("dup", 2.f, mixer->Group("SFX")), MakeSound("dup", 7.f, mixer->Group("SFX"))};
}

class Audio : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Both scenes build a manager of their own, so loading "Later" brings a second one into a
        // running game.
        Boot({{"Title", BuildAudio}, {"Later", BuildAudio}});
        RunFrames(1);
    }
    AudioManager& audio() { return *AudioManager::instance; }
    engine::AudioSource& source(size_t i) { return *audio().sounds[i].Source; }
    float level(const char* parameter) {
        // Starts at 1, a level no test expects, so a parameter that GetFloat leaves unwritten
        // can't pass for 0.
        float value = 1;
        audio().masterMixer->GetFloat(parameter, value);
        return value;
    }
};

TEST_F(Audio, EverySoundGetsItsOwnConfiguredSource) {
    // Four sounds in the list and one source more, playOneShotAS, which the one-shots share.
    EXPECT_EQ(audio().gameObject().GetComponents<engine::AudioSource>().size(), 5u);
    EXPECT_TRUE(source(0).loop);
    EXPECT_FLOAT_EQ(source(0).volume(), 0.8f);
    EXPECT_EQ(source(0).outputAudioMixerGroup->name(), "Music");
    EXPECT_FLOAT_EQ(audio().GetDuration("dup"), 2.f);  // the first of a repeated name
    EXPECT_FLOAT_EQ(audio().GetDuration("vornbg"), 10.f);
}

TEST_F(Audio, PlayingLoopIsNotRestartedAndOneShotsOverlap) {
    audio().Play("vornbg");
    RunFor(1);
    audio().Play("vornbg");
    // A restart by the second Play would have put the position back near 0.
    EXPECT_GT(source(0).time(), 0.9f);

    audio().PlayOneShot("button_click");
    // The clip lasts 0.25 s. The first shot ends at 0.25 and the second, begun at 0.1, at 0.35, so
    // the checks at 0.3 and 0.4 fall on either side of the second end.
    RunFor(0.1);
    audio().PlayOneShot("button_click");
    EXPECT_EQ(logs().Count("PlayOneShot button_click"), 2);
    RunFor(0.2);  // the first has ended, the second still sounds
    EXPECT_TRUE(audio().playOneShotAS->isPlaying());
    EXPECT_FALSE(source(1).isPlaying());  // one-shots leave the sound's own source alone
    RunFor(0.1);
    EXPECT_FALSE(audio().playOneShotAS->isPlaying());
}

TEST_F(Audio, UnknownNamesOnlyWarn) {
    audio().Play("nope");
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "The sound: nope is not found, no sound will be played"));
    EXPECT_FALSE(audio().IsPlaying("nope"));
    EXPECT_EQ(audio().GetDuration("nope"), 0.f);
    // Play, IsPlaying and GetDuration each log the warning, which makes three.
    EXPECT_EQ(logs().Count("The sound: nope is not found"), 3);
}

TEST_F(Audio, FadeOutStopsAtTheVolumeItHad) {
    audio().FadeOut("vornbg");  // not playing: nothing
    EXPECT_FLOAT_EQ(source(0).volume(), 0.8f);

    audio().Play("vornbg");
    audio().FadeOut("vornbg");
    // The checks at 0.25 s and 0.55 s catch the fade halfway down and then finished.
    RunFor(0.25);
    EXPECT_TRUE(source(0).isPlaying());
    EXPECT_GT(source(0).volume(), 0.f);
    EXPECT_LT(source(0).volume(), 0.8f);
    RunFor(0.3);
    EXPECT_FALSE(audio().IsPlaying("vornbg"));
    // The volume is back at 0.8 once the sound has stopped; left at 0, the next Play would be
    // silent.
    EXPECT_FLOAT_EQ(source(0).volume(), 0.8f);
}

TEST_F(Audio, HomeMusicStartsOnceUntilStopped) {
    audio().PlayHomePageBGM();
    EXPECT_EQ(audio().currentHomePageBGM, "vornbg");
    RunFor(1);
    audio().PlayHomePageBGM();
    EXPECT_GT(source(0).time(), 0.9f);
    audio().StopHomePageBGM();
    EXPECT_FALSE(audio().IsPlaying("vornbg"));
    audio().PlayHomePageBGM();
    EXPECT_TRUE(audio().IsPlaying("vornbg"));
    audio().FadeOutHomePageBGM();
    // The flag drops as soon as the fade begins, while the sound itself takes until some time
    // within the next 0.6 s to stop.
    EXPECT_FALSE(audio().isHomePageBGMPlaying);
    RunFor(0.6);
    EXPECT_FALSE(audio().IsPlaying("vornbg"));
}

TEST_F(Audio, MixerLevelsFollowTheStoredSwitches) {
    struct Case {
        int bgm;  // -1: key missing
        int sfx;
        float bgmLevel;
        float sfxLevel;
    };
    // A missing key counts as on, and of the stored values only 1 does: 0, 2 and 5 all give -144.
    // The mixed cases show that the two switches don't affect each other.
    for (const auto& c : {Case{-1, -1, 0, 0}, Case{0, -1, -144, 0}, Case{1, 5, 0, -144}, Case{2, 0, -144, -144}}) {
        SCOPED_TRACE(std::to_string(c.bgm) + "/" + std::to_string(c.sfx));
        // Without this a key stored by the case before would still be there when a -1 case needs
        // it missing.
        engine::Prefs::DeleteAll();
        if (c.bgm >= 0) engine::Prefs::SetInt("isBgmOn", c.bgm);
        if (c.sfx >= 0) engine::Prefs::SetInt("isSfxOn", c.sfx);
        // The levels are taken from the preferences as the game starts, so the stored values need
        // a new start to show.
        Restart();
        RunFrames(1);
        EXPECT_FLOAT_EQ(level("BGMVolume"), c.bgmLevel);
        EXPECT_FLOAT_EQ(level("SFXVolume"), c.sfxLevel);
    }
    // The last case left both levels at -144, so a 0 here must come from the toggle.
    audio().ToggleBGM(true);
    EXPECT_EQ(engine::Prefs::GetInt("isBgmOn"), 1);
    EXPECT_FLOAT_EQ(level("BGMVolume"), 0);
    EXPECT_TRUE(AudioManager::isBGMOn);
    audio().ToggleSFX(true);
    EXPECT_FLOAT_EQ(level("SFXVolume"), 0);
    audio().ToggleSFX(false);
    EXPECT_EQ(engine::Prefs::GetInt("isSfxOn"), 0);
    EXPECT_FLOAT_EQ(level("SFXVolume"), -144);
}

TEST_F(Audio, MixerFadeReachesItsTarget) {
    // Fades from the exposed 0 to -80 over 1 second. The level is between the two at 0.5 s and
    // exactly on the target at 1.1 s.
    audio().StartRoutine(audio().StartFadeAudioMixer("BGMVolume", 1.f, -80.f));
    RunFor(0.5);
    EXPECT_LT(level("BGMVolume"), 0.f);
    EXPECT_GT(level("BGMVolume"), -80.f);
    RunFor(0.6);
    EXPECT_FLOAT_EQ(level("BGMVolume"), -80.f);
    EXPECT_TRUE(logs().Contains("Fading audio mixer"));
    EXPECT_EQ(logs().Count("End fade audio mixer"), 1);
}

TEST_F(Audio, ASecondManagerLeavesTheFirstPlaying) {
    // Kept from before the load, to tell the surviving manager from the one the new scene builds.
    AudioManager* first = &audio();
    audio().Play("vornbg");
    engine::SceneManager::LoadScene("Later");
    RunFrames(2);
    EXPECT_TRUE(logs().Contains("AudioManager already exists, destory object"));
    EXPECT_EQ(AudioManager::instance, first);
    EXPECT_EQ(engine::FindObjectsOfType<AudioManager>().size(), 1u);
    EXPECT_TRUE(first->IsPlaying("vornbg"));
}

}  // namespace
}  // namespace audio_test
