/*
 * Steps coroutines across frames. Start lists a routine and runs its first step; each co_await
 * records a wait in the routine's state, and the two frame passes resume routines whose wait is
 * over. A parent waiting on a child is not polled but resumed by the child's Finish. Finish
 * destroys the coroutine frame at once, while the list entry stays until no walk is in progress.
 * The counters in waits let an idle pass return early, so ClearWait must undo exactly what
 * await_suspend counted.
 */
#include "engine/core/tasks/Routine.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/tasks/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/time/Time.h"

namespace engine {
namespace {

using detail::RoutineState;
using Test = detail::RoutineWaitSpec::Test;

struct Scheduler {
    std::vector<std::shared_ptr<RoutineState>> routines;  // in start order; ended ones until compacted
    std::unordered_map<const Component*, int> owned;      // running routines per owner
    size_t ended = 0;  // ended routines still listed
    int walking = 0;   // walks over the list in progress: it is compacted only when none is
};
Scheduler scheduler;
Scheduler& S() { return scheduler; }
constexpr size_t kFetchAhead = 8;

void Compact() {
    auto& s = S();
    // Erasing during a walk would shift its indexes and could free the state being visited. Walks
    // nest when a routine's step stops another component's routines, hence a counter and not a
    // flag.
    if (s.walking > 0 || s.ended == 0) return;
    std::erase_if(s.routines, [](const auto& r) { return r->done; });
    s.ended = 0;
}

// A walk over the routines listed when it began; routines started during it are not visited.
template <class Fn>
void Walk(Fn&& visit) {
    auto& s = S();
    ++s.walking;
    size_t n = s.routines.size();
    for (size_t i = 0; i < n && i < s.routines.size(); ++i) {
        // The states and coroutine frames lie apart in memory: fetch ahead while this one runs.
        if (i + 2 * kFetchAhead < n) __builtin_prefetch(s.routines[i + 2 * kFetchAhead].get());
        if (i + kFetchAhead < n)
            if (void* frame = s.routines[i + kFetchAhead]->handle.address()) __builtin_prefetch(frame);
        // The visit may start routines and reallocate the vector; the reference stays valid
        // because it points to the state, not to the list slot.
        visit(*s.routines[i]);
    }
    --s.walking;
    Compact();
}

detail::RoutineWaits& waits = detail::routineWaits;

void ClearWait(RoutineState& r) {
    if (r.wait == RoutineWait::Frame) --waits.frame;
    if (r.wait == RoutineWait::EndOfFrame) --waits.endOfFrame;
    if (r.wait == RoutineWait::Child && r.child) {
        // Unhooks the child so that its end cannot resume a routine that no longer waits for it.
        if (r.child->waiter == &r) r.child->waiter = nullptr;
        r.child.reset();
    }
    r.wait = RoutineWait::None;
    if (r.test == Test::Condition) r.condition = nullptr;
    if (r.test == Test::Operation) r.operation.reset();
    r.test = Test::None;
}

void Finish(RoutineState& r);

// Resumes one routine and settles what follows: its end, a stop requested while it ran. Inlined
// into the frame loop's walk.
[[gnu::always_inline]] inline void ResumeInline(RoutineState& r) {
    if (r.done || r.stopped) return;
    // Must come before the resume: the step's next co_await writes its new wait into these same
    // fields.
    ClearWait(r);
    // While this is set, a stop merely marks the routine, since a coroutine frame must not be
    // destroyed while it executes.
    r.running = true;
    try {
        r.handle.resume();
    } catch (...) {
        Debug::LogError("routine: " + DescribeException(std::current_exception()));
    }
    r.running = false;
    if (r.handle.done() || r.stopped) Finish(r);
}

void Resume(RoutineState& r) { ResumeInline(r); }

void Finish(RoutineState& r) {
    if (r.done) return;
    // Set first because destroying the frame runs the destructors of its locals, which may come
    // back here.
    r.done = true;
    auto& s = S();
    ++s.ended;
    if (r.owner) {
        auto it = s.owned.find(r.owner);
        if (it != s.owned.end() && --it->second == 0) s.owned.erase(it);
    }
    ClearWait(r);
    if (r.handle) {
        // The promise lives in the coroutine frame, so its error has to be read before destroy.
        if (r.handle.done() && r.handle.promise().error)
            Debug::LogError("routine: " + DescribeException(r.handle.promise().error));
        r.handle.destroy();
        r.handle = {};
    }
    if (auto* waiter = r.waiter) {
        r.waiter = nullptr;
        // The parent goes on immediately, within this call, whether the child ran to its end or
        // was stopped.
        if (!waiter->done && !waiter->stopped && waiter->wait == RoutineWait::Child) Resume(*waiter);
    }
}

void StopState(RoutineState& r) {
    if (r.done) return;
    r.stopped = true;
    // A running routine is finished by ResumeInline once its step suspends or returns.
    if (!r.running) Finish(r);
}

// Whether a routine waiting with RoutineWait::Frame may go on.
bool WaitOver(RoutineState& r, double now, double realNow) {
    switch (r.test) {
        case Test::None: return true;
        // Tolerates rounding: a 0.5 second wait begun at 10.0 is over at 10.5 even if the clock
        // reads a hair less.
        case Test::ScaledTime: return now >= r.until - 1e-9;
        case Test::RealTime: return realNow >= r.until - 1e-9;
        case Test::Operation: return r.operation->isDone();
        case Test::Condition: break;
    }
    bool ready = false;
    // When Guard reports failure the routine is stopped, not polled again. An empty condition
    // counts as not ready.
    if (!Guard("routine wait condition", [&] { ready = r.condition && r.condition(); })) {
        StopState(r);
        return false;
    }
    return ready;
}

}  // namespace

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->done;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // A Routine owns its coroutine frame until Release, so the one held before is destroyed
        // here.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

using Awaiter = Routine::promise_type::Awaiter;

// The awaiter is suspended on at once (await_ready is false), so what the wait holds goes straight
// to the routine's state.
Awaiter Routine::promise_type::WaitFor(std::function<bool()> condition) {
    state->condition = std::move(condition);
    Awaiter a{this, {}};
    a.wait.test = Test::Condition;
    return a;
}
Awaiter Routine::promise_type::await_transform(WaitUntil w) { return WaitFor(std::move(w.predicate)); }
Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    return WaitFor([p = std::move(w.predicate)] { return !p(); });
}
Awaiter Routine::promise_type::await_transform(AsyncOperation& op) {
    // Shares ownership so the operation outlives the wait; the operation must itself be held by a
    // shared_ptr.
    state->operation = op.shared_from_this();
    Awaiter a{this, {}};
    a.wait.test = Test::Operation;
    return a;
}
Awaiter Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& op) {
    // A null operation becomes a plain wait for a later frame.
    if (!op) return {this, {}};
    return await_transform(*op);
}
Awaiter Routine::promise_type::await_transform(RoutineHandle h) {
    Awaiter a{this, {}};
    auto child = h.state();
    // A child that ended in its first step leaves the default wait, so the parent still goes on in
    // a later frame.
    if (!child || child->done) return a;
    child->waiter = state;
    state->child = std::move(child);
    // This kind is in neither counter, so the frame passes skip the parent until the child ends.
    a.wait.kind = RoutineWait::Child;
    return a;
}
Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    // A routine stopped during its step (its object deactivated or destroyed) starts nothing more.
    if (state->stopped) {
        // The nested coroutine starts suspended, so it is destroyed here without running any of
        // its body. The wait returned suspends the parent, which ResumeInline then finishes.
        Routine dropped = std::move(nested);
        return {this, {}};
    }
    RoutineHandle h = RoutineScheduler::Start(state->owner, std::move(nested));
    return await_transform(h);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto st = std::make_shared<RoutineState>();
    st->owner = owner;
    st->handle = handle;
    // The awaiters write through this pointer, so it must be set before the first resume.
    handle.promise().state = st.get();
    S().routines.push_back(st);
    // Counted before the first step, so that a StopAllOf made during that step finds this routine.
    if (owner) ++S().owned[owner];
    Resume(*st);
    return RoutineHandle(st);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto st = handle.state()) StopState(*st);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner || !S().owned.contains(owner)) return;
    Walk([owner](RoutineState& r) {
        if (r.owner == owner) StopState(r);
    });
}

void RoutineScheduler::RunFrameWaits() {
    if (waits.frame == 0) return;
    int frame = waits.frameNow = Time::frameCount();
    double now = Time::timeAsDouble();
    double realNow = Time::realtimeSinceStartup();
    Walk([&](RoutineState& r) {
        // A routine suspended in frame 10 is eligible from frame 11, so one that yields during
        // this pass is not resumed twice in it.
        if (r.wait != RoutineWait::Frame || r.done || r.stopped || r.running || frame <= r.waitFrame) return;
        if (WaitOver(r, now, realNow)) ResumeInline(r);
    });
    // Outside a pass, suspensions read the frame count from Time again.
    waits.frameNow = -1;
}

void RoutineScheduler::RunEndOfFrameWaits() {
    if (waits.endOfFrame == 0) return;
    waits.frameNow = Time::frameCount();
    Walk([](RoutineState& r) {
        // No frame check is needed: a walk visits each entry once, so a routine that waits again
        // here is left for the next pass.
        if (r.wait == RoutineWait::EndOfFrame && !r.done && !r.stopped && !r.running) Resume(r);
    });
    waits.frameNow = -1;
}

void RoutineScheduler::Clear() {
    // Waiters are dropped first, or finishing a child would resume its parent in the middle of the
    // teardown.
    Walk([](RoutineState& r) { r.waiter = nullptr; });
    Walk([](RoutineState& r) {
        r.stopped = true;
        if (!r.running) Finish(r);
    });
}

size_t RoutineScheduler::Count() {
    // Ended routines may still be listed, so the list's size would count too many.
    return std::count_if(S().routines.begin(), S().routines.end(), [](auto& r) { return !r->done; });
}

}  // namespace engine
