// Parsing the sixteen title-data tables at ten times the sample size, beside a plain JSON
// parse of the same bytes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"

namespace {

// The sample tables with every row repeated `copies` times, in request order.
const PlayFabTitleDataManager::TitleDataReply& ScaledReply(int copies = 10) {
    // The static is built on the first call alone, so the `copies` of that call fixes the size for
    // the whole process and a later argument has no effect. Both benchmarks call this before their
    // timed loops, so reading and scaling the files is not measured and both work on the same
    // bytes.
    static const PlayFabTitleDataManager::TitleDataReply reply = [copies] {
        const char* env = std::getenv("TAVREK_CONTENT");
        std::string folder = std::string(env != nullptr ? env : TAVREK_SOURCE_DIR "/content") + "/title-data/";
        PlayFabTitleDataManager::TitleDataReply result;
        for (const auto& table : PlayFabTitleDataManager::kTitleDataTables) {
            const std::string key(table.key);
            std::ifstream file(folder + key + ".json");
            std::stringstream text;
            text << file.rdbuf();
            // The ordered type keeps each row's keys in the order of the file when it is dumped
            // again; the default json type would sort them by name.
            auto rows = nlohmann::ordered_json::parse(text.str());
            auto scaled = nlohmann::ordered_json::array();
            // Whole tables are repeated, not single rows: rows A and B with two copies become A,
            // B, A, B.
            for (int i = 0; i < copies; ++i) {
                for (const auto& row : rows) scaled.push_back(row);
            }
            result.emplace_back(key, scaled.dump());
        }
        return result;
    }();
    return reply;
}

size_t ReplyBytes() {
    size_t bytes = 0;
    for (const auto& [key, value] : ScaledReply()) bytes += value.size();
    return bytes;
}

void BM_TitleDataProcess(benchmark::State& state) {
    engine::Debug::SetEchoToStderr(false);
    const auto& reply = ScaledReply();
    PlayFabTitleDataManager manager;
    for (auto _ : state) {
        // One manager takes the same reply in every iteration, so passes after the first run on a
        // manager that has already processed it. SkipWithError does not leave a range-based loop
        // by itself, hence the break.
        if (!manager.ProcessTitleData(reply)) {
            state.SkipWithError("the title data was not accepted");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ReplyBytes()));
}
BENCHMARK(BM_TitleDataProcess)->Unit(benchmark::kMillisecond);

void BM_TitleDataPlainJsonParse(benchmark::State& state) {
    const auto& reply = ScaledReply();
    for (auto _ : state) {
        for (const auto& [key, value] : reply) {
            auto parsed = nlohmann::json::parse(value);
            benchmark::DoNotOptimize(parsed);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ReplyBytes()));
}
BENCHMARK(BM_TitleDataPlainJsonParse)->Unit(benchmark::kMillisecond);

}  // namespace
