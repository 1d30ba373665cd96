// Auto battles per second on the virtual clock for the sample stages: each from set-up to its end
// panel with rendering off, beside the same battles' model steps alone (the damage, status and
// countdown arithmetic their hits and turns run), with their ratio.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/tasks/LargeStack.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/scene/SceneManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleUnit.h"
#include "game/cards/CardInventory.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/scenes/battle/BattleScene.h"
#include "tests/support/ScratchFolder.h"

namespace {

PlayFabTitleDataManager::TitleDataReply SampleTitleData() {
    const char* env = std::getenv("TAVREK_CONTENT");
    const std::string folder = std::string(env != nullptr ? env : TAVREK_SOURCE_DIR "/content") + "/title-data/";
    PlayFabTitleDataManager::TitleDataReply reply;
    for (const auto& table : PlayFabTitleDataManager::kTitleDataTables) {
        std::ifstream file(folder + std::string(table.key) + ".json");
        std::stringstream text;
        text << file.rdbuf();
        reply.emplace_back(std::string(table.key), text.str());
    }
    return reply;
}

// One engine with the managers; each battle loads the battle scene again.
class BattleRun {
public:
    BattleRun() : root_(testing_support::MakeScratchFolder("tavrek-battle-bench")) {
        engine::Debug::SetEchoToStderr(false);
        engine::EngineConfig config;
        config.logToFile = false;
        config.app.dataPath = root_ + "/data";
        config.app.contentPath = TAVREK_SOURCE_DIR "/content";
        engine_ = std::make_unique<engine::Engine>(config);
        engine::SceneManager::Register("Managers", [](engine::Scene& s) {
            auto& managers = s.CreateObject("Managers");
            managers.AddComponent<PlayFabTitleDataManager>();
            managers.AddComponent<CardInventory>();
        });
        engine::SceneManager::Register("BattleScene", game::BuildBattleScene);
        engine::SceneManager::SetBuildList({"Assets/Scenes/Managers.unity", "Assets/Scenes/BattleScene.unity"});
        engine_->Start(0);
        engine_->Step();
        if (!PlayFabTitleDataManager::instance->ProcessTitleData(SampleTitleData()))
            throw std::runtime_error("title data");
        engine::Prefs::SetInt("EnterBattleTutorialComplete", 1);
        for (int i = 0; i < 5; ++i) {
            const std::string id = "card_00" + std::to_string(i + 1);
            engine::Prefs::SetString("TeamSlot_" + std::to_string(i), id);
            CardInventory::instance->PlayerData.push_back({id, 1, 40, 0, 4});
        }
    }
    ~BattleRun() {
        engine_.reset();
        testing_support::RemoveScratchFolder(root_);
    }
    // Frames from set-up to the end panel.
    int Play(const std::string& stage) {
        engine::Prefs::SetString("BattleStage_ID", stage);
        engine::SceneManager::LoadScene("BattleScene");
        int frames = 0;
        engine::RunOnLargeStack([&] {
            engine_->Step();
            BattleManager::instance->AutoMode(true);
            for (; BattleManager::instance->result == BattleManager::Result::None; ++frames) {
                if (frames > 200000) throw std::runtime_error("the battle of " + stage + " did not end");
                engine_->Step();
            }
        });
        return frames;
    }
    std::vector<std::string> Stages() const {
        std::vector<std::string> ids;
        for (const auto& s : PlayFabTitleDataManager::instance->battleStagesSO->battleStagesDataList) ids.push_back(s.stageID);
        return ids;
    }

private:
    std::string root_;
    std::unique_ptr<engine::Engine> engine_;
};

void BM_AutoBattlesSampleStages(benchmark::State& state) {
    BattleRun run;
    const auto stages = run.Stages();
    engine::Random::InitState(1);
    int64_t battles = 0, frames = 0;
    for (auto _ : state) {
        for (const auto& stage : stages) frames += run.Play(stage);
        battles += static_cast<int64_t>(stages.size());
    }
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
    state.counters["frames/battle"] = static_cast<double>(frames) / static_cast<double>(battles);
}
BENCHMARK(BM_AutoBattlesSampleStages)->Unit(benchmark::kMillisecond)->UseRealTime();

// The model alone: a battle's worth of hits, heals, status gains and countdowns on plain units.
void BM_BattleModelSteps(benchmark::State& state) {
    engine::Random::InitState(1);
    int64_t battles = 0;
    for (auto _ : state) {
        BattleUnit card(false), monster(true);
        card.initialHP = card.nowHP = 100000;
        card.initialATK = card.nowATK = 300;
        monster.initialHP = monster.nowHP = 100000;
        monster.initialATK = monster.nowATK = 150;
        // About a sample battle: 8 turns of 5 card hits and 3 monster hits, a status each turn.
        for (int turn = 0; turn < 8; ++turn) {
            for (int hit = 0; hit < 5; ++hit) {
                const int d = battle::AttackDamage(card.damageMultiplier, card.nowATK,
                                                   battle::CalculateElementCounter(card.elementType, monster.elementType),
                                                   battle::CalculateLevelGap(card.level, monster.level));
                monster.TakeHit(d, true);
                card.Heal(battle::Trunc(0.1f * static_cast<float>(d)));
            }
            for (int hit = 0; hit < 3; ++hit) {
                card.TakeHit(battle::AttackDamage(monster.damageMultiplier, monster.nowATK, 1.f, 1.f), true);
                benchmark::DoNotOptimize(engine::Random::Range(0.f, 5.f));
            }
            BattleBuffValue buff;
            buff.unitID = "card_4";
            buff.statusID = turn % 2 ? "status_003" : "status_015";
            buff.value = 20;
            buff.turn = 2;
            card.RenewOrAppend(buff);
            card.CountDownStatuses();
            monster.CountDownStatuses();
        }
        benchmark::DoNotOptimize(monster.nowHP);
        ++battles;
    }
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(battles), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleModelSteps)->UseRealTime();

}  // namespace
