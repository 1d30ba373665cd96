#include "engine/core/StopSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>

namespace engine {
namespace {

// Lock-free, so safe in a handler and between threads.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);
int wakePipe[2] = {-1, -1};
std::atomic<unsigned> graceSeconds{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);

void OpenPipe() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
    });
}

void OnSignal(int signal) {
    int saved = errno;
    received = signal;
    if (wakePipe[1] >= 0) {
        char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(wakePipe[1], &byte, 1);
    }
    errno = saved;
}

void OnStopSignal(int signal) {
    OnSignal(signal);
    if (unsigned grace = graceSeconds; grace > 0) ::alarm(grace);
}

// The grace time is over: the stop was not acted on.
void OnGraceOver(int) {
    const int signal = received;
    ::_exit(signal ? 128 + signal : 128 + SIGALRM);
}

}  // namespace

void StopSignal::Install(unsigned grace) {
    OpenPipe();
    graceSeconds = grace;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking read returns
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
    struct sigaction over {};
    over.sa_handler = OnGraceOver;
    sigemptyset(&over.sa_mask);
    ::sigaction(SIGALRM, &over, nullptr);
}

bool StopSignal::Requested() { return received != 0; }
int StopSignal::Number() { return received; }

int StopSignal::WakeFd() {
    OpenPipe();
    return wakePipe[0];
}

void StopSignal::Raise(int signal) {
    OpenPipe();
    OnSignal(signal);
}

void StopSignal::Clear() {
    ::alarm(0);
    received = 0;
    char buffer[64];
    if (wakePipe[0] >= 0)
        while (::read(wakePipe[0], buffer, sizeof buffer) > 0) {
        }
}

int StopSignal::ExitCode() { int signal = received;
    return signal ? 128 + signal : 0; }

}  // namespace engine
