#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Scheduler {
    std::vector<std::shared_ptr<detail::RoutineState>> routines;  // in start order
    uint64_t nextOrder = 1;
};
Scheduler& S() {
    static Scheduler s;
    return s;
}

void Compact() {
    std::erase_if(S().routines, [](const auto& r) { return r->done; });
}

void Finish(detail::RoutineState& r);

// Resumes one routine and settles what follows: its end, a stop requested while it ran.
void Resume(detail::RoutineState& r) {
    if (r.done || r.stopped) return;
    r.wait = RoutineWait::None;
    r.ready = nullptr;
    r.running = true;
    try {
        r.handle.resume();
    } catch (...) {
        Debug::LogError("routine: " + DescribeException(std::current_exception()));
    }
    r.running = false;
    if (r.handle.done() || r.stopped) Finish(r);
}

void Finish(detail::RoutineState& r) {
    if (r.done) return;
    r.done = true;
    if (r.handle) {
        if (r.handle.done() && r.handle.promise().error)
            Debug::LogError("routine: " + DescribeException(r.handle.promise().error));
        r.handle.destroy();
        r.handle = {};
    }
    r.ready = nullptr;
    if (auto* waiter = r.waiter) {
        r.waiter = nullptr;
        if (!waiter->done && !waiter->stopped && waiter->wait == RoutineWait::Child) Resume(*waiter);
    }
}

void StopState(detail::RoutineState& r) {
    if (r.done) return;
    r.stopped = true;
    if (!r.running) Finish(r);
}

std::function<bool()> Always() { return [] { return true; }; }

}  // namespace

bool RoutineHandle::running() const {
    auto s = state_.lock();
    return s && !s->done;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::promise_type::Awaiter::await_suspend(std::coroutine_handle<promise_type>) noexcept {
    auto* st = promise->state;
    st->wait = kind;
    st->ready = std::move(ready);
    st->waitFrame = Time::frameCount();
    if (kind == RoutineWait::Child && child) child->waiter = st;
}

using Awaiter = Routine::promise_type::Awaiter;

Awaiter Routine::promise_type::await_transform(NextFrame) { return {this, RoutineWait::Frame, Always(), nullptr}; }
Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return {this, RoutineWait::EndOfFrame, Always(), nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    double until = Time::timeAsDouble() + w.seconds;
    return {this, RoutineWait::Frame, [until] { return Time::timeAsDouble() >= until - 1e-9; }, nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    double until = Time::realtimeSinceStartup() + w.seconds;
    return {this, RoutineWait::Frame, [until] { return Time::realtimeSinceStartup() >= until - 1e-9; }, nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    return {this, RoutineWait::Frame, std::move(w.predicate), nullptr};
}
Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    auto p = std::move(w.predicate);
    return {this, RoutineWait::Frame, [p] { return !p(); }, nullptr};
}
Awaiter Routine::promise_type::await_transform(AsyncOperation& op) {
    auto keep = op.shared_from_this();
    return {this, RoutineWait::Frame, [keep] { return keep->isDone(); }, nullptr};
}
Awaiter Routine::promise_type::await_transform(RoutineHandle h) {
    auto child = h.state();
    if (!child || child->done) return {this, RoutineWait::Frame, Always(), nullptr};
    return {this, RoutineWait::Child, nullptr, child};
}
Awaiter Routine::promise_type::await_transform(Routine&& nested) {
    // A routine stopped during its step (its object deactivated or destroyed) starts nothing more.
    if (state->stopped) {
        Routine dropped = std::move(nested);
        return {this, RoutineWait::Frame, Always(), nullptr};
    }
    RoutineHandle h = RoutineScheduler::Start(state->owner, std::move(nested));
    return await_transform(h);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    auto st = std::make_shared<detail::RoutineState>();
    st->order = S().nextOrder++;
    st->owner = owner;
    st->handle = handle;
    handle.promise().state = st.get();
    S().routines.push_back(st);
    Resume(*st);
    return RoutineHandle(st);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (auto st = handle.state()) StopState(*st);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    auto snapshot = S().routines;
    for (auto& r : snapshot)
        if (r->owner == owner) StopState(*r);
}

void RoutineScheduler::RunFrameWaits() {
    auto snapshot = S().routines;
    int frame = Time::frameCount();
    for (auto& r : snapshot) {
        if (r->done || r->stopped || r->wait != RoutineWait::Frame || r->running) continue;
        if (frame <= r->waitFrame) continue;
        bool ready = false;
        if (!Guard("routine wait condition", [&] { ready = r->ready && r->ready(); })) {
            StopState(*r);
            continue;
        }
        if (ready) Resume(*r);
    }
    Compact();
}

void RoutineScheduler::RunEndOfFrameWaits() {
    auto snapshot = S().routines;
    for (auto& r : snapshot)
        if (!r->done && !r->stopped && r->wait == RoutineWait::EndOfFrame && !r->running) Resume(*r);
    Compact();
}

void RoutineScheduler::Clear() {
    auto all = std::move(S().routines);
    S().routines.clear();
    for (auto& r : all) {
        r->waiter = nullptr;
        r->stopped = true;
        if (!r->running) Finish(*r);
    }
}

size_t RoutineScheduler::Count() {
    return std::count_if(S().routines.begin(), S().routines.end(), [](auto& r) { return !r->done; });
}

}  // namespace engine

namespace engine {
Routine::promise_type::Awaiter Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& op) {
    if (!op) return {this, RoutineWait::Frame, Always(), nullptr};
    return await_transform(*op);
}
}  // namespace engine
