/*
 * Turns finished task states into resumed coroutines and builds delays, joins and cancellation on
 * top of them. Finish records an outcome and posts the waiters to MainThread, where
 * RunContinuation calls a callback, resumes a frame or drops it. Suspended frames sit in one
 * registry that the promises fill and empty, and DestroyPendingTasks drains it at shutdown.
 */
#include "engine/core/tasks/Task.h"

#include <unordered_set>

#include "engine/core/scene/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/core/tasks/MainThread.h"

namespace engine {
namespace detail {
namespace {

std::unordered_set<void*>& Frames() {
    static std::unordered_set<void*> frames;
    return frames;
}

void RunContinuation(const Continuation& c) {
    if (c.callback) {
        c.callback();
        return;
    }
    // The frame was destroyed while it waited (engine shut down): nothing is left to resume.
    if (c.frame && c.frame->frameGone) return;
    if (c.tied && (!c.owner || !c.owner->alive())) {
        // The owning component is gone: drop the waiting frame instead of running on freed state.
        c.handle.destroy();
        return;
    }
    c.handle.resume();
}

}  // namespace

TaskStateBase::~TaskStateBase() {
    if (status == TaskStatus::Faulted && !observed)
        Debug::LogError("Unobserved exception in an asynchronous method: " + DescribeException(error));
}

void TaskStateBase::Finish(TaskStatus s, std::exception_ptr e) {
    if (finished()) return;
    status = s;
    error = std::move(e);
    // The status is already set, so a waiter added from here on takes the posting branch of
    // AddContinuation and can't be lost.
    auto conts = std::move(continuations);
    continuations.clear();
    for (auto& c : conts) {
        // A callback counts as observing the outcome, which keeps the destructor from logging the
        // failure.
        if (c.callback) observed = true;
        MainThread::PostContinuation([c] { RunContinuation(c); });
    }
}

void TaskStateBase::AddContinuation(Continuation c) {
    if (finished()) {
        MainThread::PostContinuation([c] { RunContinuation(c); });
        return;
    }
    continuations.push_back(std::move(c));
}

void TaskStateBase::ThrowIfFailed() {
    if (status == TaskStatus::Faulted || status == TaskStatus::Canceled) std::rethrow_exception(error);
}

void RegisterFrame(std::coroutine_handle<> h) { Frames().insert(h.address()); }
void UnregisterFrame(std::coroutine_handle<> h) { Frames().erase(h.address()); }

std::shared_ptr<LifeToken> OwnerTokenOf(const Component* c) { return c ? c->life() : nullptr; }

}  // namespace detail

void DestroyPendingTasks() {
    // Destroying a frame can release others' states; take one at a time until none is left.
    for (int guard = 0; guard < 1000000 && !detail::Frames().empty(); ++guard) {
        void* addr = *detail::Frames().begin();
        // Erased before destroy(); the promise's own UnregisterFrame then finds nothing to erase.
        detail::Frames().erase(addr);
        std::coroutine_handle<>::from_address(addr).destroy();
    }
    // Comes after the loop, because destroying unfinished frames posts further continuations
    // through Finish.
    MainThread::Clear();
}

size_t PendingTaskFrames() { return detail::Frames().size(); }

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<State>()) {}

void CancellationTokenSource::Cancel() {
    if (state_->canceled) return;
    // Set before the callbacks run: a nested Cancel returns at once and a nested Register calls
    // directly, so the moved list stays unchanged during the loop.
    state_->canceled = true;
    auto cbs = std::move(state_->callbacks);
    state_->callbacks.clear();
    for (auto& cb : cbs) cb();
}

bool CancellationTokenSource::IsCancellationRequested() const { return state_->canceled; }
CancellationToken CancellationTokenSource::Token() const { return CancellationToken(state_); }

void CancellationToken::Register(std::function<void()> cb) const {
    if (!state_) return;
    if (state_->canceled) {
        cb();
        return;
    }
    state_->callbacks.push_back(std::move(cb));
}

Task<> Delay(double ms, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    TaskCompletionSource<> tcs;
    MainThread::PostAfterMs(ms, [tcs] { tcs.TrySetResult(); });
    // Timer and token race for one source; the Try forms let the loser do nothing.
    if (token.CanBeCanceled()) token.Register([tcs] { tcs.TrySetCanceled(); });
    return tcs.GetTask();
}

Task<> Yield() {
    TaskCompletionSource<> tcs;
    MainThread::Post([tcs] { tcs.TrySetResult(); });
    return tcs.GetTask();
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            // Keeps the first failure in vector order, not in time, and goes on so that the later
            // tasks are awaited too.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

Task<> CompletedTask() {
    TaskCompletionSource<> tcs;
    tcs.SetResult();
    return tcs.GetTask();
}

}  // namespace engine
