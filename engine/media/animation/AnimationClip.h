#pragma once
// An animation's timing: its length in seconds and whether it loops.
#include <string>

#include "engine/core/scene/Object.h"

namespace engine {

class AnimationClip : public Object {
public:
    AnimationClip(std::string name, float length, bool loop) : Object(std::move(name)), length(length), loop(loop) {}
    float length;
    bool loop;
};

}  // namespace engine
