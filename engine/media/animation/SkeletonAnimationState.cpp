/*
 * Keeps one entry per track and turns elapsed time into callbacks. SetAnimation puts a private
 * copy of an animation on a track; Update then works in two passes, first moving each track on and
 * noting which events and loop ends it crossed, then calling the handlers. Setting and clearing
 * change the track before they call handlers, so a handler sees the new state through GetCurrent.
 */
#include "engine/media/animation/SkeletonAnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SkeletonTrackEntry::AnimationTime() const {
    float d = animation.duration;
    // Also keeps a zero length away from fmod. With a length of 2 and a track time of 5, looping
    // gives 1 and playing once gives 2.
    if (d <= 0) return 0;
    return loop ? std::fmod(trackTime, d) : std::min(trackTime, d);
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::SetAnimation(int trackIndex, const std::string& name, bool loop) {
    const SkeletonAnimationData* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (!animation || trackIndex < 0) {
        lastError_ = "Animation not found: " + name;
        return nullptr;
    }
    auto entry = std::make_shared<SkeletonTrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animation = *animation;
    // Update notes events in list order, so they must be sorted by time. The sort works on the
    // entry's own copy, leaving the shared data as it was, and events with equal times keep their
    // order.
    std::stable_sort(entry->animation.events.begin(), entry->animation.events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    entry->loop = loop;
    auto index = static_cast<size_t>(trackIndex);
    // Both lists grow together, since Update uses one index for the two. Tracks skipped over stay
    // null.
    if (tracks_.size() <= index) {
        tracks_.resize(index + 1);
        updated_.resize(index + 1, false);
    }
    auto old = std::move(tracks_[index]);
    tracks_[index] = entry;
    updated_[index] = false;
    if (old) onEnd.Invoke(*old);
    onStart.Invoke(*entry);
    return entry;
}

std::shared_ptr<SkeletonTrackEntry> SkeletonAnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)];
}

void SkeletonAnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    auto old = std::move(tracks_[static_cast<size_t>(trackIndex)]);
    tracks_[static_cast<size_t>(trackIndex)] = nullptr;
    if (old) onEnd.Invoke(*old);
}

void SkeletonAnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
}

void SkeletonAnimationState::Update(float delta) {
    struct Note {
        std::shared_ptr<SkeletonTrackEntry> entry;
        const SkeletonEvent* event;  // null: the end of a loop
    };
    // Each note holds its entry by shared pointer, because its event pointer leads into that
    // entry's list and a handler may replace the track before the note is reached.
    std::vector<Note> notes;
    for (size_t i = 0; i < tracks_.size(); ++i) {
        auto entry = tracks_[i];
        if (!entry) continue;
        double step = static_cast<double>(delta) * timeScale * entry->timeScale;
        // Time never runs backwards: a negative delta or scale counts as no step.
        if (step < 0) step = 0;
        bool first = !updated_[i];
        updated_[i] = true;
        // A step covers the times after start up to and including end, so an event on the border
        // of two steps fires once. The first step starts just below 0 to take in an event at 0,
        // even with a delta of 0.
        double start = first ? -1e-9 : entry->trackTime;
        double end = entry->trackTime + step;
        entry->trackTime = static_cast<float>(end);
        double d = entry->animation.duration;
        auto& events = entry->animation.events;
        auto passed = [&](double t) { return start < t && t <= end; };
        if (d <= 0) {
            // An animation without length fires its events and one completion on its first step,
            // looping or not. Leaving here also avoids dividing by zero below.
            if (!first) continue;
            for (auto& ev : events) notes.push_back({entry, &ev});
            notes.push_back({entry, nullptr});
            continue;
        }
        if (!entry->loop) {
            for (auto& ev : events)
                if (passed(ev.time) && ev.time <= d) notes.push_back({entry, &ev});
            if (passed(d)) notes.push_back({entry, nullptr});
            continue;
        }
        // At most 10000 loops' events in one step.
        double firstCycle = std::floor(std::max(start, 0.0) / d);
        // With a length of 1, a track time of 0.5 and a step of 2, the loops visited are 0 to 2.
        // An event at 0.7 fires for 0.7 and 1.7, but not 2.7, which lies past the end at 2.5.
        // Completions fire for 1 and 2.
        double lastCycle = std::floor(end / d);
        for (int n = 0; n <= 10000 && firstCycle + n <= lastCycle; ++n) {
            double base = (firstCycle + n) * d;
            for (auto& ev : events)
                if (passed(base + ev.time)) notes.push_back({entry, &ev});
            // Noted after the loop's own events and before those of the next loop, so handlers get
            // the end of one loop ahead of an event at 0 in the next.
            if (passed(base + d)) notes.push_back({entry, nullptr});
        }
    }
    // After every track has moved on: handlers may set or clear animations.
    for (auto& n : notes) {
        if (n.event)
            onEvent.Invoke(*n.entry, *n.event);
        else
            onComplete.Invoke(*n.entry);
    }
}

}  // namespace engine
