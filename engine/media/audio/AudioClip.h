#pragma once
// A sound: its name and length in seconds (headless: no samples).
#include <string>

#include "engine/core/scene/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    AudioClip(std::string name, float length) : Object(std::move(name)), length_(length > 0 ? length : 0) {}
    float length() const { return length_; }

private:
    float length_;
};

}  // namespace engine
