#include "engine/media/MediaRandom.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Source() {
    static std::mt19937 source(20240611u);
    return source;
}
}  // namespace

float MediaRandom::Range(float a, float b) {
    if (!(b > a)) return a;
    std::uniform_real_distribution<float> d(a, b);
    return d(Source());
}

void MediaRandom::Seed(uint32_t seed) { Source().seed(seed); }

}  // namespace engine
