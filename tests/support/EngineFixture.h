#pragma once
// Boots the engine on a temporary data folder with a fixed frame time and steps it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace testing_support {

// Keeps every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<engine::LogEntry>& entries() const { return entries_; }
    bool Contains(const std::string& text) const;
    bool Contains(engine::LogLevel level, const std::string& text) const;
    int Count(const std::string& text) const;
    int CountLevel(engine::LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    int id_;
    std::vector<engine::LogEntry> entries_;
};

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace testing_support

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

    const std::string& dataPath() const { return dataDir_->path(); }
    void SetReachable(bool reachable);
    testing_support::LogCapture& logs() { return *logs_; }

private:
    std::unique_ptr<testing_support::TempDir> dataDir_;
    std::unique_ptr<testing_support::LogCapture> logs_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<std::pair<std::string, engine::SceneBuilder>> scenes_;
};
