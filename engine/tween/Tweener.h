#pragma once
// A tween of one value through a getter and a setter.
#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenShapes.h"

namespace engine::detail {

template <class T>
class Tweener final : public TweenCore {
public:
    Tweener(std::function<T()> getter, std::function<void(const T&)> setter, std::unique_ptr<TweenShape<T>> shape,
            float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), shape_(std::move(shape)), duration_(duration) {}

    double LoopDuration() const override { return duration_ > 0 ? duration_ : 0; }

    void Rewind() override {
        if (started) Render(0, 0);
        position = 0;
        completed = false;
    }

protected:
    void Begin() override {
        if (getter_) start_ = getter_();
        shape_->Begin(start_);
        loopChange_ = shape_->At(1) - shape_->At(0);
    }

    void Render(long long loop, double frac) override {
        bool back = loopType == LoopType::Yoyo && loop % 2 == 1;
        float t = static_cast<float>(back ? 1 - frac : frac);
        T value = shape_->At(Evaluate(ease, t));
        if (loopType == LoopType::Incremental && loop > 0) value = value + loopChange_ * static_cast<float>(loop);
        if (setter_) setter_(value);
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    std::unique_ptr<TweenShape<T>> shape_;
    float duration_;
    T start_{};
    T loopChange_{};
};

}  // namespace engine::detail
