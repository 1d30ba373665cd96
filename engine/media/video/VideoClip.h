#pragma once
// A video's timing: length in seconds and frames per second (headless: no pictures).
#include <string>

#include "engine/core/scene/Object.h"

namespace engine {

class VideoClip : public Object {
public:
    // The timings a video may have (a length under a year, a rate under 1000 fps), so that
    // length x rate always counts frames in range.
    static constexpr double kMaxLength = 365.0 * 24 * 3600;
    static constexpr double kMaxFrameRate = 1000;
    static bool Usable(double length, double frameRate) {
        return length > 0 && length < kMaxLength && frameRate > 0 && frameRate < kMaxFrameRate;
    }

    VideoClip(std::string name, double length, double frameRate = 30)
        : Object(std::move(name)), length(length > 0 ? length : 0), frameRate(frameRate > 0 ? frameRate : 30) {}
    double length;
    double frameRate;
};

}  // namespace engine
