#pragma once
// Boots the engine on a temporary data folder with a fixed frame time and steps it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"



class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Config of the next engine; change before Boot.
    engine::EngineConfig config;

    // Creates the engine, registers the scenes (name -> builder, in build order) and, unless
    // startIndex is negative, loads the scene at startIndex.
    engine::Engine& Boot(std::vector<std::pair<std::string, engine::SceneBuilder>> scenes = {}, int startIndex = 0);
    // Boot on an empty scene named "Test".
    engine::Engine& BootEmpty();
    // Ends the running engine (without quit callbacks) and boots a new one on the same data folder.
    engine::Engine& Restart(int startIndex = 0);
    void ShutDown();

    engine::Engine& engine() { return *engine_; }
    bool running() const { return engine_ != nullptr; }
    void RunFrames(int frames);
    void RunFor(double seconds);
    // Steps until the condition holds; false when limitSeconds of frame time pass first.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 10.0);

    const std::string& dataPath() const { return dataPath_; }
    void SetReachable(bool reachable);
    testing_support::LogCapture& logs() { return *logs_; }

private:
    std::unique_ptr<testing_support::TempFolder> dataDir_;
    std::unique_ptr<testing_support::LogCapture> logs_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::pair<std::string, engine::SceneBuilder>> scenes_;
    std::string dataPath_;
};
