#pragma once
// The economy's popups as the home shell builds them, on a logged-in player of the local backend,
// with translations, reward particles, the new-card popup, analytics and a tutorial stand-in that
// keeps the steps reported to it. The wall clock is virtual: tests move days with PassDays.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/scene/Resources.h"
#include "engine/core/time/WallClock.h"
#include "engine/headless/ScreenView.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/RectTransform.h"
#include "engine/ui/events/InputSimulator.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/home/ParticleController.h"
#include "game/home/PopupNewCard.h"
#include "game/scenes/NotEnoughCurrencyPopup.h"
#include "game/scenes/economy/EconomyPopups.h"
#include "game/scenes/economy/ShopPage.h"
#include "game/services/FirebaseManager.h"
#include "game/stages/TutorialManager.h"
#include "platform/cloud/Analytics.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

inline void kit_Fill(engine::GameObject& go) {
    auto& rect = *go.GetComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
}

class EconomyFixture : public PlayerDataFixture {
protected:
    using Step = std::pair<std::string, int>;
    struct ReportedTutorials : TutorialManager {
        std::vector<Step> steps;
        void ProgressTutorialIfActive(const std::string& tutorialType, int step) override {
            steps.emplace_back(tutorialType, step);
        }
    };

    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title", [](engine::Scene& scene) { BuildScene(scene); }}});
        RunFrames(1);
        LogIn();
        ASSERT_TRUE(RunUntil([] { return FirebaseManager::instance->isInitialized(); }));
    }
    // A new engine on the same data folder, logged in again.
    void RelaunchAndLogIn() {
        Restart();
        RunFrames(1);
        LogIn();
    }

    static void BuildScene(engine::Scene& scene) {
        BuildPlayerScene(scene);
        auto& language = scene.CreateObject("MultiLanguageManager").AddComponent<MultiLanguageManager>();
        language.dataCsv = engine::Resources::LoadText("TranslationTable").value_or("");
        scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
        scene.CreateObject("Tutorials").AddComponent<ReportedTutorials>();
        auto& particles = scene.CreateObject("ParticleController");
        auto& controller = particles.AddComponent<ParticleController>();
        for (auto* effect :
             {&controller.getGemParticleEffect, &controller.getTicketParticleEffect, &controller.getCoinParticleEffect,
              &controller.getMoonstoneParticleEffect, &controller.getMoneyParticleEffect,
              &controller.getEXPSParticleEffect, &controller.getEXPMParticleEffect, &controller.getEXPLParticleEffect,
              &controller.getUniMaterialParticleEffect, &controller.getFireMaterialParticleEffect,
              &controller.getWaterMaterialParticleEffect, &controller.getEarthMaterialParticleEffect,
              &controller.getEnergyDrinkParticleEffect}) {
            auto& system = particles.CreateChild("Effect").AddComponent<engine::ParticleSystem>();
            system.main.loop = false;
            system.main.duration = 0.5f;
            *effect = &system;
        }
        auto& card = scene.CreateObject("PopupNewCard");
        auto& newCard = card.AddComponent<PopupNewCard>();
        newCard.container = &card.CreateChild("Container");
        game::BuildNotEnoughCurrencyPopup(scene);
        auto& canvas = engine::CreateCanvas(scene, "EconomyCanvas", 20);
        auto& managers = scene.CreateObject("EconomyManagers");
        game::BuildExchangePopup(canvas, managers);
        game::BuildMonthDailyRewardPopup(canvas, managers);
        game::BuildMailbox(canvas, managers);
        auto& shopPage = engine::CreateUIObject(canvas, "ShopPage");
        kit_Fill(shopPage);
        shopPage.SetActive(false);
        game::BuildShopPage(shopPage, scene.CreateObject("ShopManagers"));
    }

    std::vector<Step>& tutorialSteps() { return static_cast<ReportedTutorials*>(TutorialManager::Instance())->steps; }
    int Balance(const std::string& id) { return data().ReadRewardItemAmount(id); }
    // Gives the player an item (or currency) through the backend and waits for the new copy.
    void Give(const std::string& id, int amount) {
        ASSERT_TRUE(Await(data().ModifyRewardItem(id, amount, false, "Test")));
        ASSERT_TRUE(Await(data().FetchInventory()));
    }
    void SetDiamonds(int amount) {
        backend().local()->SetVirtualCurrency(backend().playFabId(), "DM", amount);
        ASSERT_TRUE(Await(data().FetchInventory()));
    }
    void FailGrants(int count = PlayFabUserDataManager::kGrantAttempts) {
        backend().FailNext(BackendCall::GrantAndUpdateUserData, count,
                           platform::backend::PlayFabError::Make(platform::backend::PlayFabErrorCode::InternalServerError,
                                                                 "down"));
    }
    void PassDays(int days) {
        engine::WallClock::Advance(days * 86400.0);
        RunFrames(1);
    }
    void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        ASSERT_TRUE(engine::InputSimulator::Tap(button->gameObject())) << button->gameObject().name();
        RunFrames(2);
    }
    void WaitForCalls() {
        ASSERT_TRUE(RunUntil([] { return !PlayFabUserDataManager::instance->settingUserData(); }, 15));
        RunFrames(1);
    }
    static std::string Screen() { return engine::ScreenView::Describe(); }
};
