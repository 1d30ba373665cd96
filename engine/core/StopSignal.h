#pragma once
// Ctrl-C, SIGTERM and SIGHUP as a request to stop. The handler only records the signal and wakes
// whoever waits on WakeFd(); the host's frame loop and the command reader's waits notice it, save
// and end cleanly. A stop not acted on within the grace time (a frame stuck in long work) ends the
// process at once with ExitCode().
namespace engine {

class StopSignal {
public:
    static constexpr unsigned kGraceSeconds = 10;
    // Installs the handlers (once per process). Blocking reads are interrupted, not restarted.
    static void Install(unsigned graceSeconds = kGraceSeconds);
    static bool Requested();
    // The signal received, 0 when none.
    static int Number();
    // Readable once a stop is requested (for poll).
    static int WakeFd();
    // What the handler does, for callers and tests (without the grace time).
    static void Raise(int signal);
    // Forgets the stop and its grace time.
    static void Clear();
    // The exit code of a run that a signal ended: 128 + its number.
    static int ExitCode();
};

}  // namespace engine
