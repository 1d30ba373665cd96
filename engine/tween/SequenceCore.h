#pragma once
// A sequence's timeline: tweens and callbacks placed at times, played as one tween.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        double at = 0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };

    SequenceCore() { ease = Ease::Linear; }

    double LoopDuration() const override { return end; }
    void Rewind() override;

    // Places a tween at a time; false (and a warning) when the tween cannot be nested.
    bool Place(double at, const std::shared_ptr<TweenCore>& tween);
    void PlaceCallback(double at, std::function<void()> fn);
    void Shift(double by);

    std::vector<Item> items;
    double end = 0;        // length of one loop
    double lastStart = 0;  // where the last appended or inserted tween starts (a Join goes there)

protected:
    void Begin() override {}
    void Render(long long loop, double frac) override;
    void OnKilled() override;

private:
    void RenderTo(double t);
    void RewindChildren();
    double cursor_ = -1;  // the last time shown within the current loop; -1 before the loop's start
    long long shownLoop_ = -1;
    bool shownBackwards_ = false;
};

}  // namespace engine::detail
