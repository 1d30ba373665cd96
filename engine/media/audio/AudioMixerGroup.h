#pragma once
// A named group of a mixer that sources play into.
#include <string>

#include "engine/core/scene/Object.h"

namespace engine {

class AudioMixer;

class AudioMixerGroup : public Object {
public:
    AudioMixerGroup(std::string name, AudioMixer& mixer);
    // The mixer, or null once it is gone.
    AudioMixer* audioMixer() const { return mixer_.get(); }

private:
    Ref<AudioMixer> mixer_;
};

}  // namespace engine
