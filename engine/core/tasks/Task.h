#pragma once
// Asynchronous methods (C++20 coroutines), started eagerly like the source platform's tasks.
//
//   engine::Task<bool> FetchAllData() {
//       co_await engine::Delay(100);
//       bool ok = co_await SomethingElse();
//       co_return ok;
//   }
//
// Awaiting a finished task carries on at once; awaiting an unfinished one resumes on the main
// thread, in the frame loop's continuation phase, after it finishes. A task coroutine that is a
// member of a component (or takes a component as its first argument) is tied to it: once the
// component is destroyed its pending continuations are dropped and the task reads as cancelled.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/scene/Object.h"

namespace engine {

class Component;

class TaskCanceledException : public std::runtime_error {
public:
    TaskCanceledException() : std::runtime_error("A task was canceled.") {}
};
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {

enum class TaskStatus { Pending, Done, Faulted, Canceled };

struct TaskStateBase;

struct Continuation {
    std::coroutine_handle<> handle;
    std::shared_ptr<TaskStateBase> frame;  // the waiting frame's own state: tells whether the frame still exists
    std::shared_ptr<LifeToken> owner;      // empty: not tied
    bool tied = false;
    std::function<void()> callback;        // used instead of a handle
};

struct TaskStateBase {
    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    std::vector<Continuation> continuations;
    bool observed = false;   // awaited, or its result read; an unobserved failure is logged when dropped
    bool frameGone = false;  // the coroutine frame that finishes this state has been destroyed

    ~TaskStateBase();
    bool finished() const { return status != TaskStatus::Pending; }
    void Finish(TaskStatus s, std::exception_ptr e = nullptr);
    void AddContinuation(Continuation c);
    void ThrowIfFailed();
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Registry of suspended task frames, destroyed when the engine shuts down.
void RegisterFrame(std::coroutine_handle<> h);
void UnregisterFrame(std::coroutine_handle<> h);

std::shared_ptr<LifeToken> OwnerTokenOf(const Component* c);

template <class First>
std::shared_ptr<LifeToken> OwnerOf(First& first) {
    using F = std::remove_cvref_t<First>;
    if constexpr (std::is_base_of_v<Component, F>) {
        return OwnerTokenOf(static_cast<const Component*>(&first));
    } else if constexpr (std::is_pointer_v<F> && std::is_base_of_v<Component, std::remove_pointer_t<F>>) {
        return first ? OwnerTokenOf(static_cast<const Component*>(first)) : nullptr;
    } else {
        return nullptr;
    }
}

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::shared_ptr<LifeToken> owner;
    bool tied = false;

    PromiseBase() = default;
    template <class First, class... Rest>
    PromiseBase(First& first, Rest&...) : owner(OwnerOf(first)), tied(owner != nullptr) {}

    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const TaskCanceledException&) {
            state->Finish(TaskStatus::Canceled, std::current_exception());
        } catch (const OperationCanceledException&) {
            state->Finish(TaskStatus::Canceled, std::current_exception());
        } catch (...) {
            state->Finish(TaskStatus::Faulted, std::current_exception());
        }
    }
    ~PromiseBase() {
        if (state) state->frameGone = true;
        // Destroyed before finishing: the frame was dropped (owner destroyed, engine shut down).
        if (state && !state->finished())
            state->Finish(TaskStatus::Canceled, std::make_exception_ptr(TaskCanceledException()));
    }
};

}  // namespace detail

template <class T = void>
class Task {
public:
    using State = detail::TaskState<T>;

    struct promise_type : detail::PromiseBase<T> {
        promise_type() { detail::RegisterFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
        template <class First, class... Rest>
        promise_type(First& first, Rest&... rest) : detail::PromiseBase<T>(first, rest...) {
            detail::RegisterFrame(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        ~promise_type() { detail::UnregisterFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
        Task get_return_object() { return Task(this->state); }
        template <class V>
        void return_value(V&& v) {
            this->state->value.emplace(std::forward<V>(v));
            this->state->Finish(detail::TaskStatus::Done);
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}
    Task(const Task&) = default;
    Task(Task&&) noexcept = default;
    Task& operator=(const Task&) = default;
    Task& operator=(Task&&) noexcept = default;
    ~Task() = default;

    bool valid() const { return state_ != nullptr; }
    bool IsCompleted() const { return !state_ || state_->finished(); }
    bool IsFaulted() const { return state_ && state_->status == detail::TaskStatus::Faulted; }
    bool IsCanceled() const { return state_ && state_->status == detail::TaskStatus::Canceled; }
    bool IsCompletedSuccessfully() const { return state_ && state_->status == detail::TaskStatus::Done; }
    std::exception_ptr Exception() const { return state_ ? state_->error : nullptr; }
    // The result of a finished task; throws its exception when it failed.
    T Result() const {
        if (!state_ || !state_->finished()) throw std::logic_error("Task result read before completion");
        state_->observed = true;
        state_->ThrowIfFailed();
        return *state_->value;
    }
    // Lets the task run on without an awaiter; a failure is logged once nothing holds it.
    void Forget() { state_.reset(); }

    // Runs cb on the main thread once the task has finished (at once when it already has).
    void ContinueWith(std::function<void()> cb) const;

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return !state || state->finished(); }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) {
            detail::Continuation c;
            c.handle = h;
            if constexpr (requires { h.promise().owner; h.promise().tied; }) {
                c.frame = h.promise().state;
                c.owner = h.promise().owner;
                c.tied = h.promise().tied;
            }
            state->AddContinuation(std::move(c));
        }
        T await_resume() {
            if (!state) throw std::logic_error("awaited an empty task");
            state->observed = true;
            state->ThrowIfFailed();
            return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }
    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

template <>
struct Task<void>::promise_type : detail::PromiseBase<void> {
    promise_type() { detail::RegisterFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
    template <class First, class... Rest>
    promise_type(First& first, Rest&... rest) : detail::PromiseBase<void>(first, rest...) {
        detail::RegisterFrame(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    ~promise_type() { detail::UnregisterFrame(std::coroutine_handle<promise_type>::from_promise(*this)); }
    Task get_return_object() { return Task(this->state); }
    void return_void() { this->state->Finish(detail::TaskStatus::Done); }
};

template <>
inline void Task<void>::Awaiter::await_resume() {
    if (!state) throw std::logic_error("awaited an empty task");
    state->observed = true;
    state->ThrowIfFailed();
}

template <>
inline void Task<void>::Result() const {
    if (!state_ || !state_->finished()) throw std::logic_error("Task result read before completion");
    state_->observed = true;
    state_->ThrowIfFailed();
}

template <class T>
void Task<T>::ContinueWith(std::function<void()> cb) const {
    if (!state_) return;
    if (state_->finished()) {
        cb();
        return;
    }
    detail::Continuation c;
    c.callback = std::move(cb);
    state_->AddContinuation(std::move(c));
}

namespace detail {
// What both kinds of completion source share: the task, failure and cancellation.
template <class T>
class CompletionSourceBase {
public:
    Task<T> GetTask() const { return Task<T>(state_); }
    bool TrySetException(std::exception_ptr e) const { return Finish(TaskStatus::Faulted, std::move(e)); }
    void SetException(std::exception_ptr e) const {
        if (!TrySetException(std::move(e))) throw std::logic_error("task already completed");
    }
    bool TrySetCanceled() const {
        return Finish(TaskStatus::Canceled, std::make_exception_ptr(TaskCanceledException()));
    }
    bool completed() const { return state_->finished(); }

protected:
    bool Finish(TaskStatus status, std::exception_ptr e = nullptr) const {
        if (state_->finished()) return false;
        state_->Finish(status, std::move(e));
        return true;
    }
    std::shared_ptr<TaskState<T>> state_ = std::make_shared<TaskState<T>>();
};
}  // namespace detail

// Completed from outside (backend callbacks, timers).
template <class T = void>
class TaskCompletionSource : public detail::CompletionSourceBase<T> {
public:
    template <class V>
    bool TrySetResult(V&& v) const {
        if (this->state_->finished()) return false;
        this->state_->value.emplace(std::forward<V>(v));
        return this->Finish(detail::TaskStatus::Done);
    }
    template <class V>
    void SetResult(V&& v) const {
        if (!TrySetResult(std::forward<V>(v))) throw std::logic_error("task already completed");
    }
};

template <>
class TaskCompletionSource<void> : public detail::CompletionSourceBase<void> {
public:
    bool TrySetResult() const { return Finish(detail::TaskStatus::Done); }
    void SetResult() const {
        if (!TrySetResult()) throw std::logic_error("task already completed");
    }
};

// Cancellation.
class CancellationToken;
class CancellationTokenSource {
public:
    CancellationTokenSource();
    void Cancel();
    bool IsCancellationRequested() const;
    CancellationToken Token() const;
    void Dispose() {}

private:
    friend class CancellationToken;
    struct State {
        bool canceled = false;
        std::vector<std::function<void()>> callbacks;
    };
    std::shared_ptr<State> state_;
};

class CancellationToken {
public:
    CancellationToken() = default;
    bool IsCancellationRequested() const { return state_ && state_->canceled; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Runs cb when cancelled (at once if already cancelled).
    void Register(std::function<void()> cb) const;
    static CancellationToken None() { return {}; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<CancellationTokenSource::State> s) : state_(std::move(s)) {}
    std::shared_ptr<CancellationTokenSource::State> state_;
};

// Completes after ms milliseconds of unscaled time, on a later frame; cancelled by the token.
Task<> Delay(double ms, CancellationToken token = {});
// Completes on the next frame.
Task<> Yield();
Task<> WhenAll(std::vector<Task<>> tasks);
Task<> CompletedTask();

// Destroys every suspended task frame (engine shutdown).
void DestroyPendingTasks();
size_t PendingTaskFrames();

}  // namespace engine
