#pragma once
// The battle scene on the game's own title data, entered as the stage map enters it: the stage
// and team in the settings store, the scene loaded by name. Managers that outlive the scene
// (title data, the card collection and its picture cache) are built first; home is an empty scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"
#include "engine/core/scene/SceneManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/BattleSkillManager.h"
#include "game/cards/CardDataManager.h"
#include "game/cards/CardInventory.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/scenes/battle/BattleScene.h"
#include "tests/support/game/ContentTitleData.h"
#include "tests/support/EngineFixture.h"

namespace battle_test {

class BattleFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Managers",
               [](engine::Scene& scene) {
                   auto& managers = scene.CreateObject("Managers");
                   managers.AddComponent<PlayFabTitleDataManager>();
                   managers.AddComponent<CardInventory>();
                   managers.AddComponent<CardDataManager>();
               }},
              {"Home", [](engine::Scene& scene) { scene.CreateObject("Home"); }},
              {"BattleScene", game::BuildBattleScene}},
             0);
        RunFrames(1);
        ASSERT_TRUE(PlayFabTitleDataManager::instance->ProcessTitleData(testing_support::ContentTitleData()));
        engine::Prefs::SetInt("EnterBattleTutorialComplete", 1);
    }

    static BattleManager& battle() { return *BattleManager::instance; }
    static BattleSkillManager& skills() { return *BattleSkillManager::instance; }
    static BattleStagesScriptableObject::BattleStagesData& Stage(const std::string& id) {
        return *PlayFabTitleDataManager::instance->ReadBattleStagesData(id);
    }
    // The card view of a team slot (view 4 - slot plays slot).
    static BattleCardData& Slot(int slot) { return *battle().battleCardViews[static_cast<std::size_t>(4 - slot)]; }

    // Owns the cards at that level and rank, puts them in the slots (empty text: empty slot) and
    // loads the battle of the stage.
    void Enter(const std::string& stage, const std::vector<std::string>& team, int level = 1, int rank = 0,
               bool own = true) {
        auto& owned = CardInventory::instance->PlayerData;
        for (int i = 0; i < 5; ++i) {
            const std::string id = i < static_cast<int>(team.size()) ? team[static_cast<std::size_t>(i)] : "";
            engine::Prefs::SetString("TeamSlot_" + std::to_string(i), id);
            if (own && !id.empty() && !CardInventory::instance->GetCardById(id)) owned.push_back({id, 1, level, 0, rank});
        }
        engine::Prefs::SetString("BattleStage_ID", stage);
        engine::SceneManager::LoadScene("BattleScene");
        BattleManager* previous = BattleManager::instance;
        ASSERT_TRUE(RunUntil([previous] { return BattleManager::instance && BattleManager::instance != previous; }, 2));
    }
    // Until the player may act with every card (the wave is on the field).
    bool UntilPlayerTurn(double limit = 30) {
        return RunUntil([] {
            auto& b = battle();
            return b.isEnd || (b.canControl && b.isMyTurn && !b.waitSpawnMonster && !BattleSkillManager::instance->skilling);
        }, limit);
    }
    // Every card that can act defends, which ends the player's turn.
    void DefendAll() {
        for (BattleCardData* card : std::vector(battle().battleCardDataList)) {
            if (!card || !card->canAction) continue;
            card->DefenseMode();
            battle().ConsumeAction(card->cardID);
        }
    }
    // Until the next player turn begins after this one (nowTurn moves on).
    bool UntilTurn(int turn, double limit = 60) {
        return RunUntil([turn] { return battle().isEnd || (battle().nowTurn >= turn && battle().canControl); }, limit);
    }
};

}  // namespace battle_test
