#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/core/time/Time.h"
#include "engine/core/time/WallClock.h"



void EngineFixture::SetUp() {
    dataDir_ = std::make_unique<testing_support::TempFolder>();
    logs_ = std::make_unique<testing_support::LogCapture>();
    engine::Debug::SetStderrLevel(engine::LogLevel::Warning);
    dataPath_ = dataDir_->Path() + "/data";
    config.app.dataPath = dataPath_;
    config.app.cachePath = dataDir_->Path() + "/cache";
    const char* content = std::getenv("TAVREK_CONTENT");
    config.app.contentPath = content ? content : TAVREK_SOURCE_DIR "/content";
    config.fixedDeltaTime = 1.0 / 60.0;
    // Every clock is virtual: a fixed date in UTC, frame time from the fixture.
    engine::WallClock::SetVirtual(engine::DateTime(2026, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc));
    engine::WallClock::SetUtcOffset(engine::TimeSpan());
    engine::Random::InitState(20260615);
}

void EngineFixture::TearDown() {
    ShutDown();
    engine::WallClock::UseReal();
}

void EngineFixture::ShutDown() {
    engine_.reset();
    engine::Debug::SetStderrLevel(engine::LogLevel::Info);
}

engine::Engine& EngineFixture::Boot(std::vector<std::pair<std::string, engine::SceneBuilder>> scenes, int startIndex) {
    ShutDown();
    engine::Debug::SetStderrLevel(engine::LogLevel::Warning);
    scenes_ = std::move(scenes);
    engine_ = std::make_unique<engine::Engine>(config);
    std::vector<std::string> paths;
    for (auto& [name, builder] : scenes_) {
        paths.push_back("Assets/Scenes/" + name + ".unity");
        engine::SceneManager::Register(name, builder);
    }
    engine::SceneManager::SetBuildList(paths);
    if (startIndex >= 0 && !scenes_.empty()) engine_->Start(startIndex);
    return *engine_;
}

engine::Engine& EngineFixture::BootEmpty() { return Boot({{"Test", [](engine::Scene&) {}}}); }

engine::Engine& EngineFixture::Restart(int startIndex) {
    auto scenes = scenes_;
    return Boot(std::move(scenes), startIndex);
}

void EngineFixture::RunFrames(int frames) {
    for (int i = 0; i < frames && engine_; ++i) engine_->Step();
}

void EngineFixture::RunFor(double seconds) {
    int frames = static_cast<int>(seconds / config.fixedDeltaTime + 0.5);
    RunFrames(frames);
}

bool EngineFixture::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    double elapsed = 0;
    while (!condition()) {
        if (elapsed >= limitSeconds) return false;
        engine_->Step();
        elapsed += config.fixedDeltaTime;
    }
    return true;
}

void EngineFixture::SetReachable(bool reachable) {
    engine::Application::SetInternetReachability(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
}
