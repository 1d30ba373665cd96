#include "engine/tween/SequenceCore.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace engine::detail {

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween || tween->killed || tween.get() == this) return false;
    if (tween->parent || tween->started) {
        Debug::LogWarning("Sequence: a tween that has started or belongs to a sequence cannot be added");
        return false;
    }
    if (started) {
        Debug::LogWarning("Sequence: tweens cannot be added once the sequence has started");
        return false;
    }
    if (tween->loops < 0) {
        Debug::LogWarning("Sequence: endless loops are not allowed inside a sequence; the tween runs once");
        tween->loops = 1;
    }
    tween->parent = this;
    items.push_back({at, tween, nullptr});
    end = std::max(end, at + tween->FullDuration());
    return true;
}

void SequenceCore::PlaceCallback(double at, std::function<void()> fn) {
    if (started) {
        Debug::LogWarning("Sequence: callbacks cannot be added once the sequence has started");
        return;
    }
    items.push_back({at, nullptr, std::move(fn)});
    end = std::max(end, at);
}

void SequenceCore::Shift(double by) {
    for (auto& item : items) item.at += by;
    end += by;
    lastStart += by;
}

void SequenceCore::Render(long long loop, double frac) {
    bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    double t = static_cast<double>(Evaluate(ease, static_cast<float>(backwards ? 1 - frac : frac))) * end;
    if (loop != shownLoop_) {
        if (shownLoop_ >= 0) {
            // Finish the loop that was showing, then set up the next one.
            RenderTo(shownBackwards_ ? 0 : end);
            if (loopType != LoopType::Yoyo) {
                RewindChildren();
                cursor_ = -1;
            }
        }
        shownLoop_ = loop;
        shownBackwards_ = backwards;
    }
    RenderTo(t);
}

// Callbacks fire when the time passes them: at in (cursor, t] forwards, [t, cursor) backwards, so a
// callback at a turning point fires once.
void SequenceCore::RenderTo(double t) {
    if (t >= cursor_) {
        for (size_t i = 0; i < items.size() && !killed; ++i) {
            Item& item = items[i];
            if (!item.tween) {
                if (cursor_ < item.at && item.at <= t) Fire(item.callback, "sequence callback");
                continue;
            }
            TweenCore& child = *item.tween;
            double local = t - item.at;
            if (local < 0 || child.TargetGone()) continue;
            double full = child.FullDuration();
            if (child.completed && local >= full) continue;
            child.Goto(std::min(local, full));
        }
    } else {
        for (size_t i = items.size(); i-- > 0 && !killed;) {
            Item& item = items[i];
            if (!item.tween) {
                if (t <= item.at && item.at < cursor_) Fire(item.callback, "sequence callback");
                continue;
            }
            TweenCore& child = *item.tween;
            if (!child.started || child.TargetGone()) continue;
            double local = std::clamp(t - item.at, 0.0, child.FullDuration());
            if (local != child.position) child.Goto(local);
        }
    }
    cursor_ = t;
}

void SequenceCore::RewindChildren() {
    for (size_t i = items.size(); i-- > 0;)
        if (items[i].tween && !items[i].tween->TargetGone()) items[i].tween->Rewind();
}

void SequenceCore::Rewind() {
    RewindChildren();
    cursor_ = -1;
    shownLoop_ = -1;
    position = 0;
    completed = false;
}

void SequenceCore::OnKilled() {
    for (auto& item : items)
        if (item.tween && !item.tween->TargetGone()) item.tween->KillNow(false);
}

}  // namespace engine::detail
