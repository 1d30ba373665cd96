#include "game/foundation/audio/AudioManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/scene/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/foundation/startup/PersistentInstance.h"

AudioManager* AudioManager::instance = nullptr;
bool AudioManager::isBGMOn = true;
bool AudioManager::isSFXOn = true;

void AudioManager::Awake() {
    if (!ClaimPersistentInstance(instance, *this, "AudioManager already exists, destory object")) return;
    AudioSourceSetup();
}

void AudioManager::Start() {
    if (instance == this) UpdateAudioMixer();
}

void AudioManager::OnDestroy() { ReleasePersistentInstance(instance, *this); }

void AudioManager::AudioSourceSetup() {
    for (auto& sound : sounds) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.clip = sound.sClip;
        source.outputAudioMixerGroup = sound.sAudioMixerGroup;
        source.SetVolume(sound.sVolume);
        source.pitch = sound.sPitch;
        source.loop = sound.sLoop;
        source.playOnAwake = sound.sPlayOnAwake;
        if (sound.sPlayOnAwake) source.Play();
        sound.Source = &source;
    }
    playOneShotAS = &gameObject().AddComponent<engine::AudioSource>();
    playOneShotAS->playOnAwake = false;
}

void AudioManager::UpdateAudioMixer() {
    isBGMOn = engine::Prefs::GetInt("isBgmOn", 1) == 1;
    isSFXOn = engine::Prefs::GetInt("isSfxOn", 1) == 1;
    if (!masterMixer) return;
    masterMixer->SetFloat("BGMVolume", isBGMOn ? kOnVolume : kOffVolume);
    masterMixer->SetFloat("SFXVolume", isSFXOn ? kOnVolume : kOffVolume);
}

void AudioManager::ToggleBGM(bool isON) {
    engine::Prefs::SetInt("isBgmOn", isON ? 1 : 0);
    UpdateAudioMixer();
}

void AudioManager::ToggleSFX(bool isON) {
    engine::Prefs::SetInt("isSfxOn", isON ? 1 : 0);
    UpdateAudioMixer();
}

Sound* AudioManager::Find(const std::string& name) {
    auto it = std::find_if(sounds.begin(), sounds.end(), [&](const Sound& s) { return s.sName == name; });
    return it == sounds.end() ? nullptr : &*it;
}

Sound* AudioManager::FindToPlay(const std::string& name) {
    Sound* sound = Find(name);
    if (!sound) engine::Debug::LogWarning("The sound: " + name + " is not found, no sound will be played");
    return sound;
}

Sound* AudioManager::FindToRead(const std::string& name) {
    Sound* sound = Find(name);
    if (!sound) engine::Debug::LogWarning("The sound: " + name + " is not found");
    return sound;
}

void AudioManager::Play(const std::string& name) {
    Sound* sound = FindToPlay(name);
    if (sound && sound->Source && !sound->Source->isPlaying()) sound->Source->Play();
}

void AudioManager::PlayOneShot(const std::string& name) {
    Sound* sound = FindToPlay(name);
    if (!sound || !playOneShotAS) return;
    engine::Debug::Log("PlayOneShot " + name);
    playOneShotAS->outputAudioMixerGroup = sound->sAudioMixerGroup;
    playOneShotAS->PlayOneShot(sound->sClip, sound->sVolume);
}

void AudioManager::PlayClick() {
    if (instance) instance->PlayOneShot("button_click");
}

void AudioManager::Stop(const std::string& name) {
    Sound* sound = FindToPlay(name);
    if (sound && sound->Source && sound->Source->isPlaying()) sound->Source->Stop();
}

void AudioManager::FadeOut(const std::string& name) {
    Sound* sound = FindToPlay(name);
    if (!sound || !sound->Source || !sound->Source->isPlaying()) return;
    engine::Ref<engine::AudioSource> source = sound->Source;
    const float volume = source->volume();
    engine::TweenManager::To<float>(
        [source] { return source ? source->volume() : 0.f; },
        [source](float v) {
            if (source) source->SetVolume(v);
        },
        0.f, kFadeOutSeconds)
        .SetTarget(source.get())
        .OnComplete([source, volume] {
            if (!source) return;
            source->Stop();
            source->SetVolume(volume);
        });
}

bool AudioManager::IsPlaying(const std::string& name) {
    Sound* sound = FindToRead(name);
    return sound && sound->Source && sound->Source->isPlaying();
}

float AudioManager::GetDuration(const std::string& name) {
    Sound* sound = FindToRead(name);
    return sound && sound->Source && sound->sClip ? sound->sClip->length() : 0.f;
}

void AudioManager::PlayHomePageBGM() {
    if (isHomePageBGMPlaying || homePageBGMNameList.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(homePageBGMNameList.size()));
    currentHomePageBGM = homePageBGMNameList[static_cast<size_t>(pick)];
    Play(currentHomePageBGM);
    isHomePageBGMPlaying = true;
}

void AudioManager::StopHomePageBGM() {
    Stop(currentHomePageBGM);
    isHomePageBGMPlaying = false;
}

void AudioManager::FadeOutHomePageBGM() {
    FadeOut(currentHomePageBGM);
    isHomePageBGMPlaying = false;
}

engine::Routine AudioManager::StartFadeAudioMixer(std::string exposedParam, float duration, float targetVolume) {
    float elapsed = 0.f;
    float current = 0.f;
    if (masterMixer) masterMixer->GetFloat(exposedParam, current);
    while (elapsed < duration) {
        engine::Debug::Log("Fading audio mixer");
        elapsed += engine::Time::deltaTime();
        const float t = std::clamp(elapsed / duration, 0.f, 1.f);
        current += (targetVolume - current) * t;
        if (masterMixer) masterMixer->SetFloat(exposedParam, current);
        co_await engine::NextFrame{};
    }
    engine::Debug::Log("End fade audio mixer");
}
