/*
 * Sets up a group with its name and a reference to its mixer.
 */
#include "engine/media/audio/AudioMixerGroup.h"

#include "engine/media/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer& mixer) : Object(std::move(name)), mixer_(&mixer) {}

}  // namespace engine
