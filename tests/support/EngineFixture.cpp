#include "tests/support/EngineFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace testing_support {

LogCapture::LogCapture() {
    id_ = engine::Debug::AddListener([this](const engine::LogEntry& e) { entries_.push_back(e); });
}
LogCapture::~LogCapture() { engine::Debug::RemoveListener(id_); }

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }
bool LogCapture::Contains(engine::LogLevel level, const std::string& text) const {
    for (auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}
int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}
int LogCapture::CountLevel(engine::LogLevel level) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.level == level) ++n;
    return n;
}

TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tavrek-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace testing_support

void EngineFixture::SetUp() {
    dataDir_ = std::make_unique<testing_support::TempDir>();
    logs_ = std::make_unique<testing_support::LogCapture>();
    engine::Debug::SetStderrLevel(engine::LogLevel::Warning);
    config.app.dataPath = dataDir_->path() + "/data";
    config.app.cachePath = dataDir_->path() + "/cache";
    const char* content = std::getenv("TAVREK_CONTENT");
    config.app.contentPath = content ? content : TAVREK_SOURCE_DIR "/content";
    config.fixedDeltaTime = 1.0 / 60.0;
}

void EngineFixture::TearDown() { ShutDown(); }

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
