#pragma once
// A video's timing: length in seconds and frames per second (headless: no pictures).
#include <string>

#include "engine/core/Object.h"

namespace engine {

class VideoClip : public Object {
public:
    VideoClip(std::string name, double length, double frameRate = 30)
        : Object(std::move(name)), length(length > 0 ? length : 0), frameRate(frameRate > 0 ? frameRate : 30) {}
    double length;
    double frameRate;
};

}  // namespace engine
