/*
 * Keeps timed callbacks in a list and continuations in a first-in, first-out queue, and runs both
 * from RunDue. Continuations are drained first and again after each timed callback, so follow-up
 * work runs before the next callback starts. The queues have no lock, so posting and running must
 * not overlap across threads.
 */
#include "engine/core/tasks/MainThread.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/time/Time.h"

namespace engine {
namespace {
struct Item {
    int afterFrame;      // runs when frameCount > afterFrame
    double dueTime;      // unscaled time
    uint64_t seq;
    std::function<void()> fn;
};
struct Queues {
    std::vector<Item> timed;
    std::deque<std::function<void()>> continuations;
    uint64_t seq = 0;
};
Queues& Q() {
    static Queues q;
    return q;
}
constexpr int kMaxContinuationsPerFrame = 100000;
}  // namespace

void MainThread::Post(std::function<void()> fn) { PostAfterFrames(1, std::move(fn)); }

void MainThread::PostAfterFrames(int frames, std::function<void()> fn) {
    // Posted in frame 10 with frames 3, afterFrame is 12 and the item runs in frame 13 at the
    // earliest; 0 or less counts as 1.
    Q().timed.push_back({Time::frameCount() + std::max(frames, 1) - 1, 0.0, Q().seq++, std::move(fn)});
}

void MainThread::PostAfterMs(double ms, std::function<void()> fn) {
    // The small slack keeps floating-point rounding from delaying an item by a frame.
    Q().timed.push_back({Time::frameCount(), Time::unscaledTimeAsDouble() + ms / 1000.0 - 1e-9, Q().seq++, std::move(fn)});
}

void MainThread::PostContinuation(std::function<void()> fn) { Q().continuations.push_back(std::move(fn)); }

void MainThread::RunDue() {
    auto& q = Q();
    if (q.timed.empty() && q.continuations.empty()) return;
    int frame = Time::frameCount();
    double now = Time::unscaledTimeAsDouble();
    // One pass: due items move out, the rest close up in their order.
    std::vector<Item> due;
    // Due items leave the list before any callback runs, so callbacks may post freely; what they
    // post waits for a later RunDue.
    size_t kept = 0;
    for (size_t i = 0; i < q.timed.size(); ++i) {
        Item& item = q.timed[i];
        if (frame > item.afterFrame && now >= item.dueTime) {
            due.push_back(std::move(item));
        } else {
            if (kept != i) q.timed[kept] = std::move(item);
            ++kept;
        }
    }
    q.timed.erase(q.timed.begin() + static_cast<std::ptrdiff_t>(kept), q.timed.end());
    // Due first by time, then in posting order; usually already so.
    auto earlier = [](const Item& a, const Item& b) {
        // Frame-only items have due time 0 and so come before delayed ones. seq breaks ties, as
        // std::sort is not stable.
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.seq < b.seq;
    };
    if (!std::is_sorted(due.begin(), due.end(), earlier)) std::sort(due.begin(), due.end(), earlier);
    auto drain = [&] {
        // Each drain counts afresh. Work that keeps requeueing itself is cut off at the limit, and
        // the remainder stays queued for the next drain.
        int ran = 0;
        while (!q.continuations.empty() && ran++ < kMaxContinuationsPerFrame) {
            auto fn = std::move(q.continuations.front());
            q.continuations.pop_front();
            Guard("task continuation", fn);
        }
    };
    drain();
    for (auto& item : due) {
        Guard("main-thread callback", item.fn);
        drain();
    }
}

void MainThread::Clear() {
    // Destroying the callbacks may queue more work (tasks cancelled on teardown): repeat until quiet.
    for (int i = 0; i < 8 && (!Q().timed.empty() || !Q().continuations.empty()); ++i) {
        // Moved to locals so that callbacks are destroyed at the end of the pass, when the queues
        // are already empty and can take new entries.
        auto timed = std::move(Q().timed);
        auto conts = std::move(Q().continuations);
        Q().timed.clear();
        Q().continuations.clear();
    }
}

}  // namespace engine
