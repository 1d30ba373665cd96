#pragma once
// A timeline of tweens and callbacks played as one tween:
//   auto s = Sequence::Create();
//   s.Append(TweenMoveY(t, 2, 0.3f)).Join(TweenFade(sprite, 0, 0.3f)).AppendInterval(1).AppendCallback(done);
// Tweens are added before they start (in the frame they were made) and are then driven by the sequence:
// their own Kill, Complete, Pause and Play are refused. Configure a tween before adding it: its
// length is read when it is placed.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public TweenOptions<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // At the start of the last appended or inserted tween, running alongside it.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

private:
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenOptions<Sequence>(std::move(core)) {}
};

}  // namespace engine
