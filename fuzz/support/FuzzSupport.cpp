#include "fuzz/support/FuzzSupport.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/scene/SceneManager.h"
#include "engine/core/time/WallClock.h"
#include "tests/support/ScratchFolder.h"

namespace fuzz {
namespace {

struct Scratch {
    std::string path;
    Scratch() {
        engine::Debug::SetEchoToStderr(false);
        path = testing_support::MakeScratchFolder("tavrek-fuzz");
    }
    ~Scratch() { testing_support::RemoveScratchFolder(path); }
};

}  // namespace

const std::string& ScratchFolder() {
    static Scratch scratch;
    return scratch.path;
}

void WriteFile(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::unique_ptr<engine::Engine> BootEngine(std::function<void(engine::Scene&)> build, const std::string& contentPath) {
    engine::EngineConfig config;
    const std::string& root = ScratchFolder();
    config.app.dataPath = root + "/data";
    config.app.cachePath = root + "/cache";
    const char* content = std::getenv("TAVREK_CONTENT");
    config.app.contentPath = !contentPath.empty() ? contentPath : content ? content : TAVREK_SOURCE_DIR "/content";
    config.logToFile = false;
    engine::WallClock::SetVirtual(engine::DateTime(2026, 6, 15, 12, 0, 0, engine::DateTimeKind::Utc));
    auto engine = std::make_unique<engine::Engine>(config);
    engine::Debug::SetEchoToStderr(false);
    engine::SceneManager::Register("Fuzz", std::move(build));
    engine::SceneManager::SetBuildList({"Assets/Scenes/Fuzz.unity"});
    engine->Start(0);
    return engine;
}

}  // namespace fuzz
