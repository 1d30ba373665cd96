#pragma once
// A mixer: groups, and float parameters exposed by name (volumes in decibels).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene/Object.h"
#include "engine/media/audio/AudioMixerGroup.h"

namespace engine {

class AudioMixer : public Object {
public:
    explicit AudioMixer(std::string name = {}) : Object(std::move(name)) {}

    // Declares an exposed parameter with its value when nothing has set it.
    void ExposeParameter(const std::string& name, float defaultValue = 0);
    // False (and nothing set) for a name that is not exposed.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;

    // Finds or makes the group of that name.
    std::shared_ptr<AudioMixerGroup> Group(const std::string& name);
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groups_; }

private:
    struct Parameter {
        std::string name;
        float value;
    };
    std::vector<Parameter> parameters_;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
};

}  // namespace engine
