#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace engine::detail {
namespace {
float Wrap180(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

int Iterations(int vibrato, float duration) { return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration)); }

template <class T>
T Planar(float x, float y) {
    if constexpr (std::is_same_v<T, Vector2>)
        return {x, y};
    else
        return {x, y, 0};
}

template <class T>
float Length(const T& v) {
    return v.magnitude();
}
}  // namespace

void ShortRotationShape::Begin(const Vector3& start) {
    start_ = start;
    end_ = {start.x + Wrap180(end_.x - start.x), start.y + Wrap180(end_.y - start.y), start.z + Wrap180(end_.z - start.z)};
}

template <class T>
void PathShape<T>::SetTimes(const std::vector<float>& weights) {
    float sum = 0;
    for (float w : weights) sum += w;
    float acc = 0;
    for (float w : weights) {
        acc += sum > 0 ? w / sum : 0;
        ends_.push_back(acc);
    }
    if (!ends_.empty()) ends_.back() = 1.f;
}

template <class T>
void ShakeShape<T>::Build() {
    int n = Iterations(vibrato_, duration_);
    float magnitude = 1.f;  // share of the strength, shrinking when fading out
    float decay = 1.f / static_cast<float>(n);
    std::vector<float> weights;
    float angle = Random::Range(0.f, 360.f);
    for (int i = 0; i < n; ++i) {
        weights.push_back(fadeOut_ ? static_cast<float>(i + 1) / static_cast<float>(n) : 1.f);
        if (i == n - 1) {
            this->offsets_.push_back(T{});
            break;
        }
        if (i > 0) angle = angle - 180.f + Random::Range(-randomness_, randomness_);
        float r = angle * std::numbers::pi_v<float> / 180.f;
        this->offsets_.push_back(Planar<T>(std::cos(r) * strength_.x * magnitude, std::sin(r) * strength_.y * magnitude));
        if (fadeOut_) magnitude -= decay;
    }
    this->SetTimes(weights);
}

template <class T>
void PunchShape<T>::Build() {
    int n = Iterations(vibrato_, duration_);
    float strength = Length(punch_);
    float decay = strength / static_cast<float>(n);
    T unit = strength > 0 ? punch_ / strength : T{};
    std::vector<float> weights;
    for (int i = 0; i < n; ++i) {
        weights.push_back(static_cast<float>(i + 1) / static_cast<float>(n));
        if (i == n - 1) {
            this->offsets_.push_back(T{});
        } else if (i == 0) {
            this->offsets_.push_back(punch_);
        } else if (i % 2 == 1) {
            this->offsets_.push_back(unit * (-strength * elasticity_));
        } else {
            this->offsets_.push_back(unit * strength);
        }
        if (i > 0) strength = std::max(0.f, strength - decay);
    }
    this->SetTimes(weights);
}

template <class T>
T JumpShape<T>::At(float t) const {
    T v = Lerp(start_, end_, t);
    float s = t * static_cast<float>(jumps_);
    s -= std::floor(s);
    if (t >= 1.f) s = 0;
    v.y += power_ * 4.f * s * (1.f - s);
    return v;
}

template class PathShape<Vector2>;
template class PathShape<Vector3>;
template class ShakeShape<Vector2>;
template class ShakeShape<Vector3>;
template class PunchShape<Vector2>;
template class PunchShape<Vector3>;
template class JumpShape<Vector2>;
template class JumpShape<Vector3>;

}  // namespace engine::detail
