#pragma once
// The random draws of effects (particle directions, shake paths): one seedable source, so a seeded
// run repeats exactly.
#include <cstdint>

namespace engine {

class MediaRandom {
public:
    // Uniform in [a, b).
    static float Range(float a, float b);
    static void Seed(uint32_t seed);
};

}  // namespace engine
