/*
 * Starts a pthread with the requested stack size, joins it, and carries any exception back through
 * a Job on the caller's stack.
 */
#include "engine/core/tasks/LargeStack.h"

#include <pthread.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
struct Job {
    const std::function<void()>* fn;
    std::exception_ptr error;
};

void* RunJob(void* arg) {
    auto* job = static_cast<Job*>(arg);
    try {
        (*job->fn)();
    } catch (...) {
        // An exception leaving a thread's start function would terminate the process, so it is
        // kept for the caller to rethrow after the join.
        job->error = std::current_exception();
    }
    return nullptr;
}
}  // namespace

void RunOnLargeStack(const std::function<void()>& fn, std::size_t stackBytes) {
    Job job{&fn, nullptr};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stackBytes);
    pthread_t thread;
    const int started = pthread_create(&thread, &attr, RunJob, &job);
    pthread_attr_destroy(&attr);
    if (started != 0) throw std::runtime_error("cannot start the game loop thread (error " + std::to_string(started) + ")");
    pthread_join(thread, nullptr);
    if (job.error) std::rethrow_exception(job.error);
}

}  // namespace engine
