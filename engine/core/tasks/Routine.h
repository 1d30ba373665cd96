#pragma once
// Frame-stepped routines (C++20 coroutines) owned by a component.
//
//   engine::Routine IERetry() {
//       co_await engine::WaitForSeconds(0.5f);
//       ...
//   }
//   StartRoutine(IERetry());
//
// The first step runs inside StartRoutine. A routine stops when stopped by handle, when its
// component is destroyed, or when its game object is deactivated.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/core/time/Time.h"

namespace engine {

class Component;
class Routine;
class AsyncOperation;
template <class T>
class Task;

namespace detail {
struct RoutineState;
}

// What a suspended routine waits for.
enum class RoutineWait { None, Frame, EndOfFrame, Child };

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

// A started routine; empty when the routine has ended or never started.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    explicit operator bool() const { return running(); }
    bool operator==(const RoutineHandle& o) const { return state_.lock() == o.state_.lock(); }
    std::shared_ptr<detail::RoutineState> state() const { return state_.lock(); }

private:
    std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {

// What a suspended routine waits for, as plain data. A condition, an operation or a child routine
// is handed to the routine's state when the wait is set up, so the awaiter stays a few plain fields.
struct RoutineWaitSpec {
    enum class Test : unsigned char { None, ScaledTime, RealTime, Condition, Operation };
    RoutineWait kind = RoutineWait::Frame;
    Test test = Test::None;  // on top of the frame having passed
    double until = 0;        // ScaledTime, RealTime
};

}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            promise_type* promise;
            detail::RoutineWaitSpec wait;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type>) noexcept;
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(NextFrame) { return {this, {}}; }
        Awaiter await_transform(std::nullptr_t) { return {this, {}}; }
        Awaiter await_transform(WaitForEndOfFrame) { return {this, {RoutineWait::EndOfFrame}}; }
        Awaiter await_transform(WaitForSeconds w) {
            return {this, {RoutineWait::Frame, detail::RoutineWaitSpec::Test::ScaledTime, Time::timeAsDouble() + w.seconds}};
        }
        Awaiter await_transform(WaitForSecondsRealtime w) {
            return {this,
                    {RoutineWait::Frame, detail::RoutineWaitSpec::Test::RealTime, Time::realtimeSinceStartup() + w.seconds}};
        }
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(AsyncOperation& op);
        Awaiter await_transform(const std::shared_ptr<AsyncOperation>& op);
        Awaiter await_transform(RoutineHandle h);
        // A nested routine is started on the same component and awaited.
        Awaiter await_transform(Routine&& nested);
        template <class T>
        Awaiter await_transform(const Task<T>& task) {
            return WaitFor([copy = task] { return copy.IsCompleted(); });
        }

    private:
        Awaiter WaitFor(std::function<bool()> condition);
    };

    using Handle = std::coroutine_handle<promise_type>;
    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

namespace detail {

struct RoutineState {
    // What every frame's walk reads, together.
    Routine::Handle handle;
    RoutineWait wait = RoutineWait::None;
    RoutineWaitSpec::Test test = RoutineWaitSpec::Test::None;
    bool running = false;
    bool stopped = false;
    bool done = false;
    int waitFrame = 0;
    double until = 0;
    // The rest.
    Component* owner = nullptr;
    std::function<bool()> condition;            // Test::Condition
    std::shared_ptr<AsyncOperation> operation;  // Test::Operation
    std::shared_ptr<RoutineState> child;        // RoutineWait::Child
    RoutineState* waiter = nullptr;             // a routine waiting for this one to end
};

// How many routines wait for the frame loop's passes (so that a pass with none is skipped), and
// the frame count while a pass runs (-1 otherwise). Kept by the scheduler.
struct RoutineWaits {
    int frame = 0;       // RoutineWait::Frame
    int endOfFrame = 0;  // RoutineWait::EndOfFrame
    int frameNow = -1;
};
inline RoutineWaits routineWaits;

}  // namespace detail

// Inline: it runs on every suspension.
inline void Routine::promise_type::Awaiter::await_suspend(std::coroutine_handle<promise_type>) noexcept {
    auto& r = *promise->state;
    auto& waits = detail::routineWaits;
    r.wait = wait.kind;
    r.test = wait.test;
    r.until = wait.until;
    r.waitFrame = waits.frameNow >= 0 ? waits.frameNow : Time::frameCount();
    if (r.wait == RoutineWait::Frame)
        ++waits.frame;
    else if (r.wait == RoutineWait::EndOfFrame)
        ++waits.endOfFrame;
}

// The scheduler behind Component::StartRoutine; driven by the frame loop.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAllOf(const Component* owner);
    // Resumes routines whose wait is over: RoutineWait::Frame waits, or end-of-frame waits.
    static void RunFrameWaits();
    static void RunEndOfFrameWaits();
    static void Clear();
    static size_t Count();
};

}  // namespace engine
