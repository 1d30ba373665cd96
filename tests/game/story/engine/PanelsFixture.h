/*
 * Builds the booted story scene that panel tests run on, and optionally a logged-in player.
 * BootPanels does the work in a fixed order: content is copied first, the scene is filled through
 * the callback given to BootStory, and login comes last because it needs the managers that
 * callback created. The static accessors then reach handlers through their instance pointers or as
 * components on the story object, so they are usable only after BootPanels. The diamond helpers
 * further need it to have been called with player data.
 */
#pragma once
// The story scene with its panels (prologue, tips, affection, endings, auto-play) over a story
// canvas, and, when asked, the player's data on the local backend (logged in, with diamonds).
#include <filesystem>
#include <string>

#include "engine/core/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/economy/IAPPackPopup.h"
#include "game/foundation/player/PlayFabLogInManager.h"
#include "game/foundation/player/PlayFabUserDataManager.h"
#include "game/foundation/startup/InternetManager.h"
#include "game/foundation/titledata/PlayFabTitleDataManager.h"
#include "game/home/PopupError.h"
#include "game/scenes/story/StoryPanels.h"
#include "game/story/engine/affection/AffectionHandler.h"
#include "game/story/engine/dispatch/AutoPlayDialog.h"
#include "game/story/engine/assets/ParticleVfxHandler.h"
#include "game/story/engine/dialogue/ChoiceForceTutorHandler.h"
#include "game/story/engine/dialogue/PrologueHandler.h"
#include "game/story/engine/affection/TipsHandler.h"
#include "game/story/reader/AffectionBarDisplayer.h"
#include "game/story/reader/popups/UIPopupEndings.h"
#include "tests/game/story/engine/StoryFixture.h"

namespace story_test {

class PanelsFixture : public StoryFixture {
protected:
    void BootPanels(bool withPlayerData = false, int chapter = 1) {
        // The sandbox may already hold files of the same name; overwrite_existing replaces them,
        // where a plain copy would report an error.
        if (withPlayerData) {  // the backend serves the game's own title data and currencies
            for (const char* folder : {"title-data", "backend"})
                std::filesystem::copy(std::string(TAVREK_SOURCE_DIR "/content/") + folder, content_.Path() + "/" + folder,
                                      std::filesystem::copy_options::recursive |
                                          std::filesystem::copy_options::overwrite_existing);
        }
        // The flag is captured by value, so the callback does not depend on this call's stack
        // frame.
        BootStory(chapter, [withPlayerData](engine::Scene& s) {
            auto& canvas = engine::CreateCanvas(s, "StoryCanvas", 0);
            game::BuildStoryPanels(*s.Find("StoryHandler"), canvas);
            s.CreateObject("AffectionBar").AddComponent<AffectionBarDisplayer>();
            auto& popup = s.CreateObject("IAPPackPopup");
            popup.AddComponent<IAPPackPopup>();
            // Everything below exists only with player data, so a plain boot has panels but no
            // account managers.
            if (!withPlayerData) return;
            auto& internet = s.CreateObject("InternetManager");
            internet.AddComponent<InternetManager>().noInternetPopupWindow = &internet.CreateChild("Window");
            auto& errorObject = s.CreateObject("PopupError");
            auto& error = errorObject.AddComponent<PopupError>();
            error.generalErrorPopupContainer = &errorObject.CreateChild("Container");
            // The container starts inactive, so an error popup seen later was opened by the code
            // under test.
            error.generalErrorPopupContainer->SetActive(false);
            s.CreateObject("PlayFabTitleDataManager").AddComponent<PlayFabTitleDataManager>();
            s.CreateObject("PlayFabUserDataManager").AddComponent<PlayFabUserDataManager>();
            s.CreateObject("PlayFabLogInManager").AddComponent<PlayFabLogInManager>();
        });
        if (!withPlayerData) return;
        InternetManager::instance->CheckInternetConnection(false);
        PlayFabLogInManager::instance->Login();
        // Login goes on over several frames, so the engine is run for up to 10 seconds until the
        // data is in. A failed ASSERT_TRUE returns from this function only; the calling test
        // carries on with its next line.
        ASSERT_TRUE(RunUntil([] { return PlayFabLogInManager::instance->isLoggedInAndFetchedAllData; }, 10));
    }
    // Gives the player diamonds on the backend.
    void GrantDiamonds(int amount) {
        auto task = PlayFabUserDataManager::instance->ModifyRewardItem("currency_diamonds", amount, false, "Debug");
        // The task finishes while frames run, so Result() is read only once IsCompleted() is true.
        ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 5));
        ASSERT_TRUE(task.Result());
    }
    static int Diamonds() { return PlayFabUserDataManager::instance->ReadRewardItemAmount("currency_diamonds"); }

    static Tavrek::Story::PrologueHandler& prologue() { return *Get<Tavrek::Story::PrologueHandler>(); }
    static Tavrek::Story::TipsHandler& tips() { return *Get<Tavrek::Story::TipsHandler>(); }
    static Tavrek::Story::AffectionHandler& affection() { return *Tavrek::Story::AffectionHandler::instance; }
    static AutoPlayDialog& autoPlay() { return *AutoPlayDialog::instance; }
    static AffectionBarDisplayer& bar() { return *AffectionBarDisplayer::instance; }
    // A null object counts as hidden, and so does an active object under an inactive parent.
    static bool Shown(engine::GameObject* object) { return object && object->activeInHierarchy(); }
    template <class T>
    static T* Get() {
        // BuildStoryPanels is handed the StoryHandler object, and the lookup is made on the
        // story's own object. It yields a pointer that prologue() and tips() dereference
        // unchecked, so the panels must be built first.
        return story().gameObject().GetComponent<T>();
    }
};

}  // namespace story_test
