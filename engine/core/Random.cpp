#include "engine/core/Random.h"

#include <chrono>
#include <mutex>
#include <random>

namespace engine {
namespace {

struct RandomState {
    std::mutex mutex;
    std::mt19937_64 engine{static_cast<uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count())};
};

RandomState& State() {
    static RandomState state;
    return state;
}

// Uniform in [0, bound) without modulo bias; bound > 0.
uint64_t Below(uint64_t bound) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t r;
    do {
        r = Random::NextUInt64();
    } while (r >= limit);
    return r % bound;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.engine.seed(seed);
}

uint64_t Random::NextUInt64() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.engine();
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    if (a > b) std::swap(a, b);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(Below(span)));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps: every float step in [0, 1] with both ends reachable.
    constexpr uint64_t kSteps = (1u << 24) - 1;
    return static_cast<float>(static_cast<double>(NextUInt64() >> 40) / kSteps);
}

float Random::Range(float a, float b) {
    if (a > b) std::swap(a, b);
    const float r = a + (b - a) * value();
    return r > b ? b : r;
}

}  // namespace engine
