#pragma once
// The one seedable random source of the game: card pulls, battle rolls, shakes, tips and
// identifiers all draw from it, so a test that seeds it gets the same draws every run.
#include <cstdint>

namespace engine {

class Random {
public:
    // Restarts the sequence from the seed. Until called, the source is seeded from the clock.
    static void InitState(uint32_t seed);

    // An integer in [a, b); a when a == b. With a > b the bounds are swapped.
    static int Range(int a, int b);
    // A float in [a, b], both ends included; the bounds may be given in either order.
    static float Range(float a, float b);
    // A float in [0, 1], both ends included.
    static float value();
    static uint64_t NextUInt64();
};

}  // namespace engine
