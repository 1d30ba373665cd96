// tavrek: the game host.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "app/tavrek/GameHost.h"

namespace {
std::string DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tavrek";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tavrek";
    return (std::filesystem::temp_directory_path() / "tavrek").string();
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"tavrek - the game"};
    HostOptions options;
    options.dataPath = DefaultDataPath();
    app.add_option("--data", options.dataPath, "Data folder (settings, backend database, logs)");
    app.add_flag("--headless", options.headless, "Run without a window (the only mode for now)");
    app.add_flag("--fast", options.fast, "Run the virtual clock as fast as possible");
    app.add_flag("--offline", options.offline, "Start with the network cut");
    app.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    app.add_option("--seconds", options.seconds, "Stop after S seconds of game time")->check(CLI::NonNegativeNumber);
    app.add_option("--script", options.script, "Drive the game with the commands in FILE (exit 1 on a failed expectation)")
        ->check(CLI::ExistingFile);
    app.add_flag("--interactive", options.interactive, "Read commands from standard input (the default in a terminal)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (!std::isfinite(options.seconds)) {
        std::cerr << "--seconds: must be a finite number\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(options.dataPath, ec);
    if (!std::filesystem::is_directory(options.dataPath, ec)) {
        std::cerr << "--data: " << options.dataPath << " is not a usable folder\n";
        return 2;
    }
    // In a terminal, with no bound on the run, the game is played through the command reader.
    if (options.script.empty() && options.frames < 0 && options.seconds < 0 && isatty(0)) options.interactive = true;
    GameHost host(options);
    return host.Run();
}
