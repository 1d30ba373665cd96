/*
 * Keeps exposed parameters and groups in small lists searched by name. A parameter must be exposed
 * before SetFloat or GetFloat accepts it, while Group makes a missing group on demand.
 */
#include "engine/media/audio/AudioMixer.h"

namespace engine {

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue) {
    for (auto& p : parameters_)
        if (p.name == name) {
            // Exposing a name again resets its value to the new default and adds no second entry.
            p.value = defaultValue;
            return;
        }
    parameters_.push_back({name, defaultValue});
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    for (auto& p : parameters_)
        if (p.name == name) {
            p.value = value;
            return true;
        }
    return false;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    for (auto& p : parameters_)
        if (p.name == name) {
            value = p.value;
            return true;
        }
    // The caller's value is left untouched for an unknown name.
    return false;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Group(const std::string& name) {
    if (auto g = FindGroup(name)) return g;
    // The new group refers back to this mixer.
    groups_.push_back(std::make_shared<AudioMixerGroup>(name, *this));
    return groups_.back();
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    for (auto& g : groups_)
        if (g->name() == name) return g;
    return nullptr;
}

}  // namespace engine
