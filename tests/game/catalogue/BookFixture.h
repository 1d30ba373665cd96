#pragma once
// The player's data on the local backend (logged in), the story state, the built-in shelf and
// the book popups, with a home scene and a story scene whose dialogue windows are tapped by
// the test.
#include <string>

#include "engine/core/Prefs.h"
#include "engine/core/scene/Resources.h"
#include "game/foundation/language/MultiLanguageManager.h"
#include "engine/ui/popups/Popups.h"
#include "engine/ui/popups/UIPopup.h"
#include "game/catalogue/ui/UIOfflineBookshelf.h"
#include "game/catalogue/ui/UIStoryList.h"
#include "game/catalogue/ui/UIStoryStageBookDetail.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/startup/MainGameFlow.h"
#include "game/foundation/startup/SceneController.h"
#include "game/foundation/story/SystemController.h"
#include "game/scenes/main/BookPopups.h"
#include "game/scenes/story/StoryScene.h"
#include "game/services/AdMobManager.h"
#include "game/services/FirebaseManager.h"
#include "game/stages/StagesManager.h"
#include "game/story/engine/dispatch/StoryHandler.h"
#include "tests/game/foundation/player/PlayerDataFixture.h"

class BookFixture : public PlayerDataFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Boot({{"Title",
               [](engine::Scene& scene) {
                   BuildPlayerScene(scene);
                   auto& managers = scene.CreateObject("Managers");
                   managers.AddComponent<SceneController>();
                   managers.AddComponent<MainGameFlow>();
                   managers.AddComponent<SystemController>();
                   managers.AddComponent<StagesManager>().mainStoryZones = {"zone_main_001", "zone_main_002"};
                   managers.AddComponent<IAPPackPopup>();
                   managers.AddComponent<AdMobManager>();
                   managers.AddComponent<FirebaseManager>();
                   // The translations, so that texts read as the player sees them.
                   auto& language = scene.CreateObject("MultiLanguageManager").AddComponent<MultiLanguageManager>();
                   language.dataCsv = engine::Resources::LoadText("TranslationTable").value_or("");
               }},
              {"Home", [](engine::Scene& scene) { game::AddOfflineBookshelf(engine::CreateCanvas(scene, "MainCanvas", 0)); }},
              {"Story", [](engine::Scene& scene) { game::BuildStoryScene(scene); }}});
        RunFrames(1);
        game::RegisterBookPopups();
        engine::DontDestroyOnLoad(engine::Popups::canvas());
        LogIn();
        engine::SceneManager::LoadScene("Home");
        RunFrames(2);
    }

    static SystemController& system() { return *SystemController::instance; }
    static Tavrek::Story::UI::UIOfflineBookshelf& shelf() { return *Tavrek::Story::UI::UIOfflineBookshelf::instance; }
    static int Energy() { return PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_energy"); }

    // A book-details page of a new popup instance, filled for the book.
    template <class T = UIBookDetails>
    T& NewPage(const std::string& popup = "UIPopupBookDetails") {
        auto* instance = engine::Popups::GetNewInstance(popup);
        return *instance->GetComponent<T>();
    }
    UIBookDetails& OpenBook(const std::string& bookId, int maxChapter) {
        auto& page = NewPage();
        page.AssignMaxChapter(maxChapter);
        auto init = page.Init(nullptr, bookId);
        EXPECT_TRUE(init.IsCompleted());
        return page;
    }
    // Plays the page and waits for the story scene to start the chapter.
    void PlayIntoStory(UIBookDetails& page) {
        for (auto* list = page.uIStoryList.get(); list; list = nullptr) list->m_nextScene = "Story";
        page.PlayStory();
        ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Story"; }, 10));
    }
};
