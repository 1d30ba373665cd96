#pragma once
// One row of the sound table: a sound played by name, with the source made for it.
#include <memory>
#include <string>

#include "engine/media/audio/AudioClip.h"
#include "engine/media/audio/AudioMixerGroup.h"
#include "engine/media/audio/AudioSource.h"

struct Sound {
    std::string sName;
    std::shared_ptr<engine::AudioClip> sClip;
    std::shared_ptr<engine::AudioMixerGroup> sAudioMixerGroup;  // the music or the effects group
    float sVolume = 1.f;
    float sPitch = 1.f;
    bool sLoop = false;
    bool sPlayOnAwake = false;
    engine::Ref<engine::AudioSource> Source;  // made when the manager is created
};
