#pragma once
// The game's own title scene for a benchmark: an engine on the sample content and a data folder.
#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "game/scenes/GameScenes.h"

inline std::unique_ptr<engine::Engine> StartTitleEngine(const std::filesystem::path& root) {
    engine::EngineConfig config;
    config.logToFile = false;
    config.app.dataPath = root.string();
    config.app.cachePath = (root / "cache").string();
    config.app.contentPath = TAVREK_SOURCE_DIR "/content";
    auto engine = std::make_unique<engine::Engine>(config);
    game::RegisterGameScenes();
    engine->Start(game::TitleSceneIndex);
    return engine;
}
