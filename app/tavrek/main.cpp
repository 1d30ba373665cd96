// tavrek: the game host.
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/tavrek/GameHost.h"
#include "engine/core/Application.h"
#include "engine/core/tasks/LargeStack.h"
#include "engine/core/StopSignal.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DataFolderLock.h"

namespace {

// A whole number, 0 or more, said plainly when it is not.
CLI::Validator Count() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            long value = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (ec != std::errc() || end != text.data() + text.size() || value < 0)
                return "\"" + text + "\" is not a whole number of 0 or more";
            return "";
        },
        "COUNT");
}

CLI::Validator Seconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            const char* begin = text.c_str();
            char* end = nullptr;
            double value = std::strtod(begin, &end);
            if (text.empty() || end != begin + text.size() || !std::isfinite(value) || value < 0)
                return "\"" + text + "\" is not a number of seconds of 0 or more";
            return "";
        },
        "SECONDS");
}

// A desktop to open a window on (or a video driver chosen by hand, as tests choose the offscreen one).
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

int Refuse(const std::string& message) {
    std::cerr << "tavrek: " << message << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"tavrek - the game"};
    HostOptions options;
    std::string dataOption;
    app.set_version_flag("--version", "tavrek " + engine::ApplicationConfig{}.version);
    app.add_option("--data", dataOption, "Put everything (settings, backend database, cache, log) in this folder");
    bool headless = false;
    app.add_flag("--headless", headless,
                 "Play in the text front end (the screen printed as text, commands typed); the default without a display");
    app.add_flag("--fast", options.fast, "Run the virtual clock as fast as possible");
    app.add_flag("--offline", options.offline, "Start with the network cut");
    app.add_option("--clock-days", options.clockDays, "Start the clock N days after today (a virtual clock; for tests)")
        ->check(CLI::Range(-3650, 3650));
    app.add_option("--fail-backend-call", options.failBackendCalls,
                   "Refuse every call of this backend call kind, e.g. GrantAndUpdateUserData (for tests)");
    app.add_flag("--developer", options.developer, "Turn the developer setting on (developer cheats work)");
    app.add_option("--frames", options.frames, "Stop after N frames, without reading commands")->check(Count());
    app.add_option("--seconds", options.seconds, "Stop after S seconds of game time, without reading commands")
        ->check(Seconds());
    app.add_option("--script", options.script, "Drive the game with the commands in FILE (exit 1 on a failed expectation)")
        ->check(CLI::ExistingFile);
    app.add_flag("--consent-form", options.consentForm,
                 "Play where the ad consent form is required (its answer is kept in the data folder)");
    app.add_flag("--verbose", options.verbose, "Print every log line on the terminal too (the log is in tavrek.log)");
    app.add_flag("--interactive", options.interactive,
                 "Read commands from standard input (the default without --frames, --seconds or --script)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }

    auto where = dataOption.empty() ? engine::DataFolder::FromEnvironment() : engine::DataFolder::InOneFolder(dataOption);
    if (!where.fallback.empty()) {
        if (auto refused = engine::DataFolder::PreparePrivate(where.fallback))
            return Refuse("cannot use the temporary data folder: " + *refused + "; set HOME or give --data DIR");
    }
    std::error_code made, ec;
    std::filesystem::create_directories(where.data, made);
    if (!std::filesystem::is_directory(where.data, ec))
        return Refuse("the data folder " + where.data + " is not a usable folder" +
                      (made ? " (" + made.message() + ")" : ""));
    std::string error;
    auto lock = engine::DataFolderLock::Acquire(where.data, error);
    if (!lock) return Refuse(error);
    options.dataPath = where.data;
    options.cachePath = where.cache;
    options.logPath = where.log;

    // A window when there is a display; in the text front end, without a bound or a script, the game
    // is played through commands on standard input.
    options.headless = headless || !HasDisplay();
    if (options.headless && options.script.empty() && options.frames < 0 && options.seconds < 0)
        options.interactive = true;
    engine::StopSignal::Install();
    // Story rows are dispatched inside one another, so the game runs on a large stack.
    int code = 0;
    engine::RunOnLargeStack([&] {
        GameHost host(options);
        code = host.Run();
    });
    return code;
}
