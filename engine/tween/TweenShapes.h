#pragma once
// How a tween's value follows its eased progress: a straight line from the start to the end, a
// rotation by the short way, or a path of offsets around the start (shake, punch, jump).
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Vector.h"

namespace engine::detail {

// Value arithmetic of the tweenable types. a * (1 - t) + b * t ends exactly on b.
inline float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

template <class T>
class TweenShape {
public:
    virtual ~TweenShape() = default;
    virtual void Begin(const T& start) = 0;
    virtual T At(float t) const = 0;
};

template <class T>
class LineShape final : public TweenShape<T> {
public:
    explicit LineShape(const T& end) : end_(end) {}
    void Begin(const T& start) override { start_ = start; }
    T At(float t) const override { return Lerp(start_, end_, t); }

private:
    T start_{}, end_;
};

// Euler angles that turn by at most 180 degrees per axis.
class ShortRotationShape final : public TweenShape<Vector3> {
public:
    explicit ShortRotationShape(Vector3 end) : end_(end) {}
    void Begin(const Vector3& start) override;
    Vector3 At(float t) const override { return Lerp(start_, end_, t); }

private:
    Vector3 start_{}, end_;
};

// Offsets from the start, each reached at its fraction of the time; the last offset is zero.
template <class T>
class PathShape : public TweenShape<T> {
public:
    void Begin(const T& start) override {
        start_ = start;
        offsets_.clear();
        ends_.clear();
        Build();
    }
    T At(float t) const override {
        if (offsets_.empty()) return start_;
        size_t i = static_cast<size_t>(std::lower_bound(ends_.begin(), ends_.end(), t) - ends_.begin());
        if (i >= offsets_.size()) i = offsets_.size() - 1;
        T from = i > 0 ? offsets_[i - 1] : T{};
        float t0 = i > 0 ? ends_[i - 1] : 0.f;
        float span = ends_[i] - t0;
        float k = span > 0 ? (t - t0) / span : 1.f;
        return start_ + Lerp(from, offsets_[i], k < 0 ? 0.f : (k > 1 ? 1.f : k));
    }

protected:
    virtual void Build() = 0;
    // Segment i lasts weights[i] of the whole.
    void SetTimes(const std::vector<float>& weights);
    T start_{};
    std::vector<T> offsets_;
    std::vector<float> ends_;
};

// Random offsets in the x-y plane, turning about half a circle each time give or take
// `randomness` degrees, shrinking towards zero when fading out.
template <class T>
class ShakeShape final : public PathShape<T> {
public:
    ShakeShape(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut)
        : duration_(duration), strength_(strength), vibrato_(vibrato), randomness_(randomness), fadeOut_(fadeOut) {}

protected:
    void Build() override;

private:
    float duration_;
    Vector3 strength_;
    int vibrato_;
    float randomness_;
    bool fadeOut_;
};

// Swings along the punch direction and back, against it by `elasticity`, dying out.
template <class T>
class PunchShape final : public PathShape<T> {
public:
    PunchShape(float duration, T punch, int vibrato, float elasticity)
        : duration_(duration), punch_(punch), vibrato_(vibrato), elasticity_(elasticity) {}

protected:
    void Build() override;

private:
    float duration_;
    T punch_;
    int vibrato_;
    float elasticity_;
};

// A straight move to the end with `jumps` parabolic hops of height `power` on y.
template <class T>
class JumpShape final : public TweenShape<T> {
public:
    JumpShape(T end, float power, int jumps) : end_(end), power_(power), jumps_(jumps < 1 ? 1 : jumps) {}
    void Begin(const T& start) override { start_ = start; }
    T At(float t) const override;

private:
    T start_{}, end_;
    float power_;
    int jumps_;
};

}  // namespace engine::detail
