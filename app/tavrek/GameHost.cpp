#include "app/tavrek/GameHost.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "game/scenes/GameScenes.h"

GameHost::GameHost(HostOptions options) : options_(std::move(options)) {}
GameHost::~GameHost() { ShutDown(); }

void GameHost::Boot() {
    engine::EngineConfig config;
    config.app.dataPath = options_.dataPath;
    config.app.cachePath = (std::filesystem::path(options_.dataPath) / "cache").string();
    const char* content = std::getenv("TAVREK_CONTENT");
    config.app.contentPath = content ? content : TAVREK_SOURCE_DIR "/content";
    config.app.reachability = options_.offline ? engine::NetworkReachability::NotReachable
                                               : engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    config.fixedDeltaTime = options_.frameTime;
    // On the virtual clock the date moves with frame time, starting from the real now.
    if (options_.fast && !engine::WallClock::IsVirtual()) engine::WallClock::SetVirtual(engine::WallClock::UtcNow());
    engine_ = std::make_unique<engine::Engine>(config);
    game::RegisterGameScenes();
    engine_->Start(0);
}

void GameHost::ShutDown() {
    if (!engine_) return;
    engine_->Quit();
    engine_.reset();
}

int GameHost::Run() {
    Boot();
    using clock = std::chrono::steady_clock;
    long frames = 0;
    double elapsed = 0;
    auto last = clock::now();
    while (true) {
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
        engine_->Step(dt);
        ++frames;
        elapsed += dt;
        if (engine::Application::relaunchRequested()) {
            engine::Debug::Log("Relaunching the game");
            ShutDown();
            Boot();
            continue;
        }
        if (engine::Application::quitRequested()) break;
    }
    ShutDown();
    return 0;
}
