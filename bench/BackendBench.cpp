// Calls per second through the backend client surface against the local backend: each
// iteration sends one call and steps frames until its answer has arrived.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "platform/backend/BackendClient.h"
#include "tests/support/ScratchFolder.h"

namespace {

using namespace platform::backend;

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class BackendBench {
public:
    BackendBench() {
        root_ = testing_support::MakeScratchFolder("tavrek-bench");
        std::string items = "[";
        for (int i = 0; i < 200; ++i) items += fmt::format("{}{{\"ItemId\": \"item_b{:03}\"}}", i ? "," : "", i);
        Write(root_ / "content/title-data/ItemData.json", items + "]");
        Write(root_ / "content/title-data/CardInfoData.json", R"([{"CardID": "card_010"}])");
        Write(root_ / "content/backend/currencies.json",
              R"({"DM": {"Initial": 0}, "EN": {"Initial": 10, "RechargeMax": 10, "RechargeSeconds": 300},
                  "SH": {"Initial": 0}, "MS": {"Initial": 0}, "CN": {"Initial": 0}})");
        engine::Debug::SetEchoToStderr(false);
        engine::EngineConfig config;
        config.logToFile = false;
        config.app.dataPath = (root_ / "data").string();
        config.app.contentPath = (root_ / "content").string();
        engine_ = std::make_unique<engine::Engine>(config);
        client_ = std::make_unique<BackendClient>();
        Await(client_->LoginWithCustomIDAsync({"bench-guest", true}));
    }
    ~BackendBench() {
        client_.reset();
        engine_.reset();
        testing_support::RemoveScratchFolder(root_);
    }

    template <class R>
    R Await(engine::Task<BackendResponse<R>> task) {
        while (!task.IsCompleted()) engine_->Step();
        auto response = task.Result();
        if (!response.ok()) throw std::runtime_error(response.Error->GenerateErrorReport());
        return *response.Result;
    }

    BackendClient& client() { return *client_; }

private:
    std::filesystem::path root_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<BackendClient> client_;
};

ExecuteCloudScriptRequest ModifyItem(Json amounts) {
    return {"modifyItem", Json{{"itemIdAmountDict", std::move(amounts)}}, true};
}

void BM_Login(benchmark::State& state) {
    BackendBench bench;
    for (auto _ : state) bench.Await(bench.client().LoginWithCustomIDAsync({"bench-guest", true}));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Login);

// Wall time: the save waits on the database file, which is what the player waits for. Each call
// writes a new value, as a save does.
void BM_UpdateUserData(benchmark::State& state) {
    BackendBench bench;
    std::string filler = std::string(1000, '1');
    int n = 0;
    for (auto _ : state) {
        std::string value = fmt::format("{{\"stages\":[{},{}]}}", ++n, filler);
        bench.Await(bench.client().UpdateUserDataAsync({.Data = {{"StagesManager", value}}}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UpdateUserData)->UseRealTime();

void BM_ModifyItemFiveEntries(benchmark::State& state) {
    BackendBench bench;
    Json amounts{{"item_b000", 1}, {"item_b001", 1}, {"item_b002", 1}, {"item_b003", 1}, {"card_010", 1}};
    for (auto _ : state) bench.Await(bench.client().ExecuteCloudScriptAsync(ModifyItem(amounts)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ModifyItemFiveEntries);

void BM_InventoryFetch200Instances(benchmark::State& state) {
    BackendBench bench;
    Json amounts = Json::object();
    for (int i = 0; i < 200; ++i) amounts[fmt::format("item_b{:03}", i)] = 3;
    bench.Await(bench.client().ExecuteCloudScriptAsync(ModifyItem(amounts)));
    for (auto _ : state) {
        auto inventory = bench.Await(bench.client().GetUserInventoryAsync());
        if (inventory.Inventory.size() != 200) state.SkipWithError("expected 200 instances");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InventoryFetch200Instances);

}  // namespace
