#pragma once
// The game's sound player: sounds by name from the sound table, one source each plus a shared
// one for one-shot effects, the home-screen music, and the music and effects switches.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene/Component.h"
#include "engine/media/audio/AudioMixer.h"
#include "engine/media/audio/AudioSource.h"
#include "game/foundation/audio/Sound.h"

// A persistent manager: the first instance is kept and survives scene loads, later copies
// destroy their object.
class AudioManager : public engine::Component {
public:
    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr float kOnVolume = 0.f;     // dB
    static constexpr float kOffVolume = -144.f;  // dB: silent

    std::vector<Sound> sounds;
    static AudioManager* instance;
    engine::Ref<engine::AudioSource> playOneShotAS;
    // Exposes "BGMVolume" (music) and "SFXVolume" (effects).
    std::shared_ptr<engine::AudioMixer> masterMixer;
    static bool isBGMOn;
    static bool isSFXOn;
    bool isHomePageBGMPlaying = false;
    std::vector<std::string> homePageBGMNameList{"vornbg"};
    std::string currentHomePageBGM;

    // Plays the sound's own source unless it is already playing.
    void Play(const std::string& name);
    // Plays the clip once on the shared source; one-shots overlap.
    void PlayOneShot(const std::string& name);
    // The button click, as a one-shot, when there is a sound player.
    static void PlayClick();
    void Stop(const std::string& name);
    // Fades the playing sound to silence, then stops it at the volume it had.
    void FadeOut(const std::string& name);
    bool IsPlaying(const std::string& name);
    float GetDuration(const std::string& name);

    void PlayHomePageBGM();
    void StopHomePageBGM();
    void FadeOutHomePageBGM();

    void ToggleBGM(bool isON);
    void ToggleSFX(bool isON);
    // Moves a mixer volume towards a target over duration seconds; the caller starts it.
    engine::Routine StartFadeAudioMixer(std::string exposedParam, float duration, float targetVolume);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void AudioSourceSetup();
    void UpdateAudioMixer();
    // The first sound of that name; null (with the warning) when there is none.
    Sound* FindToPlay(const std::string& name);
    Sound* FindToRead(const std::string& name);
    Sound* Find(const std::string& name);
};
