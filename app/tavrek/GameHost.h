#pragma once
// Hosts the game: creates the engine, registers the scenes, runs the frame loop and relaunches
// the game when it asks to.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/window/GameWindow.h"

struct HostOptions {
    std::string dataPath;
    std::string cachePath;
    std::string logPath;      // the folder of the log file
    bool headless = true;     // the text front end; otherwise a window (headless when none opens)
    bool fast = false;        // virtual clock as fast as possible
    int clockDays = 0;        // start the (virtual) clock this many days after the real date
    std::vector<std::string> failBackendCalls;  // backend call kinds refused with an injected error
    bool offline = false;
    bool developer = false;   // the developer setting: developer cheats work
    long frames = -1;         // stop after this many frames (-1: no bound)
    double seconds = -1;      // stop after this much game time (-1: no bound)
    double frameTime = 1.0 / 60.0;
    std::string script;       // drive the game with the commands of this file
    bool interactive = false; // read commands from standard input
    bool verbose = false;     // the whole log on standard error too, not only warnings and errors
    bool consentForm = false; // the device is where the ad consent form is required
};

class GameHost {
public:
    explicit GameHost(HostOptions options);
    ~GameHost();
    // Runs until the game quits, a bound is reached or a stop signal arrives (engine::StopSignal:
    // the run then ends cleanly, saving the settings, with exit code 128 + the signal's number);
    // returns the process exit code.
    int Run();

private:
    // One frame (relaunching when the game asks to); false once the game has quit.
    bool StepOnce(double dt);
    int RunLoop();
    int RunCommands();
    void Boot();
    void ShutDown();
    HostOptions options_;
    int terminalLog_ = 0;     // the listener putting warnings and errors on the terminal
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::GameWindow> window_;
};
