#include "app/tavrek/GameHost.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/StopSignal.h"
#include "engine/core/SystemLocale.h"
#include "engine/headless/CommandReader.h"
#include "engine/headless/LineReader.h"
#include "engine/headless/ScreenView.h"
#include "engine/core/time/Time.h"
#include "engine/core/time/WallClock.h"
#include "game/scenes/GameScenes.h"
#include "platform/ads/ConsentInformation.h"
#include "platform/backend/BackendClient.h"

namespace {

// Refuses every call of the named kinds, as an outage of those calls would (for tests).
void InjectBackendFailures(const std::vector<std::string>& names) {
    using platform::backend::BackendCall;
    static const std::pair<const char*, BackendCall> kCalls[] = {
        {"LoginWithCustomID", BackendCall::LoginWithCustomID},
        {"GetTime", BackendCall::GetTime},
        {"GetAccountInfo", BackendCall::GetAccountInfo},
        {"UpdateUserTitleDisplayName", BackendCall::UpdateUserTitleDisplayName},
        {"GetTitleData", BackendCall::GetTitleData},
        {"GetUserData", BackendCall::GetUserData},
        {"UpdateUserData", BackendCall::UpdateUserData},
        {"GetUserInventory", BackendCall::GetUserInventory},
        {"AddUserVirtualCurrency", BackendCall::AddUserVirtualCurrency},
        {"SubtractUserVirtualCurrency", BackendCall::SubtractUserVirtualCurrency},
        {"UpdateUserInventoryItemCustomData", BackendCall::UpdateUserInventoryItemCustomData},
        {"ExecuteCloudScript", BackendCall::ExecuteCloudScript},
        {"WritePlayerEvent", BackendCall::WritePlayerEvent},
        {"GetRandomResultTables", BackendCall::GetRandomResultTables},
        {"GrantAndUpdateUserData", BackendCall::GrantAndUpdateUserData},
    };
    for (const auto& name : names) {
        bool known = false;
        for (const auto& [callName, call] : kCalls) {
            if (name != callName) continue;
            known = true;
            platform::backend::BackendClient::Instance().FailNext(
                call, std::numeric_limits<int>::max(),
                platform::backend::PlayFabError::Make(platform::backend::PlayFabErrorCode::InternalServerError,
                                                      "injected failure of " + name));
        }
        if (!known) engine::Debug::LogWarning("--fail-backend-call: no backend call " + name);
    }
}

// A log line as one short terminal line: its first line, cut at 160 characters.
std::string ShortLine(const std::string& message) {
    constexpr size_t kMost = 160;
    std::string line = message.substr(0, message.find('\n'));
    if (line.size() > kMost) {
        size_t cut = kMost;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;  // whole characters
        line = line.substr(0, cut) + "...";
    } else if (line.size() < message.size()) {
        line += " ...";
    }
    return line;
}

}  // namespace

// The log goes to tavrek.log; the terminal gets the screens and, one short line each, warnings and
// errors, a line said before not again (or, with --verbose, every log line as it is written).
GameHost::GameHost(HostOptions options) : options_(std::move(options)) {
    engine::Debug::SetStderrLevel(engine::LogLevel::Info);
    engine::Debug::SetEchoToStderr(options_.verbose);
    if (!options_.verbose) {
        auto said = std::make_shared<std::pair<std::mutex, std::set<std::string>>>();
        terminalLog_ = engine::Debug::AddListener([said](const engine::LogEntry& entry) {
            if (entry.level == engine::LogLevel::Info) return;
            std::string line = "[" + std::string(engine::ToString(entry.level)) + "] " + ShortLine(entry.message);
            std::lock_guard lock(said->first);
            if (said->second.size() < 10000 && !said->second.insert(line).second) return;
            std::cerr << line << std::endl;
        });
    }
}

GameHost::~GameHost() {
    ShutDown();
    if (terminalLog_) engine::Debug::RemoveListener(terminalLog_);
}

void GameHost::Boot() {
    engine::EngineConfig config;
    config.app.dataPath = options_.dataPath;
    config.app.cachePath = options_.cachePath;
    config.logPath = options_.logPath;
    const char* content = std::getenv("TAVREK_CONTENT");
    config.app.contentPath = content ? content : TAVREK_SOURCE_DIR "/content";
    config.app.systemLanguage = engine::SystemLanguageFromEnvironment();
#ifdef TAVREK_DEVELOPER_BUILD
    config.app.developerBuild = true;
#else
    config.app.developerBuild = options_.developer;
#endif
    config.app.reachability = options_.offline ? engine::NetworkReachability::NotReachable
                                               : engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    config.fixedDeltaTime = options_.frameTime;
    // On the virtual clock the date moves with frame time, starting from the real now (moved on by
    // --clock-days, which puts the game on the virtual clock too).
    if ((options_.fast || options_.clockDays != 0) && !engine::WallClock::IsVirtual())
        engine::WallClock::SetVirtual(engine::WallClock::UtcNow().AddDays(options_.clockDays));
    engine_ = std::make_unique<engine::Engine>(config);
    if (options_.consentForm) platform::ads::ConsentInformation::Install({.formRequired = true});
    InjectBackendFailures(options_.failBackendCalls);
    game::RegisterGameScenes();
    if (window_) window_->SyncScreen();
    engine_->Start(0);
}

void GameHost::ShutDown() {
    if (!engine_) return;
    engine_->Quit();
    engine_.reset();
}

bool GameHost::StepOnce(double dt) {
    // Closing the window ends the game as quitting does.
    if (window_ && !window_->Poll()) return false;
    engine_->Step(dt);
    if (window_) window_->Draw();
    if (engine::Application::relaunchRequested()) {
        engine::Debug::Log("Relaunching the game");
        // The device's network state outlives the game.
        options_.offline = engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
        ShutDown();
        Boot();
        return true;
    }
    return !engine::Application::quitRequested();
}

int GameHost::Run() {
    if (!options_.headless) {
        std::string error;
        window_ = engine::GameWindow::Open("Tavrek", error);
        if (!window_) {
            std::cerr << "tavrek: " << error << "; playing in the text front end\n";
            options_.headless = true;
            if (options_.script.empty() && options_.frames < 0 && options_.seconds < 0) options_.interactive = true;
        }
    }
    Boot();
    int code = (!options_.script.empty() || options_.interactive) ? RunCommands() : RunLoop();
    ShutDown();
    window_.reset();
    if (engine::StopSignal::Requested()) {
        std::cerr << "tavrek: stopped by signal " << engine::StopSignal::Number() << "\n";
        return engine::StopSignal::ExitCode();
    }
    return code;
}

int GameHost::RunCommands() {
    // Commands drive the clock: time passes only when a command lets it.
    engine::CommandReader reader([this] { return StepOnce(options_.frameTime); }, options_.frameTime, std::cout);
    if (!options_.script.empty()) {
        std::ifstream in(options_.script);
        if (!in) {
            std::cerr << "tavrek: cannot read script " << options_.script << "\n";
            return 2;
        }
        return reader.RunScript(in);
    }
    engine::LineReader input(0);
    if (!window_) return reader.RunInteractive([&input](std::string& line) { return input.Next(line); });
    // While a command is awaited the window stays live (drawn, resized, closable); the game's
    // time still moves only by commands, and input taken meanwhile reaches the next frame.
    auto live = [this] {
        if (!window_->Poll()) return false;
        window_->Draw();
        return true;
    };
    return reader.RunInteractive([&input, &live](std::string& line) { return input.Next(line, live); });
}

int GameHost::RunLoop() {
    using clock = std::chrono::steady_clock;
    long frames = 0;
    double elapsed = 0;
    auto last = clock::now();
    while (!engine::StopSignal::Requested()) {
        if (options_.frames >= 0 && frames >= options_.frames) break;
        if (options_.seconds >= 0 && elapsed >= options_.seconds - 1e-9) break;
        double dt = options_.frameTime;
        if (!options_.fast) {
            auto next = last + std::chrono::duration<double>(options_.frameTime);
            std::this_thread::sleep_until(next);
            auto now = clock::now();
            dt = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        ++frames;
        elapsed += dt;
        if (!StepOnce(dt)) break;
    }
    // A bounded run without a window ends with what the screen shows.
    if (options_.headless && !engine::StopSignal::Requested() && !engine::Application::quitRequested())
        std::cout << engine::ScreenView::Describe() << std::flush;
    return 0;
}
