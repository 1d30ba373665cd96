#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& c) {
    return c && !c->killed ? static_cast<detail::SequenceCore*>(c.get()) : nullptr;
}
}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Add(core);
    return Sequence(core);
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (auto* s = AsSequence(core()); s && s->Place(s->end, tween.core())) s->lastStart = s->items.back().at;
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (auto* s = AsSequence(core())) s->Place(s->lastStart, tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const TweenHandle& tween) {
    double at = atSeconds > 0 ? atSeconds : 0;
    if (auto* s = AsSequence(core()); s && s->Place(at, tween.core())) s->lastStart = at;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(core()); s && seconds > 0 && !s->started) s->end += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(core()); s && seconds > 0 && !s->started) s->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* s = AsSequence(core())) s->PlaceCallback(s->end, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
    if (auto* s = AsSequence(core())) s->PlaceCallback(atSeconds > 0 ? atSeconds : 0, std::move(fn));
    return *this;
}

}  // namespace engine
