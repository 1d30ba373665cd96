#pragma once
// The stage map's claim popups as the home shell builds them, on a logged-in player of the local
// backend: the stage progress, the reward effects, the analytics and the translations, with a
// tutorial stand-in that keeps the steps reported to it and a story node put on the map by hand.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/scene/Resources.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/InputSimulator.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/ParticleController.h"
#include "game/home/RewardItemIcon.h"
#include "game/scenes/stagemap/StageMapPopups.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "game/stages/StagesManager.h"
#include "game/stages/TutorialManager.h"
#include "game/stages/UIMainStoryStoryStage.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

class StageClaimFixture : public PlayerDataFixture {
protected:
    using Step = std::pair<std::string, int>;
    struct ReportedTutorials : TutorialManager {
        std::vector<Step> steps;
        void ProgressTutorialIfActive(const std::string& tutorialType, int step) override {
            steps.emplace_back(tutorialType, step);
        }
    };
    // A story node as the map makes it, reduced to its stage id.
    struct StoryNode : UIMainStoryStoryStage {
        void Show(const std::string& id) { stageID_ = id; }
    };

    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title", [](engine::Scene& scene) {
                   BuildPlayerScene(scene);
                   auto& language = scene.CreateObject("MultiLanguageManager").AddComponent<MultiLanguageManager>();
                   language.dataCsv = engine::Resources::LoadText("TranslationTable").value_or("");
                   scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
                   scene.CreateObject("PlayFabAnalyticsManager").AddComponent<PlayFabAnalyticsManager>().debug = false;
                   BuildParticles(scene);
               }}});
        RunFrames(1);
        LogIn();
        BeforeStagesManager();
        auto& scene = engine::SceneManager::GetActiveScene();
        ASSERT_TRUE(RunUntil([] { return FirebaseManager::instance->isInitialized(); }));
        auto& object = engine::CreateGameObject("StagesManager");
        tutorials_ = &object.AddComponent<ReportedTutorials>();
        stages_ = &object.AddComponent<StagesManager>();
        auto& canvas = engine::CreateCanvas(scene, "HomeCanvas", 0);
        canvas.SetActive(false);  // built before it shows, as in the scene
        game::BuildStageMapPopups(canvas, *stages_);
        canvas.SetActive(true);
        RunFrames(1);
    }

    // Runs once logged in, before the stage progress is created from the fetched user data.
    virtual void BeforeStagesManager() {}

    static StagesManager& stages() { return *StagesManager::instance; }
    static PlayFabTitleDataManager& titles() { return *PlayFabTitleDataManager::instance; }
    static ParticleController& particles() { return *ParticleController::instance; }
    std::vector<Step>& tutorialSteps() { return tutorials_->steps; }

    // A finished story stage with these first-clear rewards and its node on the map.
    void FinishedStage(const std::string& id, std::vector<RewardData> rewards, bool onMap = true) {
        StoryStagesScriptableObject::StoryStagesData row;
        row.stageID = id;
        row.name = "Stage " + id;
        row.firstClearReward = std::move(rewards);
        auto& rows = titles().storyStagesSO->storyStagesDataList;
        std::erase_if(rows, [&](const auto& other) { return other.stageID == id; });
        rows.push_back(row);
        stages().SetStageFinished(id, false);
        if (!onMap) return;
        auto& node = engine::CreateGameObject("Node " + id).AddComponent<StoryNode>();
        node.Show(id);
        stages().mainStoryStoryStageList.emplace_back(&node);
    }
    void WaitForWrites() {
        ASSERT_TRUE(RunUntil([] { return !PlayFabUserDataManager::instance->settingUserData(); }));
    }
    // A press and a release: the click lands on the second frame.
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && engine::InputSimulator::Tap(button->gameObject()));
        RunFrames(2);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    // The icons whose slot shows, as "id amount" ("+" when marked claimed).
    static std::vector<std::string> ShownIcons(const std::vector<engine::Ref<RewardItemIcon>>& icons) {
        std::vector<std::string> shown;
        for (const auto& icon : icons) {
            if (!icon->gameObject().activeInHierarchy()) continue;
            shown.push_back(icon->itemImg->sprite->name() + " " + std::string(icon->amountText->text) +
                            (icon->claimedObj->activeSelf() ? "+" : ""));
        }
        return shown;
    }
    int Balance(const std::string& id) { return data().ReadRewardItemAmount(id); }

private:
    static void BuildParticles(engine::Scene& scene) {
        auto& object = scene.CreateObject("ParticleController");
        auto& controller = object.AddComponent<ParticleController>();
        for (auto* effect :
             {&controller.getGemParticleEffect, &controller.getTicketParticleEffect, &controller.getCoinParticleEffect,
              &controller.getMoonstoneParticleEffect, &controller.getMoneyParticleEffect, &controller.getEXPSParticleEffect,
              &controller.getEXPMParticleEffect, &controller.getEXPLParticleEffect, &controller.getUniMaterialParticleEffect,
              &controller.getFireMaterialParticleEffect, &controller.getWaterMaterialParticleEffect,
              &controller.getEarthMaterialParticleEffect, &controller.getEnergyDrinkParticleEffect}) {
            auto& system = object.CreateChild("Effect").AddComponent<engine::ParticleSystem>();
            system.main.loop = false;
            system.main.duration = 0.5f;
            system.main.startLifetime = 1.f;
            *effect = &system;
        }
    }

    ReportedTutorials* tutorials_ = nullptr;
    StagesManager* stages_ = nullptr;
};
