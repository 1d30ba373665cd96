#include "engine/media/AudioMixerGroup.h"

#include "engine/media/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer& mixer) : Object(std::move(name)), mixer_(&mixer) {}

}  // namespace engine
