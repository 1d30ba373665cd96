#pragma once
// The home shell with its summon screen over the local backend, logged in as a new player whose
// pools have been read. Pulls are driven as the buttons drive them; new-card panels are tapped
// as they show.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/scene/Resources.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/text/Text.h"
#include "game/cards/GachaUIManager.h"
#include "game/cards/summon/GachaGrant.h"
#include "game/cards/summon/GachaUI.h"
#include "game/cards/summon/PlayFabGachaPoolDataManager.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "game/foundation/story/SystemController.h"
#include "game/home/CacheBookShelf.h"
#include "game/scenes/main/HomeScreen.h"
#include "game/scenes/NotEnoughCurrencyPopup.h"
#include "game/services/FirebaseManager.h"
#include "game/services/PlayFabAnalyticsManager.h"
#include "platform/backend/local/LocalBackend.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

class SummonFixture : public PlayerDataFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title", [](engine::Scene& scene) { BuildScene(scene); }}});
        RunFrames(1);
        LogIn();
        ASSERT_TRUE(RunUntil([] { return !screen().GachaPoolList.empty(); }));
    }
    static void BuildScene(engine::Scene& scene) {
        BuildPlayerScene(scene);
        auto& language = scene.CreateObject("MultiLanguageManager").AddComponent<MultiLanguageManager>();
        language.dataCsv = engine::Resources::LoadText("TranslationTable").value_or("");
        scene.CreateObject("SystemController").AddComponent<SystemController>();
        scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
        scene.CreateObject("PlayFabAnalyticsManager").AddComponent<PlayFabAnalyticsManager>();
        game::BuildNotEnoughCurrencyPopup(scene);
        game::BuildHomeShell(scene);
        scene.CreateObject("CacheBookshelfController").AddComponent<CacheBookshelfController>();
    }
    void Relaunch() {
        Restart();
        RunFrames(1);
        LogIn();
        ASSERT_TRUE(RunUntil([] { return !screen().GachaPoolList.empty(); }));
    }

    static GachaUIManager& screen() { return *GachaUIManager::instance; }
    // The pool pages in order: Normal, Event, Beginners'.
    static GachaUI& page(int index = 0) {
        return *screen().container->GetComponentsInChildren<GachaUI>(true).at(static_cast<size_t>(index));
    }
    // Opens the summon screen on a page and waits for its stored state.
    GachaUI& Open(int index = 0) {
        screen().EnableContainer(true);
        auto pages = screen().container->GetComponentsInChildren<GachaUI>(true);
        for (size_t i = 0; i < pages.size(); ++i) pages[i]->gameObject().SetActive(static_cast<int>(i) == index);
        auto& shown = page(index);
        EXPECT_TRUE(RunUntil([&] { return shown.stateLoaded(); }));
        RunFrames(2);
        return shown;
    }

    void SetBalance(const std::string& code, int balance) {
        backend().local()->SetVirtualCurrency(backend().playFabId(), code, balance);
    }
    int Balance(const std::string& code) {
        return backend().local()->GetUserInventory(backend().playFabId()).VirtualCurrency[code];
    }
    // The player's cards as the backend holds them: id to count.
    std::map<std::string, int> Cards() {
        std::map<std::string, int> held;
        for (const auto& item : backend().local()->GetUserInventory(backend().playFabId()).Inventory)
            if (item.ItemId.rfind("card_", 0) == 0) held[item.ItemId] += item.RemainingUses.value_or(0);
        return held;
    }
    static int Count(const std::map<std::string, int>& cards) {
        int total = 0;
        for (const auto& [id, n] : cards) total += n;
        return total;
    }

    static void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }
    static bool Interactable(const engine::Ref<engine::Button>& button) { return button && button->interactable; }
    static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? std::string(text->text) : ""; }

    // A paid pull whose grant gets no answer, to its end.
    void PullWithGrantsLost(GachaUI& shown, int count) {
        backend().FailNext(BackendCall::ExecuteCloudScript, summon::kGrantAttempts,
                           platform::backend::PlayFabError::Make(platform::backend::PlayFabErrorCode::InternalServerError,
                                                                 "grant lost"));
        shown.StartPull(count);
        ASSERT_TRUE(RunUntil([&] { return !shown.pullRunning(); }, 30));
    }

    // Taps pull and runs until the pull and its reveal have ended, tapping each new-card panel as
    // it waits; the panels tapped, in order.
    std::vector<std::string> PullAndReveal(GachaUI& shown, int count, double limitSeconds = 60) {
        shown.StartPull(count);
        return Reveal(shown, limitSeconds);
    }
    // Runs a pull under way to its end, as PullAndReveal.
    std::vector<std::string> Reveal(GachaUI& shown, double limitSeconds = 60) {
        std::vector<std::string> tapped;
        const bool ended = RunUntil(
            [&] {
                if (auto* panel = shown.shownNewCardPanel()) {
                    auto* button = panel->GetComponent<engine::Button>();
                    if (button && button->interactable) {
                        for (const auto& entry : shown.NewCardList)
                            if (entry.cardObject.get() == panel) tapped.push_back(entry.cardid);
                        button->onClick.Invoke();
                    }
                }
                return !shown.pullRunning() && !shown.revealRunning();
            },
            limitSeconds);
        EXPECT_TRUE(ended) << "the pull or its reveal did not end";
        RunFrames(2);
        return tapped;
    }
};
