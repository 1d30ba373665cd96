// 200 cached chapter files read through FileSystem and 50 sprites through TextureManager (from
// memory and from the data folder), beside a plain read of the same bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/FileUtil.h"
#include "game/foundation/startup/FileSystem.h"
#include "game/foundation/startup/TextureManager.h"
#include "tests/support/PngBytes.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace engine;

// Each benchmark builds a CacheWorld, which writes the chapter and sprite files into a scratch
// folder that is also the engine's data path. The managers are asked for files by relative name,
// while the plain reads open the same files by full path, so both sides touch the same bytes. One
// iteration goes through the whole set, so the times are for 200 files or 50 sprites, not for one.
constexpr int kFiles = 200;
constexpr int kSprites = 50;

// The cached files and an engine on them, made by each benchmark for its own run: only one engine
// may run at a time, and later benchmarks start their own.
class CacheWorld {
public:
    // The engine is created before the files are written, and both use the same root. Directories
    // are made ahead of the files that go in them.
    CacheWorld() {
        Debug::SetEchoToStderr(false);
        root_ = testing_support::MakeScratchFolder("tavrek-bench");
        EngineConfig config;
        config.logToFile = false;
        config.app.dataPath = root_;
        engine_ = std::make_unique<Engine>(config);
        const std::string row = R"({"id": 1, "Type": "Dialog", "Actor": "Ronin", "Line": "A line of the chapter."},)";
        std::string script = "[";
        while (script.size() < 8 * 1024) script += row;
        // Each row ends in a comma, so an empty object closes the list and keeps the JSON valid.
        // The script ends up slightly over 8 KB, because the loop stops after the row that reaches
        // the limit.
        script += "{}]";
        for (int i = 0; i < kFiles; ++i) {
            // Integer division puts 20 files in each of 10 folders: file 45 becomes
            // books/b1/chapters/2/45.json.
            files.push_back("books/b1/chapters/" + std::to_string(i / 20) + "/" + std::to_string(i) + ".json");
            FileUtil::CreateDirectory(std::filesystem::path(Data(files.back())).parent_path().string());
            FileUtil::WriteAllText(Data(files.back()), script);
        }
        FileUtil::CreateDirectory(Data("covers"));
        for (int i = 0; i < kSprites; ++i) {
            sprites.push_back("covers/" + std::to_string(i) + ".png");
            FileUtil::WriteAllText(Data(sprites.back()), testing_support::PngBytes(64, 64));
        }
    }
    // The engine has to be gone before its data folder is deleted.
    ~CacheWorld() {
        engine_.reset();
        testing_support::RemoveScratchFolder(root_);
    }
    std::string Data(const std::string& relative) const { return root_ + "/" + relative; }

    // Paths relative to the data folder, as the managers take them; Data() turns one into a full
    // path.
    std::vector<std::string> files, sprites;

private:
    std::string root_;
    std::unique_ptr<Engine> engine_;
};

// The bytes of a file in one read.
size_t PlainRead(const std::string& path) {
    // Opening at the end lets tellg give the size, so the buffer is allocated once; seekg then
    // goes back to the start for the read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<char> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes.size();
}

void BM_FileSystemCachedRead(benchmark::State& state) {
    CacheWorld world;
    // Fetched after the world exists, and held by reference so that looking it up is not part of
    // the loop.
    auto& fs = *Tavrek::Utility::FileSystem::Instance();
    for (auto _ : state)
        for (const auto& file : world.files) benchmark::DoNotOptimize(fs.Load("http://unused", file).Result().size());
}
BENCHMARK(BM_FileSystemCachedRead)->Unit(benchmark::kMillisecond);

void BM_PlainReadOfTheCachedFiles(benchmark::State& state) {
    CacheWorld world;
    for (auto _ : state)
        for (const auto& file : world.files) benchmark::DoNotOptimize(PlainRead(world.Data(file)));
}
BENCHMARK(BM_PlainReadOfTheCachedFiles)->Unit(benchmark::kMillisecond);

void BM_TextureManagerFromDisk(benchmark::State& state) {
    CacheWorld world;
    for (auto _ : state) {
        // Emptying the dictionary in every iteration keeps textures loaded by the previous one
        // from answering. The clearing itself is timed as well.
        TextureManager::textureDict().clear();
        for (const auto& sprite : world.sprites) benchmark::DoNotOptimize(TextureManager::LoadTexture("", sprite).Result());
    }
}
BENCHMARK(BM_TextureManagerFromDisk)->Unit(benchmark::kMillisecond);

void BM_TextureManagerFromMemory(benchmark::State& state) {
    CacheWorld world;
    // A first untimed pass fills the dictionary, which the timed loop then leaves alone.
    for (const auto& sprite : world.sprites) TextureManager::LoadTexture("", sprite).Result();
    for (auto _ : state)
        for (const auto& sprite : world.sprites) benchmark::DoNotOptimize(TextureManager::LoadTexture("", sprite).Result());
}
// Reported in microseconds, while the run from disk is in milliseconds; multiply that one by 1000
// before comparing.
BENCHMARK(BM_TextureManagerFromMemory)->Unit(benchmark::kMicrosecond);

void BM_PlainReadOfTheSpriteFiles(benchmark::State& state) {
    CacheWorld world;
    for (auto _ : state)
        for (const auto& sprite : world.sprites) benchmark::DoNotOptimize(PlainRead(world.Data(sprite)));
}
BENCHMARK(BM_PlainReadOfTheSpriteFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
