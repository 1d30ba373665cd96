// tavrek: the game host.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>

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
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    GameHost host(options);
    return host.Run();
}
